#include "tables/Tabellenspalten.h"

#include <gtest/gtest.h>

using namespace kinovark;

namespace {

TEST(Spaltenkopf, MitUndOhneEinheit) {
    const char* mitCm[] = {"Nr.",           "t [in s]",     "x [in cm]",    "y [in cm]",
                           "v [in cm/s]",   "vx [in cm/s]", "vy [in cm/s]", "a [in cm/s²]",
                           "ax [in cm/s²]", "ay [in cm/s²]"};
    for (size_t i = 0; i < kAlleSpalten.size(); ++i) {
        EXPECT_EQ(Spaltenkopf(kAlleSpalten[i], "cm"), QString::fromUtf8(mitCm[i]));
    }
    EXPECT_EQ(Spaltenkopf(Spalte::x, ""), "x [in ]");
}

class Zellen : public ::testing::Test {
protected:
    Zellen() {
        einstellungen.UrsprungX = 100;
        einstellungen.UrsprungY = 200;
        einstellungen.Skalierung = 0.01f;
        einstellungen.t0 = 1000.0f;
        punkt.Nr = 7;
        punkt.t = 1280;
        punkt.PixelX = 110;
        punkt.PixelY = 220;
        punkt.x = 55.0f; // veraltet: t, x, y kommen aus den Rohdaten
        punkt.v = 1.25f;
        punkt.ax = KeinWertF;
    }
    QString Kurz(Spalte s) const { return Zellentext(s, punkt, einstellungen, Zahlformat::Kurz); }
    QString Lang(Spalte s) const { return Zellentext(s, punkt, einstellungen, Zahlformat::Lang); }

    TProjektEinstellungen einstellungen;
    TMesspunkt punkt;
};

TEST_F(Zellen, ZeitUndOrtAusRohdaten) {
    EXPECT_EQ(Kurz(Spalte::Nummer), "7");
    EXPECT_EQ(Kurz(Spalte::t), "0,280");
    EXPECT_EQ(Kurz(Spalte::x), "0,100");
    EXPECT_EQ(Kurz(Spalte::y), "-0,200");
    EXPECT_EQ(Lang(Spalte::t), "0,2800");
}

TEST_F(Zellen, GespeicherteWerteUndPlatzhalter) {
    EXPECT_EQ(Lang(Spalte::v), "1,2500");
    EXPECT_EQ(Lang(Spalte::ax), "-----");
    EXPECT_EQ(Lang(Spalte::ay), "0,0000");
    // t, x und y stehen nie leer, auch wenn ihr Wert zufällig -9999 ist.
    punkt.t = 1000 - 9999 * 1000;
    EXPECT_EQ(Lang(Spalte::t), "-9999,0000");
}

} // namespace
