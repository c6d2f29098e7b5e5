#pragma once

#include "tables/Auswahltabelle.h"

#include <QString>

namespace kinovark {

// Eine Arbeitsmappe fasst 1 048 576 Zeilen, die Überschrift eingeschlossen.
inline constexpr int kXlsxZeilenHoechstens = 1048576;

// Schreibt die Tabelle als Excel-Arbeitsmappe, mit der eine Tabellenkalkulation rechnen kann:
// Überschriften als Text, Messwerte als Zahlen mit ihrem vollen Wert (angezeigt mit den
// Nachkommastellen der Tabelle), fehlende Werte als leere Zelle, Spalten so breit wie ihr längster
// Text. Wie bei .xls entsteht bei einem Fehler keine halbe Datei, und eine vorhandene bleibt
// unverändert.
void SchreibeXlsxDatei(const Auswahltabelle& tabelle, const QString& dateiname);

} // namespace kinovark
