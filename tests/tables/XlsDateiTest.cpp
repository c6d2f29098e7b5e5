/*
 * Writes measurement tables as .xls files and checks the bytes on disk. The fixture computes its
 * project, fills a table with the chosen columns, writes it and returns the file content, which
 * helper functions split into records and cells. The cells are stored column by column, heading
 * first, so most index arithmetic in the tests is column times rows per column plus row. Further
 * tests cover the 16-bit row limit and failed writes, where an existing file must survive and no
 * remains may be left behind.
 */
#include "tables/XlsDatei.h"
#include "common/Fehler.h"
#include "model/Kinematik.h"
#include "support/Dateien.h"
#include "support/Projektbau.h"
#include "support/XlsLeser.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

class XlsExport : public ::testing::Test {
protected:
    // Computes the project anew on each call, so a test can change the points beforehand and the
    // file reflects that change.
    QByteArray Exportiere(const Spaltenauswahl& auswahl = kAlleSpaltenGewaehlt) {
        Auswahltabelle tabelle;
        projekt = Durchgerechnet(std::move(projekt));
        FuelleAuswahltabelle(tabelle, projekt, auswahl);
        SchreibeXlsDatei(tabelle, pfad);
        return Dateiinhalt(pfad);
    }

    Projektdaten projekt = ProjektMitDreiPunkten();
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(QStringLiteral("messung.xls"));
};

TEST_F(XlsExport, RahmensaetzeUndErsteZelleByteGenau) {
    const QByteArray datei = Exportiere();
    // The explicit lengths are needed because the data contains zero bytes, at which a plain C
    // string would end. The first cell has 15 bytes: 4 for type and length, 8 fixed ones and the 3
    // characters of "Nr.".
    const QByteArray bof("\x09\x08\x08\x00\x00\x00\x10\x00\x00\x00\x00\x00", 12);
    const QByteArray ersteZelle("\x04\x02\x0B\x00\x00\x00\x00\x00\x00\x00\x03\x00Nr.", 15);
    const QByteArray eof("\x0A\x00\x00\x00", 4);
    EXPECT_EQ(datei.left(12), bof);
    EXPECT_EQ(datei.mid(12, 15), ersteZelle);
    EXPECT_EQ(datei.right(4), eof);
}

TEST_F(XlsExport, AlleZellenSpaltenweiseMitKopfzeile) {
    const QByteArray datei = Exportiere();
    const auto saetze = XlsSaetze(datei);
    // An opening record, ten columns of four cells (heading and three points) and a closing record
    // make 42.
    ASSERT_EQ(saetze.size(), 1u + 10 * 4 + 1);
    EXPECT_EQ(saetze.front().typ, 0x0809);
    EXPECT_EQ(saetze.back().typ, 0x000A);

    const auto zellen = XlsZellen(datei);
    ASSERT_EQ(zellen.size(), 40u);
    for (size_t i = 0; i < zellen.size(); ++i) {
        // With four rows per column, cell 10 is column 10 / 4 = 2 and row 10 % 4 = 2, the x value
        // of the second point.
        EXPECT_EQ(zellen[i].spalte, int(i / 4)) << i;
        EXPECT_EQ(zellen[i].zeile, int(i % 4)) << i;
    }
    // Spalte x: Kopf, dann 0, 0,1 und -0,1 Meter.
    EXPECT_EQ(zellen[8].text, "x [in m]");
    EXPECT_EQ(zellen[9].text, "0,0000");
    EXPECT_EQ(zellen[10].text, "0,1000");
    EXPECT_EQ(zellen[11].text, "-0,1000");
    EXPECT_EQ(zellen[4 * 3 + 3].text, "0,2000"); // y des dritten Punktes
}

TEST_F(XlsExport, HochZweiIstEinByteUndZaehltEinfach) {
    const auto saetze = XlsSaetze(Exportiere());
    // Satz 1 + 4 * Spalte ist der Kopf der Spalte; a, ax, ay sind die Spalten 7 bis 9.
    const char* koepfe[] = {"a [in m/s\xB2]", "ax [in m/s\xB2]", "ay [in m/s\xB2]"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray& daten = saetze[size_t(1 + 4 * (7 + i))].daten;
        const QByteArray text(koepfe[i]);
        EXPECT_EQ(XlsWort(daten, 6), text.size()); // L
        EXPECT_EQ(daten.size(), 8 + text.size());  // Satzlänge 8 + L
        EXPECT_EQ(daten.mid(8), text);
    }
}

TEST_F(XlsExport, NurTUndVInFesterReihenfolge) {
    // The selection is a set of flags by column index and keeps no order of ticking. The chosen
    // columns move together in the file: t becomes column 0 and v column 1.
    Spaltenauswahl auswahl{};
    auswahl[4] = true; // v zuerst angehakt
    auswahl[1] = true; // dann t
    const auto zellen = XlsZellen(Exportiere(auswahl));
    ASSERT_EQ(zellen.size(), 8u);
    EXPECT_EQ(zellen[0].text, "t [in s]");
    EXPECT_EQ(zellen[3].text, "0,0800");
    EXPECT_EQ(zellen[4].spalte, 1);
    EXPECT_EQ(zellen[4].text, "v [in m/s]");
    EXPECT_EQ(zellen[6].text, "3,5355"); // je 0,1 m nach rechts und oben in 0,04 s: √2 · 2,5
}

TEST_F(XlsExport, FehlendeWerteAlsPlatzhalter) {
    const auto zellen = XlsZellen(Exportiere());
    const auto zelle = [&](int spalte, int zeile) {
        return zellen[size_t(spalte * 4 + zeile)].text;
    };
    // The first point has neither speed nor acceleration, the second has speeds (columns 4 to 6)
    // but no accelerations (7 to 9), and the third has both.
    for (int spalte = 4; spalte <= 9; ++spalte) {
        EXPECT_EQ(zelle(spalte, 1), "-----") << spalte;
        EXPECT_EQ(zelle(spalte, 2) == "-----", spalte >= 7) << spalte;
        EXPECT_NE(zelle(spalte, 3), "-----") << spalte;
    }
}

TEST_F(XlsExport, OhnePunkteKopfUndEineLeereZeile) {
    projekt.Messpunkte.clear();
    const QByteArray datei = Exportiere();
    const auto zellen = XlsZellen(datei);
    // Ten columns with two cells each, a heading and one empty cell; even indices are therefore
    // headings.
    ASSERT_EQ(zellen.size(), 20u);
    for (size_t i = 0; i < zellen.size(); i += 2) {
        EXPECT_FALSE(zellen[i].text.isEmpty());
        EXPECT_EQ(zellen[i + 1].zeile, 1);
        EXPECT_TRUE(zellen[i + 1].text.isEmpty());
    }
    EXPECT_EQ(XlsSaetze(datei)[2].daten.size(), 8); // leere Zelle: Satzlänge 8, L = 0
}

TEST_F(XlsExport, VorhandeneDateiWirdOhneFrageErsetzt) {
    // The old content is far longer than the new file, so a write that did not shorten the file
    // would leave a tail of A characters.
    LegeDateiAn(pfad, QByteArray(100000, 'A'));
    const QByteArray datei = Exportiere();
    EXPECT_EQ(XlsSaetze(datei).size(), 42u);
    EXPECT_FALSE(datei.contains("AAAA"));
}

TEST_F(XlsExport, ZahlenMitDemTrennerDesGebietsschemas) {
    // A default-constructed QLocale takes over the current default. It is put back after the
    // export, since the setting holds for the whole process and would change the decimal sign in
    // later tests.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto zellen = XlsZellen(Exportiere());
    QLocale::setDefault(vorher);
    EXPECT_EQ(zellen[10].text, "0.1000");
    EXPECT_EQ(zellen[11].text, "-0.1000");
}

// Eine Tabelle aus einer Spalte mit `zeilen` Zeilen, ohne dafür Punkte zu berechnen.
Auswahltabelle LangeTabelle(int zeilen) {
    Auswahltabelle tabelle;
    tabelle.Spalten = {Spalte::Nummer};
    // The row count includes the heading, so the loop starts at 1 and adds one cell fewer. Cell
    // texts lie end to end in Zeichen, and Enden holds the end position of each: for two rows the
    // text is "7" and the only end is 1.
    tabelle.Zeilenzahl = zeilen;
    tabelle.Koepfe = {QStringLiteral("7")};
    for (int zeile = 1; zeile < zeilen; ++zeile) {
        tabelle.Zeichen += '7';
        tabelle.Enden.push_back(tabelle.Zeichen.size());
        tabelle.Werte.push_back(7.0);
    }
    return tabelle;
}

TEST(XlsZeilengrenze, VolleSechzehnBitWerdenGeschrieben) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("voll.xls"));
    // 65536 rows including the heading is the largest table that fits, because the last row index
    // 65535 is the highest 16-bit number.
    SchreibeXlsDatei(LangeTabelle(65536), pfad);
    const auto zellen = XlsZellen(Dateiinhalt(pfad));
    ASSERT_EQ(zellen.size(), 65536u);
    EXPECT_EQ(zellen.back().zeile, 65535);
}

TEST(XlsZeilengrenze, LaengereTabelleWirdAbgelehntUndAlteDateiBleibt) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("alt.xls"));
    LegeDateiAn(pfad, "alter Inhalt");
    try {
        // One row too many. The refusal has to come before the target is touched, which the
        // comparison of the old content at the end proves.
        SchreibeXlsDatei(LangeTabelle(65537), pfad);
        FAIL() << "Die Tabelle passt nicht in eine .xls-Datei";
    } catch (const Fehler& fehler) {
        EXPECT_TRUE(fehler.text().contains(QStringLiteral("65.536 Zeilen")));
        EXPECT_TRUE(fehler.text().contains(QStringLiteral(".xlsx")));
    }
    EXPECT_EQ(Dateiinhalt(pfad), "alter Inhalt");
}

TEST(XlsSchreibfehler, NichtErstellbareDateiGibtFehlerOhneReste) {
    QTemporaryDir ordner;
    // The subdirectory "fehlt" does not exist, so the file cannot be created. The listing
    // afterwards must be empty: neither that directory nor a temporary file may have been left.
    const QString pfad = ordner.filePath(QStringLiteral("fehlt/messung.xls"));
    EXPECT_THROW(SchreibeXlsDatei(LangeTabelle(2), pfad), Fehler);
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
