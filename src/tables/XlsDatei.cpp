#include "tables/XlsDatei.h"

#include "common/DateiSchreiben.h"
#include "common/Fehler.h"
#include "common/Windows1252.h"

#include <cstdint>

namespace kinovark {

namespace {

void Wort(QByteArray& strom, uint16_t wert) {
    strom.append(static_cast<char>(wert & 0xFF));
    strom.append(static_cast<char>(wert >> 8));
}

void SchreibeBof(QByteArray& strom) {
    Wort(strom, 0x0809);
    Wort(strom, 8);
    Wort(strom, 0);      // Version
    Wort(strom, 0x0010); // Arbeitsblatt
    Wort(strom, 0);      // Build
    Wort(strom, 0);      // Jahr
}

void SchreibeEof(QByteArray& strom) {
    Wort(strom, 0x000A);
    Wort(strom, 0);
}

void PruefeZeilenzahl(const Auswahltabelle& tabelle) {
    if (tabelle.Zeilenzahl > kXlsZeilenHoechstens) {
        throw Fehler(QStringLiteral("Die Tabelle hat %1 Zeilen, eine .xls-Datei fasst aber "
                                    "höchstens 65.536 Zeilen (65.535 Messpunkte und die "
                                    "Überschrift). Bitte als Excel-Arbeitsmappe (.xlsx) "
                                    "exportieren, sie fasst über eine Million Zeilen.")
                         .arg(tabelle.Zeilenzahl));
    }
}

} // namespace

void SchreibeXlsZelle(QByteArray& strom, int spalte, int zeile, const QString& text) {
    const QByteArray bytes = NachWindows1252(text);
    const auto laenge = static_cast<uint16_t>(bytes.size());
    Wort(strom, 0x0204);
    Wort(strom, static_cast<uint16_t>(8 + laenge));
    Wort(strom, static_cast<uint16_t>(zeile));
    Wort(strom, static_cast<uint16_t>(spalte));
    Wort(strom, 0); // Formatindex
    Wort(strom, laenge);
    strom.append(bytes);
}

void SchreibeXlsDatei(const Auswahltabelle& tabelle, const QString& dateiname) {
    PruefeZeilenzahl(tabelle);
    QByteArray strom;
    // Ein Satz hat 12 Byte Kopf; die Zellen sind meist kürzer als 12 Zeichen.
    strom.reserve(16 + qsizetype(tabelle.Zellen.size()) * 24);
    SchreibeBof(strom);
    for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
        for (int zeile = 0; zeile < tabelle.Zeilenzahl; ++zeile) {
            SchreibeXlsZelle(strom, spalte, zeile, tabelle.Text(spalte, zeile));
        }
    }
    SchreibeEof(strom);
    DateiSicherSchreiben(dateiname, strom);
}

} // namespace kinovark
