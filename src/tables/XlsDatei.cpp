/*
 * Writes an Auswahltabelle as a stream of binary .xls records: one BOF, a LABEL record for each
 * cell, one EOF. Each record starts with its type and the length of its data, both 16-bit words.
 * SchreibeXlsDatei collects the records in a buffer, passes it to the file whenever it reaches
 * kStueckgroesse, and commits the file at the very end.
 */
#include "tables/XlsDatei.h"

#include "common/DateiSchreiben.h"
#include "common/Fehler.h"
#include "common/Windows1252.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace kinovark {

namespace {

// Low byte first, whatever the byte order of the machine: 0x0809 becomes 09 08.
void Wort(QByteArray& strom, uint16_t wert) {
    strom.append(static_cast<char>(wert & 0xFF));
    strom.append(static_cast<char>(wert >> 8));
}

void SchreibeBof(QByteArray& strom) {
    Wort(strom, 0x0809);
    // Length of the four words that follow, without the type and the length itself; it has to
    // change with them.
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

// So groß werden die Stücke, in denen die Datei entsteht: groß genug für wenige Aufrufe, klein
// genug, dass sie im Cache bleiben und ein Abbruch bald greift.
constexpr qsizetype kStueckgroesse = qsizetype{1} << 20;

void PruefeZeilenzahl(const Auswahltabelle& tabelle) {
    // Zeilenzahl includes the heading row. Row indexes are stored in 16 bits, so index 65535 still
    // fits, while 65536 would wrap to 0 and land on the heading.
    if (tabelle.Zeilenzahl > kXlsZeilenHoechstens) {
        throw Fehler(QStringLiteral("Die Tabelle hat %1 Zeilen, eine .xls-Datei fasst aber "
                                    "höchstens 65.536 Zeilen (65.535 Messpunkte und die "
                                    "Überschrift). Bitte als Excel-Arbeitsmappe (.xlsx) "
                                    "exportieren, sie fasst über eine Million Zeilen.")
                         .arg(tabelle.Zeilenzahl));
    }
}

// Ein LABEL-Satz mit Textbytes, die schon in Windows-1252 stehen; der Kopf in einem Stück.
void HaengeLabelAn(QByteArray& strom, int spalte, int zeile, std::string_view bytes) {
    const auto laenge = static_cast<uint16_t>(bytes.size());
    // The 8 covers row, column, format index and text length. For "1,234" the data length is 8 + 5
    // = 13, and the whole record takes 17 bytes.
    const uint16_t woerter[] = {0x0204,
                                static_cast<uint16_t>(8 + laenge),
                                static_cast<uint16_t>(zeile),
                                static_cast<uint16_t>(spalte),
                                0 /* Formatindex */,
                                laenge};
    char kopf[sizeof(woerter)];
    for (size_t i = 0; i < std::size(woerter); ++i) {
        kopf[2 * i] = static_cast<char>(woerter[i] & 0xFF);
        kopf[2 * i + 1] = static_cast<char>(woerter[i] >> 8);
    }
    strom.append(kopf, sizeof(kopf));
    strom.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Zahlentexte sind ASCII und damit schon Windows-1252; nur ein fremdes Dezimaltrennzeichen
// muss umgewandelt werden.
void SchreibeDatenzelle(QByteArray& strom, int spalte, int zeile, std::string_view utf8) {
    // A byte with its top bit set belongs to a multi-byte UTF-8 character. Without one the bytes
    // go straight into the record, which spares a QString and a conversion per cell.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; })) {
        HaengeLabelAn(strom, spalte, zeile, utf8);
    } else {
        SchreibeXlsZelle(strom, spalte, zeile,
                         QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }
}

} // namespace

void SchreibeXlsZelle(QByteArray& strom, int spalte, int zeile, const QString& text) {
    // Converted first, because the record stores the length in Windows-1252 bytes, not in
    // characters of the QString.
    const QByteArray bytes = NachWindows1252(text);
    HaengeLabelAn(strom, spalte, zeile, std::string_view(bytes.constData(), size_t(bytes.size())));
}

void SchreibeXlsDatei(const Auswahltabelle& tabelle, const QString& dateiname,
                      const Fortschritt& fortschritt) {
    // Before the file is opened, so a table that is too long fails without touching it.
    PruefeZeilenzahl(tabelle);
    SichereDatei datei(dateiname);
    QByteArray strom;
    // Ein Stück und der Satz, mit dem es überläuft.
    strom.reserve(kStueckgroesse + 1024);
    // Counts data cells only. It is zero for a table with just a heading, but the division below
    // runs only inside the loop over data rows.
    const double zellen = double(tabelle.Spaltenzahl()) * (tabelle.Zeilenzahl - 1);
    SchreibeBof(strom);
    for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
        // Headings can hold characters such as "²", so they take the converting path.
        SchreibeXlsZelle(strom, spalte, 0, tabelle.Koepfe[spalte]);
        for (int zeile = 1; zeile < tabelle.Zeilenzahl; ++zeile) {
            SchreibeDatenzelle(strom, spalte, zeile, tabelle.Zeichenfolge(spalte, zeile));
            if (strom.size() >= kStueckgroesse) {
                // Cells are written column by column: with 10 columns and 1001 rows, column 2, row
                // 500 gives (2 * 1000 + 500) / 10000 = 0.25.
                FortschrittMelden(fortschritt,
                                  (double(spalte) * (tabelle.Zeilenzahl - 1) + zeile) / zellen);
                datei.Schreiben(strom);
                // Empties the buffer but keeps its reserved memory for the next chunk.
                strom.resize(0);
            }
        }
    }
    SchreibeEof(strom);
    FortschrittMelden(fortschritt, 1.0);
    // Writes the remainder, including the EOF record; a small table is written here in one go.
    // Festschreiben must follow the last write, and an exception before it skips the commit.
    datei.Schreiben(strom);
    datei.Festschreiben();
}

} // namespace kinovark
