#pragma once

#include "common/Fortschritt.h"
#include "tables/Auswahltabelle.h"

#include <QByteArray>
#include <QString>

namespace kinovark {

// Eine .xls-Datei fasst so viele Zeilen, wie die 16 Bit der Zeilennummer zählen:
// 65 535 Punkte und die Überschrift.
inline constexpr int kXlsZeilenHoechstens = 65536;

// Hängt einen LABEL-Satz an: eine Textzelle an (zeile, spalte), Text in Windows-1252.
void SchreibeXlsZelle(QByteArray& strom, int spalte, int zeile, const QString& text);

// Schreibt die Tabelle als BIFF-Datei, jede Zelle als Text, spaltenweise. Geschrieben wird
// über eine temporäre Datei, sodass bei einem Fehler oder Abbruch keine halbe Datei entsteht
// und eine vorhandene unverändert bleibt. Die Datei entsteht in Stücken; nach jedem fragt
// `fortschritt`, ob es weitergeht, sonst endet das Schreiben mit Abgebrochen. Eine Tabelle mit
// mehr Zeilen, als die Datei fasst, wird abgelehnt. Fehler mit deutschem Text.
void SchreibeXlsDatei(const Auswahltabelle& tabelle, const QString& dateiname,
                      const Fortschritt& fortschritt = {});

} // namespace kinovark
