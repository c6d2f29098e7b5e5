/*
 * Checks the on-screen table of measured points against the project it displays. The grid is tied
 * to the project when it is constructed, but changes to points or settings are expected in its
 * model only after Fuellen(), so the tests change the project first, then fill, then read cells
 * through the model. Colours are checked separately through a function of row, column, selection
 * and value. The last tests cover the signals: keys must report row changes and deletion, while
 * refilling must stay silent.
 */
#include "tables/Wertetabelle.h"
#include "model/Projektdaten.h"
#include "tables/Messwertzellen.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Reads the four cells through the model as displayed text, so the tests see the formatted value
// and not the number behind it.
QStringList Zeile(const Wertetabelle& grid, int zeile) {
    QStringList texte;
    for (int spalte = 0; spalte < 4; ++spalte)
        texte << grid.model()->index(zeile, spalte).data().toString();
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
    // The grid already exists when this body runs, so the unit set here reaches the headings only
    // with the first Fuellen().
    WertetabelleTest() {
        ResetProjektdaten(projekt);
        projekt.Einstellungen.UrsprungX = 100;
        projekt.Einstellungen.UrsprungY = 200;
        projekt.Einstellungen.Skalierung = 0.01f;
        projekt.Einstellungen.Laengeneinheit = QStringLiteral("cm");
    }
    // Must be declared before grid, which is constructed from it and has to be destroyed first.
    Projektdaten projekt;
    Wertetabelle grid{projekt};
};

} // namespace

TEST_F(WertetabelleTest, VorDemErstenFuellenOhneEinheitenUndLeer) {
    EXPECT_EQ(Ueberschriften(grid), (QStringList{"", "t", "x", "y"}));
    EXPECT_EQ(grid.model()->rowCount(), 1);
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

TEST_F(WertetabelleTest, OhnePunkteUeberschriftenMitEinheitUndEineLeereZeile) {
    grid.Fuellen();
    EXPECT_EQ(Ueberschriften(grid), (QStringList{"", "t [in s]", "x [in cm]", "y [in cm]"}));
    // Without points one blank row remains; with two points the table has exactly two rows, so the
    // blank row is not added to them.
    EXPECT_EQ(grid.model()->rowCount(), 1);
    EXPECT_EQ(Zeile(grid, 0), (QStringList{"", "", "", ""}));
}

TEST_F(WertetabelleTest, SchreibtNrZeitUndOrtImKurzenFormat) {
    projekt.Einstellungen.t0 = 1000.0f;
    // 10 pixels to the right and 20 below the origin give x = 0,100 and y = -0,200 at a scale of
    // 0.01; the next point lies on the origin itself.
    MesspunktSetzen(projekt, 110, 220, 1280);
    MesspunktSetzen(projekt, 100, 200, 1320);
    grid.Fuellen();
    ASSERT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(Zeile(grid, 0), (QStringList{"1", "0,280", "0,100", "-0,200"}));
    EXPECT_EQ(Zeile(grid, 1), (QStringList{"2", "0,320", "0,000", "0,000"}));
}

// Even rows are white and odd rows grey, and a selected row is orange with black text whatever the
// sign. Only the position columns are coloured by sign: the time -1.0 in column 1 stays black, as
// does a position without a value (NaN).
TEST(VideotabellenZelle, ZeileUndVorzeichenBestimmenDieFarben) {
    const QColor weiss(Qt::white), grau(238, 238, 238), orange(242, 193, 119);
    const QColor gruen(0, 128, 0), rot(255, 0, 0), mittelgrau(128, 128, 128);
    struct Fall {
        int zeile, spalte;
        double wert;
        bool gewaehlt;
        QColor hintergrund, schrift;
    } faelle[] = {
        {0, 2, 0.1, false, weiss, gruen},
        {0, 3, -0.2, false, weiss, rot},
        {1, 2, 0.0, false, grau, mittelgrau},
        {1, 1, -1.0, false, grau, Qt::black},
        {2, 3, -0.2, true, orange, Qt::black},
        {1, 0, 2.0, false, grau, Qt::black},
        {0, 3, std::nan(""), false, weiss, Qt::black},
    };
    for (const auto& fall : faelle) {
        // The selection flag comes before the value here, unlike the order of the fields in Fall.
        const Zellaussehen farben =
            VideotabellenZelle(fall.zeile, fall.spalte, fall.gewaehlt, fall.wert);
        EXPECT_EQ(farben.Hintergrund, fall.hintergrund) << fall.zeile << "/" << fall.spalte;
        EXPECT_EQ(farben.Schrift, fall.schrift) << fall.zeile << "/" << fall.spalte;
    }
}

// Die Farbe folgt der Zahl, die dasteht: 0,4 mm rechts vom Ursprung zeigt "0,000" und ist grau.
TEST_F(WertetabelleTest, VorzeichenwertIstDerGezeigteWert) {
    // One pixel is now 0.0004, which the short format rounds to "0,000". The value role has to
    // return the rounded 0 as well, otherwise the cell would be coloured as positive.
    projekt.Einstellungen.Skalierung = 0.0004f;
    MesspunktSetzen(projekt, 101, 199, 0);
    grid.Fuellen();
    const QModelIndex x = grid.model()->index(0, 2);
    ASSERT_EQ(x.data().toString(), "0,000");
    EXPECT_EQ(x.data(kWertRolle).toDouble(), 0.0);
    const QModelIndex y = grid.model()->index(0, 3);
    ASSERT_EQ(y.data().toString(), "0,000");
    EXPECT_EQ(y.data(kWertRolle).toDouble(), 0.0);
}

TEST_F(WertetabelleTest, EntfUndZeilenwahlMeldenSich) {
    for (int t : {0, 40, 80})
        MesspunktSetzen(projekt, 100 + t, 200, t);
    grid.Fuellen();
    grid.show();
    QSignalSpy gewaehlt(&grid, &Wertetabelle::ZeileGewaehlt);
    QSignalSpy loeschen(&grid, &Wertetabelle::LoeschenVerlangt);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_FALSE(gewaehlt.isEmpty());
    // The signal carries the row index counted from 0, so two steps down from row 0 report 2,
    // while the cell shows point number 3.
    EXPECT_EQ(gewaehlt.last().at(0).toInt(), 2);
    EXPECT_EQ(grid.model()->index(2, 0).data().toString(), "3");
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(loeschen.count(), 1);
}

TEST_F(WertetabelleTest, FuellenLoestKeineZeilenwahlAus) {
    for (int t : {0, 40, 80})
        MesspunktSetzen(projekt, 100, 200, t);
    grid.Fuellen();
    grid.setCurrentIndex(grid.model()->index(2, 0));
    // Created after the row has been selected, so that only signals from the refill are counted.
    // The selected last row disappears in that refill, which forces the current row to change.
    QSignalSpy gewaehlt(&grid, &Wertetabelle::ZeileGewaehlt);
    projekt.Messpunkte.pop_back();
    grid.Fuellen();
    EXPECT_EQ(gewaehlt.count(), 0);
}
