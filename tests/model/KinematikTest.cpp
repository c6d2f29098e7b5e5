/*
 * Checks how position, path, velocity and acceleration are derived from clicked pixels and times
 * in milliseconds. Each test fills the fixture's project with points, has BerechneAlleMesspunkte
 * compute the whole list, then compares the stored results with hand-worked ones. A value that
 * cannot be derived must hold KeinWertF.
 */
#include "model/Kinematik.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace kinovark;

namespace {

// Ein kalibriertes Projekt: Ursprung bei (100, 200), 0,001 m je Pixel.
class Kinematik : public ::testing::Test {
protected:
    Kinematik() {
        projekt.Einstellungen.UrsprungX = 100;
        projekt.Einstellungen.UrsprungY = 200;
        projekt.Einstellungen.Skalierung = 0.001f;
    }
    // Takes the time first, whereas MesspunktSetzen takes it last.
    void Punkt(int32_t t, int32_t px, int32_t py) { MesspunktSetzen(projekt, px, py, t); }
    const TMesspunkt& P(size_t i) const { return projekt.Messpunkte.at(i); }

    Projektdaten projekt;
};

// Leaves out x and y, which even a single point has.
std::vector<float> Abgeleitete(const TMesspunkt& p) {
    return {p.Deltat, p.Deltax, p.Deltay, p.s, p.vx, p.vy, p.v, p.ax, p.ay, p.a};
}

TEST_F(Kinematik, EinPunktHatNurOrt) {
    Punkt(0, 110, 180);
    BerechneAlleMesspunkte(projekt);
    // x = (110 - 100) * 0.001; y counts upwards while pixel rows count downwards, so y = (200 -
    // 180) * 0.001.
    EXPECT_FLOAT_EQ(P(0).x, 0.01f);
    EXPECT_FLOAT_EQ(P(0).y, 0.02f);
    for (float wert : Abgeleitete(P(0))) {
        EXPECT_EQ(wert, KeinWertF);
    }
}

TEST_F(Kinematik, ZweiPunkteHabenGeschwindigkeitAberKeineBeschleunigung) {
    Punkt(0, 100, 200);
    Punkt(40, 103, 196);
    BerechneAlleMesspunkte(projekt);
    EXPECT_FLOAT_EQ(P(1).Deltat, 40.0f);
    // 3 and 4 pixels give a path of 5 pixels, 0.005 m; divided by 0.04 s that is 0.125 m/s.
    EXPECT_FLOAT_EQ(P(1).s, 0.005f);
    EXPECT_FLOAT_EQ(P(1).vx, 0.075f);
    EXPECT_FLOAT_EQ(P(1).vy, 0.1f);
    EXPECT_FLOAT_EQ(P(1).v, 0.125f);
    EXPECT_EQ(P(1).ax, KeinWertF);
    EXPECT_EQ(P(1).ay, KeinWertF);
    EXPECT_EQ(P(1).a, KeinWertF);
}

TEST_F(Kinematik, GleichmaessigBeschleunigt) {
    projekt.Einstellungen.Skalierung = 0.1f;
    Punkt(0, 100, 200);
    Punkt(40, 101, 200);
    Punkt(80, 103, 200);
    BerechneAlleMesspunkte(projekt);
    EXPECT_FLOAT_EQ(P(1).vx, 2.5f);
    EXPECT_FLOAT_EQ(P(2).vx, 5.0f);
    // Velocity rises from 2.5 to 5.0 m/s within 0.04 s, hence 2.5 / 0.04.
    EXPECT_FLOAT_EQ(P(2).ax, 62.5f);
    EXPECT_FLOAT_EQ(P(2).a, 62.5f);
    EXPECT_FLOAT_EQ(P(2).ay, 0.0f);
}

TEST_F(Kinematik, KreisbewegungHatBetragsaenderungNullAberKomponenten) {
    for (int k = 0; k < 12; ++k) {
        const double winkel = k * std::numbers::pi / 6;
        Punkt(k * 40, 100 + static_cast<int32_t>(std::lround(1000 * std::cos(winkel))),
              200 - static_cast<int32_t>(std::lround(1000 * std::sin(winkel))));
    }
    BerechneAlleMesspunkte(projekt);
    for (size_t i = 2; i < projekt.Messpunkte.size(); ++i) {
        // a is the change of speed, not the length of (ax, ay). The first chords measure 517.64
        // and 517.60 pixels, which already makes about 0.027 m/s², so the tolerance cannot be much
        // tighter.
        EXPECT_NEAR(P(i).a, 0.0f, 0.05f) << i; // gerundete Pixel: fast gleiche Sehnen
        EXPECT_GT(std::hypot(P(i).ax, P(i).ay), 10.0f) << i;
    }
}

TEST_F(Kinematik, DoppelteSkalierungVerdoppeltLaengenNichtZeiten) {
    Punkt(0, 100, 200);
    Punkt(40, 107, 190);
    Punkt(100, 120, 185);
    BerechneAlleMesspunkte(projekt);
    const Projektdaten einfach = projekt;
    projekt.Einstellungen.Skalierung *= 2;
    BerechneAlleMesspunkte(projekt);
    // Starts at 1 because the first point holds only KeinWertF in its derived fields, which does
    // not double.
    for (size_t i = 1; i < 3; ++i) {
        const auto& e = einfach.Messpunkte[i];
        EXPECT_EQ(P(i).Deltat, e.Deltat);
        EXPECT_FLOAT_EQ(P(i).x, 2 * e.x);
        EXPECT_FLOAT_EQ(P(i).s, 2 * e.s);
        EXPECT_FLOAT_EQ(P(i).vy, 2 * e.vy);
        EXPECT_FLOAT_EQ(P(i).v, 2 * e.v);
    }
    EXPECT_FLOAT_EQ(P(2).ax, 2 * einfach.Messpunkte[2].ax);
    EXPECT_FLOAT_EQ(P(2).a, 2 * einfach.Messpunkte[2].a);
}

TEST_F(Kinematik, ZeitnullpunktAendertNichts) {
    Punkt(0, 100, 200);
    Punkt(40, 107, 190);
    Punkt(100, 120, 185);
    BerechneAlleMesspunkte(projekt);
    const Projektdaten vorher = projekt;
    projekt.Einstellungen.t0 = 1234.5f;
    BerechneAlleMesspunkte(projekt);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Abgeleitete(P(i)), Abgeleitete(vorher.Messpunkte[i]));
    }
}

// Zwei Punkte gleicher Zeit (nur aus einer Datei möglich): der zweite hat keine
// Geschwindigkeit, und der dritte darf nicht mit -9999 als Vorgängergeschwindigkeit rechnen.
TEST_F(Kinematik, FehlendeGeschwindigkeitGibtKeineBeschleunigung) {
    // Filled directly instead of through Punkt, so that two points can share the time 40.
    projekt.Messpunkte.resize(4);
    const int32_t zeiten[] = {0, 40, 40, 80};
    for (size_t i = 0; i < 4; ++i) {
        projekt.Messpunkte[i].t = zeiten[i];
        projekt.Messpunkte[i].PixelX = 100 + static_cast<int32_t>(i);
        projekt.Messpunkte[i].PixelY = 200;
    }
    BerechneAlleMesspunkte(projekt);
    EXPECT_EQ(P(2).vx, KeinWertF);
    EXPECT_EQ(P(2).ax, KeinWertF);
    // Velocity needs only the previous place and time: 1 pixel in 40 ms. Acceleration also needs
    // the previous velocity, which is missing here.
    EXPECT_FLOAT_EQ(P(3).vx, 0.025f);
    EXPECT_EQ(P(3).ax, KeinWertF);
    EXPECT_EQ(P(3).ay, KeinWertF);
    EXPECT_EQ(P(3).a, KeinWertF);
}

} // namespace
