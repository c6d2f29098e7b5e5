#include "tables/Wertetabelle.h"
#include "model/Projektdaten.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

QStringList Zeile(const Wertetabelle& grid, int zeile) {
    QStringList texte;
    for (int spalte = 0; spalte < 4; ++spalte)
        texte << grid.item(zeile, spalte)->text();
    return texte;
}

QStringList Ueberschriften(const Wertetabelle& grid) {
    QStringList texte;
    for (int spalte = 0; spalte < 4; ++spalte)
        texte << grid.model()->headerData(spalte, Qt::Horizontal).toString();
    return texte;
}

class WertetabelleTest : public ::testing::Test {
protected:
    WertetabelleTest() {
        ResetProjektdaten(projekt);
        projekt.Einstellungen.UrsprungX = 100;
        projekt.Einstellungen.UrsprungY = 200;
        projekt.Einstellungen.Skalierung = 0.01f;
        projekt.Einstellungen.Laengeneinheit = QStringLiteral("cm");
    }
    Projektdaten projekt;
    Wertetabelle grid;
};

} // namespace

TEST_F(WertetabelleTest, VorDemErstenFuellenOhneEinheitenUndLeer) {
    EXPECT_EQ(Ueberschriften(grid), (QStringList{"", "t", "x", "y"}));
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.currentRow(), 0);
}

TEST_F(WertetabelleTest, OhnePunkteUeberschriftenMitEinheitUndEineLeereZeile) {
    FuelleWertetabelle(grid, projekt);
    EXPECT_EQ(Ueberschriften(grid), (QStringList{"", "t [in s]", "x [in cm]", "y [in cm]"}));
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(Zeile(grid, 0), (QStringList{"", "", "", ""}));
}

TEST_F(WertetabelleTest, SchreibtNrZeitUndOrtImKurzenFormat) {
    projekt.Einstellungen.t0 = 1000.0f;
    MesspunktSetzen(projekt, 110, 220, 1280);
    MesspunktSetzen(projekt, 100, 200, 1320);
    FuelleWertetabelle(grid, projekt);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(Zeile(grid, 0), (QStringList{"1", "0,280", "0,100", "-0,200"}));
    EXPECT_EQ(Zeile(grid, 1), (QStringList{"2", "0,320", "0,000", "0,000"}));
}

TEST(WertetabellenZellfarben, ZeileUndVorzeichenBestimmenDieFarben) {
    const QColor weiss(Qt::white), grau(238, 238, 238), orange(242, 193, 119);
    const QColor gruen(0, 128, 0), rot(255, 0, 0), mittelgrau(128, 128, 128);
    struct Fall {
        int zeile, spalte;
        const char* text;
        bool gewaehlt;
        QColor hintergrund, schrift;
    } faelle[] = {
        {1, 2, "0,100", false, weiss, gruen},      {1, 3, "-0,200", false, weiss, rot},
        {2, 2, "0,000", false, grau, mittelgrau},  {2, 1, "-1,000", false, grau, Qt::black},
        {3, 3, "-0,200", true, orange, Qt::black}, {2, 0, "2", false, grau, Qt::black},
    };
    for (const auto& fall : faelle) {
        const auto farben = WertetabellenZellfarben(fall.zeile, fall.spalte,
                                                    QString::fromUtf8(fall.text), fall.gewaehlt);
        EXPECT_EQ(farben.hintergrund, fall.hintergrund) << fall.zeile << "/" << fall.spalte;
        EXPECT_EQ(farben.schrift, fall.schrift) << fall.zeile << "/" << fall.spalte;
    }
}

TEST_F(WertetabelleTest, EntfUndZeilenwahlMeldenSich) {
    for (int t : {0, 40, 80})
        MesspunktSetzen(projekt, 100 + t, 200, t);
    FuelleWertetabelle(grid, projekt);
    grid.show();
    QSignalSpy gewaehlt(&grid, &Wertetabelle::ZeileGewaehlt);
    QSignalSpy loeschen(&grid, &Wertetabelle::LoeschenVerlangt);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_FALSE(gewaehlt.isEmpty());
    EXPECT_EQ(gewaehlt.last().at(0).toInt(), 2);
    EXPECT_EQ(grid.NummerInZeile(2), 3);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(loeschen.count(), 1);
}

TEST_F(WertetabelleTest, FuellenLoestKeineZeilenwahlAus) {
    for (int t : {0, 40, 80})
        MesspunktSetzen(projekt, 100, 200, t);
    FuelleWertetabelle(grid, projekt);
    grid.setCurrentCell(2, 0);
    QSignalSpy gewaehlt(&grid, &Wertetabelle::ZeileGewaehlt);
    projekt.Messpunkte.pop_back();
    FuelleWertetabelle(grid, projekt);
    EXPECT_EQ(gewaehlt.count(), 0);
}
