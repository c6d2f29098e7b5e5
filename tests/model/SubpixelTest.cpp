/*
 * Follows the fractions of a pixel that tracking finds but the integer point fields cannot hold.
 * Taking over a run rounds each position into a measuring point and keeps the tenths in an extra
 * block of the project. The tests take that block through undo, saving and loading, and then check
 * that the kinematics use the tenths just as long as the entry still fits its point.
 */
#include "model/Subpixel.h"
#include "model/Kinematik.h"
#include "model/Projektdatei.h"
#include "model/Projektsteuerung.h"
#include "model/Zeitachse.h"
#include "model/Zusatzbloecke.h"

#include "support/Dateien.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace kinovark;

namespace {

// Ein Lauf über drei Bilder im Abstand von 40 ms, Ursprung (0, 100), 1 Pixel = 1 cm.
const std::vector<Laufpunkt> kLauf{
    {0, {100.3, 50.2}, true}, {40, {103.7, 49.6}, true}, {80, {108.2, 48.1}, true}};

// One pixel becomes 0.01 units and the origin lies at (0, 100). Pixel rows count downwards, so y
// is (100 - py) / 100.
void Kalibrieren(Projektsteuerung& steuerung) {
    steuerung.Aendern(QStringLiteral("Kalibrierung"), Merkmal::Keins, [](Einstellungsstand& s) {
        s.Einstellungen.Skalierung = 0.01f;
        s.Einstellungen.UrsprungX = 0;
        s.Einstellungen.UrsprungY = 100;
    });
}

// Rounding goes to the nearest pixel, so tenths can be negative: 103.7 becomes 104 with -3, and
// 49.6 becomes 50 with -4. The second argument, 120, is the video time after the run.
TEST(Subpixel, EinLaufIstEinSchrittUndBehaeltSeineZehntel) {
    Projektsteuerung steuerung;
    steuerung.LaufUebernehmen(kLauf, 120, {});
    const Projektdaten& p = steuerung.Daten();
    ASSERT_EQ(p.Messpunkte.size(), 3u);
    EXPECT_EQ(steuerung.Verlauf().count(), 1);
    EXPECT_EQ(p.Einstellungen.Videozeit, 120);
    const std::vector<Subpixelpunkt> erwartet{
        {0, 100, 50, 3, 2}, {40, 104, 50, -3, -4}, {80, 108, 48, 2, 1}};
    EXPECT_EQ(SubpixelLesen(p.Zusatzdaten), erwartet);
    // Point and entry must agree in their whole pixels, since a mismatch makes the entry invalid.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.Messpunkte[i].PixelX, erwartet[i].PixelX);
        EXPECT_EQ(p.Messpunkte[i].PixelY, erwartet[i].PixelY);
    }

    steuerung.Rueckgaengig();
    EXPECT_TRUE(steuerung.Daten().Messpunkte.empty());
    EXPECT_TRUE(steuerung.Daten().Zusatzdaten.empty());
    EXPECT_EQ(steuerung.Daten().Einstellungen.Videozeit, 0);
    steuerung.Wiederherstellen();
    EXPECT_EQ(SubpixelLesen(steuerung.Daten().Zusatzdaten), erwartet);
}

TEST(Subpixel, BlockUeberstehtSpeichernOeffnenUndEinenFremdenLeser) {
    Projektsteuerung steuerung;
    steuerung.LaufUebernehmen(kLauf, 0, {});
    Projektdaten projekt = steuerung.Daten();
    TZusatzblock fremd;
    fremd.fill(0x5A);
    // The foreign block goes in front, so reading the tenths has to search for its own block and
    // cannot rely on the first place.
    projekt.Zusatzdaten.insert(projekt.Zusatzdaten.begin(), fremd);

    QTemporaryDir ordner;
    const QString erste = ordner.filePath("lauf.Kinovark"),
                  zweite = ordner.filePath("kopie.Kinovark");
    ProjektdateiSchreiben(projekt, erste);
    Projektdaten gelesen;
    ProjektdateiLesen(gelesen, erste);
    EXPECT_EQ(SubpixelLesen(gelesen.Zusatzdaten), SubpixelLesen(projekt.Zusatzdaten));
    EXPECT_EQ(gelesen.Zusatzdaten.front(), fremd);

    // Lesen und Schreiben kennen keine Kennung: die Datei kommt Byte für Byte zurück.
    ProjektdateiSchreiben(gelesen, zweite);
    EXPECT_EQ(Dateiinhalt(zweite), Dateiinhalt(erste));
}

struct Kinematikfall {
    const char* name;
    std::function<void(Projektsteuerung&, Projektdaten&)> danach;
    // Von Hand gerechnet aus den Pixeln mit ihren Zehnteln: x = px / 100, y = (100 - py) / 100.
    double vx2, vx3, ax3, vy2, vy3, ay3;
};

TEST(Subpixel, KinematikRechnetMitDenZehnteln) {
    // Each speed is the difference to the previous point over 0.04 s, and the acceleration the
    // difference of two speeds over the same time. First case: (1.037 - 1.003) / 0.04 = 0.85,
    // (1.082 - 1.037) / 0.04 = 1.125, and (1.125 - 0.85) / 0.04 = 6.875.
    const Kinematikfall faelle[] = {
        // x 1,003 1,037 1,082; y 0,498 0,504 0,519
        {"verfolgt", [](Projektsteuerung&, Projektdaten&) {}, 0.85, 1.125, 6.875, 0.15, 0.375,
         5.625},
        // Von Hand auf (104, 50) gesetzt: x 1,04, y 0,50 ohne Zehntel.
        {"zweiter Punkt von Hand gesetzt",
         [](Projektsteuerung& s, Projektdaten& p) {
             // The project was copied before this call, so it has to be fetched again to contain
             // the click.
             s.MesspunktAufnehmen(104, 50, 40, {});
             p = s.Daten();
         },
         0.925, 1.05, 3.125, 0.05, 0.475, 10.625},
        // Ein Programm, das den Block nicht kennt, schiebt den Punkt auf (105, 50): der Eintrag
        // passt nicht mehr zu ihm und gilt nicht.
        {"zweiter Punkt fremd verschoben",
         [](Projektsteuerung&, Projektdaten& p) { p.Messpunkte[1].PixelX = 105; }, 1.175, 0.8,
         -9.375, 0.05, 0.475, 10.625},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Projektsteuerung steuerung;
        Kalibrieren(steuerung);
        steuerung.LaufUebernehmen(kLauf, 0, {});
        Projektdaten projekt = steuerung.Daten();
        fall.danach(steuerung, projekt);
        BerechneAlleMesspunkte(projekt);
        const auto& m = projekt.Messpunkte;
        ASSERT_EQ(m.size(), 3u);
        EXPECT_NEAR(m[1].vx, fall.vx2, 1e-4);
        EXPECT_NEAR(m[2].vx, fall.vx3, 1e-4);
        // The tolerance is wider than for speeds because dividing by 0.04 again enlarges a
        // rounding error 25 times.
        EXPECT_NEAR(m[2].ax, fall.ax3, 1e-3);
        EXPECT_NEAR(m[1].vy, fall.vy2, 1e-4);
        EXPECT_NEAR(m[2].vy, fall.vy3, 1e-4);
        EXPECT_NEAR(m[2].ay, fall.ay3, 1e-3);
    }
}

// The flag false marks a point clicked by hand: 100.3 is still rounded to 100, but no entry is
// kept for it, so one entry remains for two points.
TEST(Subpixel, VonHandAngeklicktePunkteDesLaufsHabenKeineZehntel) {
    Projektsteuerung steuerung;
    steuerung.LaufUebernehmen({{0, {100.3, 50.2}, false}, {40, {103.7, 49.6}, true}}, 0, {});
    const auto fein = SubpixelLesen(steuerung.Daten().Zusatzdaten);
    ASSERT_EQ(fein.size(), 1u);
    EXPECT_EQ(fein[0].t, 40);
    EXPECT_EQ(steuerung.Daten().Messpunkte[0].PixelX, 100);
    // Ein Klick von Hand auf den verfolgten Punkt nimmt ihm seine Zehntel, rückgängig kommen sie
    // wieder.
    steuerung.MesspunktAufnehmen(104, 50, 40, {});
    EXPECT_TRUE(SubpixelLesen(steuerung.Daten().Zusatzdaten).empty());
    steuerung.Rueckgaengig();
    EXPECT_EQ(SubpixelLesen(steuerung.Daten().Zusatzdaten), fein);
}

} // namespace
