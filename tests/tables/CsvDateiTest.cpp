#include "tables/CsvDatei.h"
#include "support/Dateien.h"
#include "support/Projektbau.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

struct CsvFall {
    const char* name;
    QLocale::Language sprache;
    QLocale::Territory land;
    const char* laengeneinheit;
    const char* kopf;   // die ersten drei Felder der Kopfzeile
    const char* punkt3; // die Zeile des dritten Punktes
};

class CsvExport : public ::testing::TestWithParam<CsvFall> {};

TEST_P(CsvExport, TrennerDesGebietsschemasUndLeereFehlwerte) {
    const CsvFall& fall = GetParam();
    const QLocale vorher;
    QLocale::setDefault(QLocale(fall.sprache, fall.land));
    Projektdaten projekt = ProjektMitDreiPunkten();
    projekt.Einstellungen.Laengeneinheit = QString::fromUtf8(fall.laengeneinheit);
    Auswahltabelle tabelle;
    FuelleAuswahltabelle(tabelle, projekt, kAlleSpaltenGewaehlt);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("messung.csv"));
    SchreibeCsvDatei(tabelle, pfad);
    QLocale::setDefault(vorher);

    const QByteArray datei = Dateiinhalt(pfad);
    ASSERT_TRUE(datei.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> zeilen = datei.mid(3).split('\n');
    ASSERT_EQ(zeilen.size(), 5); // Kopf, drei Punkte, nichts nach dem letzten Zeilenende
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(zeilen[i].endsWith('\r')) << i;
    }
    EXPECT_TRUE(zeilen[0].startsWith(fall.kopf)) << zeilen[0].toStdString();
    EXPECT_EQ(zeilen[3].chopped(1), fall.punkt3);
    EXPECT_TRUE(zeilen[4].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Gebietsschemas, CsvExport,
    ::testing::Values(
        CsvFall{"Deutsch", QLocale::German, QLocale::Germany, "m", "Nr.;t [in s];x [in m]",
                "3;0,0800;-0,1000;0,2000;5,5902;-5,0000;2,5000;51,3660;-187,5000;0,0000"},
        CsvFall{"Englisch", QLocale::English, QLocale::UnitedStates, "m", "Nr.,t [in s],x [in m]",
                "3,0.0800,-0.1000,0.2000,5.5902,-5.0000,2.5000,51.3660,-187.5000,0.0000"},
        // Eine selbst gewählte Einheit mit Trenner oder Anführungszeichen steht in
        // Anführungszeichen.
        CsvFall{"EinheitMitTrenner", QLocale::German, QLocale::Germany, "m;\"k\"",
                "Nr.;t [in s];\"x [in m;\"\"k\"\"]\"",
                "3;0,0800;-0,1000;0,2000;5,5902;-5,0000;2,5000;51,3660;-187,5000;0,0000"}),
    [](const ::testing::TestParamInfo<CsvFall>& info) { return std::string(info.param.name); });

TEST(CsvExportOhnePunkte, KopfUndEineLeereZeile) {
    Projektdaten projekt;
    Auswahltabelle tabelle;
    Spaltenauswahl auswahl{};
    auswahl[1] = auswahl[4] = true;
    FuelleAuswahltabelle(tabelle, projekt, auswahl);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("leer.csv"));
    SchreibeCsvDatei(tabelle, pfad);
    EXPECT_EQ(Dateiinhalt(pfad), "\xEF\xBB\xBFt [in s];v [in /s]\r\n;\r\n");
}

} // namespace
