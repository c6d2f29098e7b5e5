/*
 * Checks how a project's measured points become the x and y series of a diagram. Three marked
 * points are evaluated first, then DiagrammMessreihe is asked for pairs of quantities by index.
 * Points lacking either value are left out of both lists, so these stay the same length.
 * AchsenindexAusName provides the matching index for a name.
 */
#include "trend/Messreihe.h"
#include "common/Fehler.h"
#include "model/Groessenwahl.h"
#include "model/Kinematik.h"

#include <gtest/gtest.h>
#include <limits>

using namespace kinovark;

namespace {

// Drei Punkte alle 40 ms bei x = 0; 0,1; 0,3 m, t0 = 40 ms.
Projektdaten DreiPunkte() {
    Projektdaten projekt;
    projekt.Einstellungen.UrsprungX = 0;
    projekt.Einstellungen.UrsprungY = 0;
    projekt.Einstellungen.Skalierung = 0.5f;
    projekt.Einstellungen.t0 = 40.0f;
    MesspunktSetzen(projekt, 0, 0, 0);
    MesspunktSetzen(projekt, 2, -2, 40);
    MesspunktSetzen(projekt, 6, -4, 80);
    // Must follow the last point, since velocities and accelerations are derived from neighbouring
    // points.
    BerechneAlleMesspunkte(projekt);
    return projekt;
}

TEST(Messreihe, ZeitInSekundenNachT0UndGespeicherteGroessen) {
    const Messreihe reihe = DiagrammMessreihe(DreiPunkte(), 0, 1);
    ASSERT_EQ(reihe.x.size(), 3u);
    // The first point lies at 0 ms and t0 is 40 ms, so its time is −0.04 s.
    EXPECT_DOUBLE_EQ(reihe.x[0], -0.04);
    EXPECT_DOUBLE_EQ(reihe.x[1], 0.0);
    EXPECT_DOUBLE_EQ(reihe.x[2], 0.04);
    // Marked positions 2 and 6 times the scale 0.5 give 1 and 3.
    EXPECT_EQ(reihe.y, (std::vector<double>{0.0, 1.0, 3.0}));
}

TEST(Messreihe, PunkteOhneWertFehlen) {
    Projektdaten projekt = DreiPunkte();
    // vx: der erste Punkt hat keinen Wert; (1 m / 0,04 s, 2 m / 0,04 s)
    Messreihe reihe = DiagrammMessreihe(projekt, 2, 4);
    EXPECT_EQ(reihe.x, (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(reihe.y, (std::vector<double>{25.0, 50.0}));
    EXPECT_EQ(DiagrammMessreihe(projekt, 7, 1).x.size(), 1u); // ax erst ab dem dritten Punkt
    // NaN counts as a missing value. The first point has no velocity and the third loses its own
    // here, so one remains.
    projekt.Messpunkte[2].v = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(DiagrammMessreihe(projekt, 3, 0).x.size(), 1u);
    // The number of quantities is one past the last valid index and gives an empty series, not an
    // error.
    EXPECT_TRUE(DiagrammMessreihe(projekt, int(Achsengroessen(projekt).size()), 0)
                    .x.empty()); // kein gültiger Index
}

TEST(Messreihe, NamenDerGroessen) {
    const Projektdaten projekt;
    EXPECT_EQ(AchsenindexAusName(projekt, "t"), 0);
    EXPECT_EQ(AchsenindexAusName(projekt, "vy"), 5);
    EXPECT_EQ(AchsenindexAusName(projekt, "ay"), 8);
    EXPECT_EQ(AchsenindexAusName(projekt, "Ekin"), 9);
    EXPECT_THROW(AchsenindexAusName(projekt, "s"), Fehler);
}

} // namespace
