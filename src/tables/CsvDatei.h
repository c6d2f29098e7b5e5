#pragma once

#include "common/Fortschritt.h"
#include "tables/Auswahltabelle.h"

#include <QChar>
#include <QString>

namespace kinovark {

// Trennt die Felder einer CSV-Zeile: ein Semikolon, wo das Komma Dezimaltrenner ist, sonst
// ein Komma, wie Tabellenkalkulationen es unter dem jeweiligen Gebietsschema erwarten.
QChar CsvTrenner();

// Schreibt die Tabelle als CSV (UTF-8 mit Byte-Order-Mark, Zeilenende CRLF), die Zahlen mit
// dem Dezimaltrenner des Gebietsschemas, fehlende Werte als leeres Feld. Wie bei .xls
// entsteht bei einem Fehler oder Abbruch keine halbe Datei, und eine vorhandene bleibt
// unverändert. Die Datei entsteht in Stücken; nach jedem fragt `fortschritt`, ob es weitergeht,
// sonst endet das Schreiben mit Abgebrochen. Liest nur die Werte der Tabelle, nicht ihre Texte.
void SchreibeCsvDatei(const Auswahltabelle& tabelle, const QString& dateiname,
                      const Fortschritt& fortschritt = {});

} // namespace kinovark
