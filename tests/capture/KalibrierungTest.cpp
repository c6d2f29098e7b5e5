/*
 * Checks how two clicked endpoints and an entered length become a scale in length units per pixel,
 * and how a video time becomes the zero of time. The fixture places the endpoints 300 and 400
 * pixels apart, so the reference line measures exactly 500 pixels.
 */
#include "capture/Kalibrierung.h"
#include "common/Fehler.h"

#include <gtest/gtest.h>
#include <limits>

using namespace kinovark;

TEST(BezugslaengeInPixeln, GerundetUndMindestensEins) {
    struct Fall {
        int32_t x1, y1, x2, y2, erwartet;
    } faelle[] = {
        {100, 100, 400, 500, 500},
        {10, 10, 11, 11, 1}, // Wurzel 2
        {10, 10, 10, 10, 1}, // dasselbe Pixel
        {0, 0, 3, 3, 4},     // 4,24
        {0, 0, 1, 2, 2},     // 2,24
        {0, 0, 50000, 0, 50000},
        {-2000000000, -2000000000, 2000000000, 2000000000, std::numeric_limits<int32_t>::max()},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BezugslaengeInPixeln(f.x1, f.y1, f.x2, f.y2), f.erwartet) << f.x2;
}

class Laengendialog : public ::testing::Test {
protected:
    TProjektEinstellungen e;
    void SetUp() override {
        e.BezugX1 = 100;
        e.BezugY1 = 100;
        e.BezugX2 = 400;
        e.BezugY2 = 500;
    }
};

TEST_F(Laengendialog, OkayRechnetDieSkalierung) {
    BezugslaengeUebernehmen(e, QStringLiteral("1"), 0);
    EXPECT_EQ(e.BezugslaengePixel, 500);
    EXPECT_EQ(e.Bezugslaenge, 1.0f);
    EXPECT_EQ(e.Skalierung, 0.002f);
    EXPECT_EQ(e.Laengeneinheit, QStringLiteral("m"));

    // 0,5 / 500 gives 0.001 per pixel, in the chosen unit and not converted to metres.
    BezugslaengeUebernehmen(e, QStringLiteral("0,5"), 2);
    EXPECT_EQ(e.Skalierung, 0.001f);
    EXPECT_EQ(e.Laengeneinheit, QStringLiteral("cm"));

    // Zero is a valid number here: it gives a scale of 0 and no error.
    BezugslaengeUebernehmen(e, QStringLiteral("0"), 3);
    EXPECT_EQ(e.Skalierung, 0.0f);
}

TEST_F(Laengendialog, EinheitenDerAuswahl) {
    const char* kuerzel[] = {"m", "m", "dm", "cm", "mm", "m"};
    // Indices -1 and 4 lie outside the choice and fall back to m; the table is therefore shifted
    // by one.
    for (int einheit = -1; einheit <= 4; ++einheit)
        EXPECT_EQ(Laengeneinheit(einheit), QString::fromUtf8(kuerzel[einheit + 1])) << einheit;
}

TEST_F(Laengendialog, KeineZahlMeldetUndAendertNichts) {
    // Values that a successful call would overwrite, so that even a partial change before the
    // exception shows up.
    e.BezugslaengePixel = 7;
    e.Bezugslaenge = 2.0f;
    e.Skalierung = 0.5f;
    e.Laengeneinheit = QStringLiteral("dm");
    for (const char* text : {"", ",", "abc", "1,2,3", "1e999"}) {
        try {
            BezugslaengeUebernehmen(e, QString::fromUtf8(text), 0);
            ADD_FAILURE() << "keine Meldung für '" << text << "'";
        } catch (const Fehler& f) {
            EXPECT_EQ(f.text(), QStringLiteral("Fehler bei der Zahleneingabe"));
        }
        EXPECT_EQ(e.BezugslaengePixel, 7);
        EXPECT_EQ(e.Bezugslaenge, 2.0f);
        EXPECT_EQ(e.Skalierung, 0.5f);
        EXPECT_EQ(e.Laengeneinheit, QStringLiteral("dm"));
    }
}

TEST(Zeitnullpunkt, UebernimmtDieVideoposition) {
    TProjektEinstellungen e;
    ZeitnullpunktSetzen(e, 1240);
    EXPECT_EQ(e.t0, 1240.0f);
}
