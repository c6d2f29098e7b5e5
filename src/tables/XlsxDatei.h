#pragma once

#include "common/Fortschritt.h"
#include "tables/Auswahltabelle.h"

#include <QString>

namespace kinovark {

// Eine Arbeitsmappe fasst 1 048 576 Zeilen, die Überschrift eingeschlossen.
inline constexpr int kXlsxZeilenHoechstens = 1048576;

// Schreibt die Tabelle als Excel-Arbeitsmappe, mit der eine Tabellenkalkulation rechnen kann:
// Überschriften als Text, Messwerte als Zahlen mit ihrem vollen Wert (angezeigt mit den
// Nachkommastellen der Tabelle), fehlende Werte als leere Zelle, Spalten so breit wie ihr längster
// Text. Wie bei .xls entsteht bei einem Fehler oder Abbruch keine halbe Datei, und eine
// vorhandene bleibt unverändert. Während des Füllens fragt `fortschritt` immer wieder, ob es
// weitergeht, sonst endet das Schreiben mit Abgebrochen; das Packen am Ende läuft durch.
void SchreibeXlsxDatei(const Auswahltabelle& tabelle, const QString& dateiname,
                       const Fortschritt& fortschritt = {});

} // namespace kinovark
