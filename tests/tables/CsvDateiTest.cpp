/*
 * Checks the CSV export byte by byte and value by value. The parameterised test writes the
 * three-point project under a given locale, checks byte order mark, line ends, header and third
 * row, and then reads the numbers back to compare them with the column values they came from. A
 * second test fixes the complete file for a project without points.
 */
#include "tables/CsvDatei.h"
#include "model/Kinematik.h"
#include "support/Dateien.h"
#include "support/Projektbau.h"
#include "tables/Tabellenspalten.h"

#include <QLocale>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

struct CsvFall {
    const char* name;
    QLocale::Language sprache;
    QLocale::Territory land;
    const char* laengeneinheit;
    const char* kopf;    // die ersten drei Felder der Kopfzeile
    const char* anfang3; // der Anfang der Zeile des dritten Punktes
};

// Liest ein Feld wie eine Tabellenkalkulation: Dezimaltrenner des Gebietsschemas, leer ist kein
// Wert (NaN).
double Feldwert(QByteArray feld, char dezimaltrenner) {
    if (feld.isEmpty()) {
        return std::nan("");
    }
    feld.replace(dezimaltrenner, '.');
    double wert = 0;
    // from_chars ignores the locale and accepts only a point as decimal mark, hence the
    // replacement above. Demanding that it stops at the end of the field also catches leftovers
    // such as a group separator.
    const auto [ende, fehler] = std::from_chars(feld.constData(), feld.constEnd(), wert);
    EXPECT_TRUE(fehler == std::errc{} && ende == feld.constEnd()) << feld.toStdString();
    return wert;
}

// Jedes Feld ergibt beim Einlesen genau den double des Wertes der Spalte.
void PruefeVolleWerte(const QList<QByteArray>& zeilen, const Projektdaten& projekt,
                      char feldtrenner, char dezimaltrenner) {
    const Feinwerte fein = FeinwerteLesen(projekt.Zusatzdaten);
    for (size_t i = 0; i < projekt.Messpunkte.size(); ++i) {
        // The + 1 skips the header, and chopped(1) removes the carriage return that would
        // otherwise stick to the last field. Plain splitting is enough because these rows hold
        // only numbers; a quoted header may contain the separator itself.
        const QList<QByteArray> felder = zeilen[qsizetype(i) + 1].chopped(1).split(feldtrenner);
        ASSERT_EQ(felder.size(), 10);
        for (size_t s = 0; s < kAlleSpalten.size(); ++s) {
            const long double wert =
                Spaltenwert(kAlleSpalten[s], projekt.Messpunkte[i], projekt.Einstellungen, fein);
            const double gelesen = Feldwert(felder[qsizetype(s)], dezimaltrenner);
            if (FehlenderWert(kAlleSpalten[s], wert)) {
                EXPECT_TRUE(std::isnan(gelesen)) << i << " " << s;
            } else {
                // Compared without tolerance, so the file must carry enough digits to yield the
                // same double again.
                EXPECT_EQ(gelesen, static_cast<double>(wert)) << i << " " << s;
            }
        }
    }
}

class CsvExport : public ::testing::TestWithParam<CsvFall> {};

TEST_P(CsvExport, TrennerDesGebietsschemasUndLeereFehlwerte) {
    const CsvFall& fall = GetParam();
    const QLocale vorher;
    QLocale::setDefault(QLocale(fall.sprache, fall.land));
    Projektdaten projekt = ProjektMitDreiPunkten();
    projekt.Einstellungen.Laengeneinheit = QString::fromUtf8(fall.laengeneinheit);
    Auswahltabelle tabelle;
    // The three points come without derived values, so the calculation has to run before the table
    // is filled.
    projekt = Durchgerechnet(std::move(projekt));
    FuelleAuswahltabelle(tabelle, projekt, kAlleSpaltenGewaehlt);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("messung.csv"));
    SchreibeCsvDatei(tabelle, pfad);
    // Put back before the first ASSERT, which leaves the test at once and would pass the changed
    // locale on to later tests.
    QLocale::setDefault(vorher);

    const QByteArray datei = Dateiinhalt(pfad);
    ASSERT_TRUE(datei.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> zeilen = datei.mid(3).split('\n');
    ASSERT_EQ(zeilen.size(), 5); // Kopf, drei Punkte, nichts nach dem letzten Zeilenende
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(zeilen[i].endsWith('\r')) << i;
    }
    EXPECT_TRUE(zeilen[0].startsWith(fall.kopf)) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[3].startsWith(fall.anfang3)) << zeilen[3].toStdString();
    EXPECT_TRUE(zeilen[4].isEmpty());
    const bool komma = fall.sprache == QLocale::German;
    PruefeVolleWerte(zeilen, projekt, komma ? ';' : ',', komma ? ',' : '.');
}

// The third point has x = (90 - 100) * 0.01f. The float lies slightly below 0.01, so the text
// begins with -0.09999999 and not -0.1; its 80 ms appear as 0.08 s. The case names become part of
// the test names and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Gebietsschemas, CsvExport,
    ::testing::Values(CsvFall{"Deutsch", QLocale::German, QLocale::Germany, "m",
                              "Nr.;t [in s];x [in m]", "3;0,08;-0,09999999"},
                      CsvFall{"Englisch", QLocale::English, QLocale::UnitedStates, "m",
                              "Nr.,t [in s],x [in m]", "3,0.08,-0.09999999"},
                      // Eine selbst gewählte Einheit mit Trenner oder Anführungszeichen steht in
                      // Anführungszeichen.
                      CsvFall{"EinheitMitTrenner", QLocale::German, QLocale::Germany, "m;\"k\"",
                              "Nr.;t [in s];\"x [in m;\"\"k\"\"]\"", "3;0,08;-0,09999999"}),
    [](const ::testing::TestParamInfo<CsvFall>& info) { return std::string(info.param.name); });

TEST(CsvExportOhnePunkte, KopfUndEineLeereZeile) {
    Projektdaten projekt;
    Auswahltabelle tabelle;
    Spaltenauswahl auswahl{};
    auswahl[1] = auswahl[4] = true;
    projekt = Durchgerechnet(std::move(projekt));
    FuelleAuswahltabelle(tabelle, projekt, auswahl);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("leer.csv"));
    SchreibeCsvDatei(tabelle, pfad);
    // Columns 1 and 4 are t and v. With no length unit set, the header reads v [in /s], and the
    // single row of two empty fields shrinks to a lone separator.
    EXPECT_EQ(Dateiinhalt(pfad), "\xEF\xBB\xBFt [in s];v [in /s]\r\n;\r\n");
}

} // namespace
