/*
 * Checks how a column of a measurement table becomes text: its heading with the unit, the value
 * behind a cell, and the characters written for that value in long and short format. Time and
 * position are derived from raw time stamps and pixels on each request, whereas speeds and
 * accelerations come from values stored in the point, where a marker value stands for a missing
 * one. The last test compares the position used by the tables with the one the kinematics store.
 */
#include "tables/Tabellenspalten.h"

#include "common/Zahlentext.h"
#include "model/Kinematik.h"

#include <gtest/gtest.h>
#include <string>

using namespace kinovark;

namespace {

// mitCm needs an entry for each element of kAlleSpalten, in the same order, since the loop uses
// one index for both. An empty unit is inserted as it is and leaves "[in ]".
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
    QString Kurz(Spalte s) const {
        return Zellentext(s, punkt, einstellungen, {}, Zahlformat::Kurz);
    }
    QString Lang(Spalte s) const {
        return Zellentext(s, punkt, einstellungen, {}, Zahlformat::Lang);
    }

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

// Of the stored values only the marker KeinWertF becomes a placeholder; the untouched ay is shown
// as a normal zero.
TEST_F(Zellen, GespeicherteWerteUndPlatzhalter) {
    EXPECT_EQ(Lang(Spalte::v), "1,2500");
    EXPECT_EQ(Lang(Spalte::ax), "-----");
    EXPECT_EQ(Lang(Spalte::ay), "0,0000");
    // t, x und y stehen nie leer, auch wenn ihr Wert zufällig -9999 ist.
    punkt.t = 1000 - 9999 * 1000;
    // The raw time is -9998000 ms; minus t0 = 1000 this is -9999000 ms, so exactly the marker
    // value in seconds.
    EXPECT_EQ(Lang(Spalte::t), "-9999,0000");
}

// Die Zelltexte großer Tabellen entstehen ohne QString je Zelle; sie müssen dieselben sein.
TEST(Wertzeichen, WieDieZellenDerTabellen) {
    struct Fall {
        Spalte spalte;
        long double wert;
        const char* lang;
        const char* kurz;
    };
    // The rows cover the rounding limits: 1.03125 is an exact tie at four places and goes up to
    // 1,0313, a negative value that rounds to zero loses its sign, and -99999.7 carries over to
    // -1,0000E5.
    const Fall faelle[] = {
        {Spalte::Nummer, 7, "7", "7"},
        {Spalte::Nummer, 65535, "65535", "65535"},
        {Spalte::t, 0.28L, "0,2800", "0,280"},
        {Spalte::x, -0.0L, "0,0000", "0,000"},
        {Spalte::y, -0.00004L, "0,0000", "0,000"},
        {Spalte::x, 1.03125L, "1,0313", "1,031"},
        {Spalte::t, KeinWertF, "-9999,0000", "-9999,000"},
        {Spalte::v, KeinWertF, "-----", "-----"},
        {Spalte::ay, KeinWertF, "-----", "-----"},
        {Spalte::ax, 123456.7f, "1,2346E5", "1,235E5"},
        {Spalte::vx, -99999.7f, "-1,0000E5", "-1,000E5"},
        {Spalte::a, 0.0000194f, "0,0000", "0,000"},
    };
    for (const Fall& f : faelle) {
        char puffer[kZahlzeichenHoechstens];
        // The string is built from the returned length, so the buffer needs no terminating zero.
        EXPECT_EQ(std::string(puffer, WertzeichenSchreiben(puffer, f.spalte, f.wert,
                                                           Zahlformat::Lang, ",")),
                  f.lang);
        EXPECT_EQ(std::string(puffer, WertzeichenSchreiben(puffer, f.spalte, f.wert,
                                                           Zahlformat::Kurz, ",")),
                  f.kurz);
    }
}

// Die Tabellen rechnen x und y selbst aus den Pixeln; die Kinematik speichert sie als float.
// Beide müssen den exakten Wert (Pixelabstand mal Maßstab, in long double ohne Rundung
// darstellbar) liefern, die Kinematik ihn einmal auf float gerundet.
TEST(OrtAusPixeln, TabelleUndKinematikGleichGenau) {
    struct Fall {
        int32_t px, py, ux, uy;
        float skalierung;
    };
    for (const Fall& f : {Fall{110, 180, 100, 200, 0.001f}, Fall{20, 460, 20, 460, 0.0025f},
                          Fall{1919, 0, 3, 1079, 1.0f / 3.0f}, Fall{-5, 2000, 7, -13, 7.1e-4f},
                          Fall{2147480000, -2147480000, -3, 4, 1.17e-5f}}) {
        Projektdaten projekt;
        projekt.Einstellungen.UrsprungX = f.ux;
        projekt.Einstellungen.UrsprungY = f.uy;
        projekt.Einstellungen.Skalierung = f.skalierung;
        MesspunktSetzen(projekt, f.px, f.py, 0);
        BerechneAlleMesspunkte(projekt);
        const TMesspunkt& punkt = projekt.Messpunkte.front();
        // The difference is formed in 64 bits, since 32 bits could overflow for large coordinates
        // of opposite sign. In the last case it takes 31 bits, and with the 24 bits of the float
        // scale the product can need 55, more than a double holds; hence long double and an exact
        // comparison.
        const long double x = (int64_t{f.px} - f.ux) * static_cast<long double>(f.skalierung);
        const long double y = (int64_t{f.uy} - f.py) * static_cast<long double>(f.skalierung);
        EXPECT_EQ(Spaltenwert(Spalte::x, punkt, projekt.Einstellungen, {}), x) << f.px;
        EXPECT_EQ(Spaltenwert(Spalte::y, punkt, projekt.Einstellungen, {}), y) << f.py;
        EXPECT_EQ(punkt.x, static_cast<float>(x)) << f.px;
        EXPECT_EQ(punkt.y, static_cast<float>(y)) << f.py;
    }
}

} // namespace
