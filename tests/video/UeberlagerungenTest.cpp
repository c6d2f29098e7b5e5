/*
 * Checks what is painted over the video picture by drawing onto plain grey images and reading
 * single pixels back. The early tests take the drawing functions one by one: circles, points,
 * lines, bordered text. Next come the scale marks, first as computed numbers and then as part of
 * the drawn axes. The Komposition tests put frame, axes, points and ring together from a
 * Projektdaten, and the last test does so with a rectified perspective. Expected positions are
 * exact pixels, so a change of pen width, rounding or origin shows up here.
 */
#include "video/Ueberlagerungen.h"
#include "model/Perspektive.h"
#include "support/Schraegkamera.h"
#include "video/Koordinatensystem.h"
#include "video/VideoBildEinpassen.h"
#include "video/Videobildkomposition.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace kinovark;
using namespace kinovark::Videofarben;

namespace {

// The background must differ from each colour drawn, because Gezeichnet takes every pixel that
// isn't exactly this grey for drawing.
const QColor Grau(128, 128, 128);

QImage GrauesBild(int w = 640, int h = 480) {
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Grau);
    return bild;
}

// Das kleinste Rechteck, das alle Pixel einer anderen Farbe als Grau umfasst.
QRect Gezeichnet(const QImage& bild) {
    // Starts as a null rectangle and stays null if nothing was drawn; the composition test relies
    // on this with isNull().
    QRect rechteck;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != Grau)
                rechteck |= QRect(x, y, 1, 1);
    return rechteck;
}

// The comparison must be exact, so blended edge pixels don't count.
int ZaehlePixel(const QImage& bild, const QColor& farbe) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            anzahl += bild.pixelColor(x, y) == farbe;
    return anzahl;
}

// Sets just position and time; the derived values keep their defaults, as drawing is tested here
// without any calculation.
TMesspunkt Punkt(int x, int y, int t) {
    TMesspunkt p;
    p.PixelX = x;
    p.PixelY = y;
    p.t = t;
    return p;
}

} // namespace

TEST(VideoBildEinpassen, ZentriertUndSchneidetZurNullHinAb) {
    // Each half is cut separately, not their difference: for 522 and 241 it is 261 - 120 = 141,
    // whereas (522 - 241) / 2 would give 140. For a picture larger than the area the result is
    // negative: 367 - 960 = -593.
    struct Fall {
        int breite, hoehe;
        QSize bild;
        QPoint erwartet;
    } faelle[] = {
        {735, 522, {320, 240}, {207, 141}},
        {735, 522, {1920, 1080}, {367 - 960, 261 - 540}},
        {735, 522, {321, 241}, {207, 141}},
        {0, 0, {0, 0}, {0, 0}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(VideoBildEinpassen(f.breite, f.hoehe, f.bild), f.erwartet) << f.bild.width();
}

TEST(ZeichneKreis, FuelltDasRechteckVonXMinusRBisXPlusR) {
    for (int r : {3, 5, 10}) {
        QImage bild = GrauesBild(60, 60);
        QPainter maler(&bild);
        ZeichneKreis(maler, 30, 25, r, Pinselart::Voll, 1, Schwarz, Weiss);
        maler.end();
        // The corner points of a QRect are inclusive, so the circle is 2r + 1 pixels wide: r = 3
        // around x = 30 covers 27 to 33, which is 7 pixels.
        EXPECT_EQ(Gezeichnet(bild), QRect(QPoint(30 - r, 25 - r), QPoint(30 + r, 25 + r)));
        EXPECT_EQ(bild.pixelColor(30, 25), Weiss);
        EXPECT_EQ(bild.pixelColor(30, 25 - r), Schwarz);
    }
}

TEST(ZeichneKreis, LeererPinselLaesstDieMitteFrei) {
    QImage bild = GrauesBild(60, 60);
    QPainter maler(&bild);
    ZeichneKreis(maler, 30, 30, 10, Pinselart::Leer, 5, Hellgruen, Hellgruen);
    maler.end();
    EXPECT_EQ(bild.pixelColor(30, 30), Grau);
    // Both points lie at distance 10 from the centre, in the middle of the five pixel wide
    // outline.
    EXPECT_EQ(bild.pixelColor(30, 20), Hellgruen);
    EXPECT_EQ(bild.pixelColor(40, 30), Hellgruen);
}

TEST(ZeichneMesspunkte, DerLetztePunktIstEinPixelKleiner) {
    QImage bild = GrauesBild(100, 100);
    QPainter maler(&bild);
    ZeichneMesspunkte(maler, {Punkt(20, 20, 0), Punkt(70, 70, 40)});
    maler.end();
    // The points are far enough apart for each quarter to hold just one circle. In the second
    // cut-out the coordinates shift by 50, so its 15 to 24 are 65 to 74 in the whole image: ten
    // pixels instead of the eleven of the first circle.
    const QImage links = bild.copy(0, 0, 50, 50);
    const QImage rechts = bild.copy(50, 50, 50, 50);
    EXPECT_EQ(Gezeichnet(links), QRect(QPoint(15, 15), QPoint(25, 25)));
    EXPECT_EQ(Gezeichnet(rechts), QRect(QPoint(15, 15), QPoint(24, 24)));
    EXPECT_EQ(bild.pixelColor(70, 70), Weiss);
}

TEST(ZeichneMesspunkte, GleichtEinzelnGezeichnetenKreisenAuchAmRand) {
    // Two points lie on the image corners and two at the ends of the int range, where adding or
    // subtracting the radius would overflow. The smallest int is written as a difference because
    // 2147483648 doesn't fit into an int.
    const std::vector<TMesspunkt> punkte = {Punkt(0, 0, 0),
                                            Punkt(37, 12, 40),
                                            Punkt(99, 99, 80),
                                            Punkt(-2147483647 - 1, 5, 120),
                                            Punkt(50, 2147483647, 160),
                                            Punkt(60, 61, 200)};
    QImage erwartet = GrauesBild(100, 100), bild = GrauesBild(100, 100);
    QPainter maler(&erwartet);
    for (const TMesspunkt& p : punkte)
        if (p.t < 120)
            ZeichneKreis(maler, p.PixelX, p.PixelY, 5, Pinselart::Voll, 1, Schwarz, Weiss);
    maler.end();
    maler.begin(&bild);
    ZeichneMesspunkte(maler, punkte);
    maler.end();
    // Der letzte Punkt (60, 61) ist eine Scheibe mit einem Pixel weniger rechts und unten.
    QPainter letzter(&erwartet);
    letzter.setPen(Schwarz);
    letzter.setBrush(Weiss);
    // Right and bottom are exclusive here: 55 to 65 fills the columns 55 to 64, one fewer than a
    // circle with radius 5.
    ZeichneEllipse(letzter, 55, 56, 65, 66);
    letzter.end();
    EXPECT_EQ(bild, erwartet);
}

TEST(ZeichneBezugslinie, HellgruenUndDreiPixelBreit) {
    QImage bild = GrauesBild(100, 100);
    QPainter maler(&bild);
    ZeichneBezugslinie(maler, 10, 50, 90, 50);
    maler.end();
    for (int y : {49, 50, 51})
        EXPECT_EQ(bild.pixelColor(50, y), Hellgruen) << y;
    // The direct neighbours of the three rows must keep the pure background, so the line may not
    // be smoothed into them.
    EXPECT_EQ(bild.pixelColor(50, 48), Grau);
    EXPECT_EQ(bild.pixelColor(50, 52), Grau);
}

TEST(TextMitRand, SchriftInTMitRandInE) {
    QImage bild = GrauesBild(60, 30);
    QPainter maler(&bild);
    maler.setFont(Beschriftungsschrift());
    TextMitRand(maler, 10, 5, Schwarz, Weiss, QStringLiteral("0,10"));
    maler.end();
    int hell = 0, dunkel = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            // The grey of the background, 128, lies between the two limits and counts as neither;
            // the same goes for half-blended edges of the letters.
            hell += qGray(bild.pixel(x, y)) > 200;
            dunkel += qGray(bild.pixel(x, y)) < 50;
        }
    EXPECT_GT(hell, 5);
    // The dark border around the thin light strokes covers more pixels than the strokes
    // themselves.
    EXPECT_GT(dunkel, hell);
    const QRect r = Gezeichnet(bild);
    // One pixel left of the given x = 10, because the border reaches beyond the letters. For the
    // top edge 5 - 1 = 4 is just the lower limit, as the height of the letters depends on the
    // font.
    EXPECT_EQ(r.left(), 9);
    EXPECT_GE(r.top(), 4);
}

TEST(TextMitRand, GepuffertGleichtDemDirektGezeichneten) {
    for (const QFont& schrift : {Beschriftungsschrift(), Achsennamenschrift()})
        for (const char* text : {"0,10", "-125,00", "y in mm"}) {
            QImage direkt = GrauesBild(90, 30), gepuffert = GrauesBild(90, 30);
            // Both images take the same path except for the last call. The painter lives inside
            // the loop body and has finished before the pixels are compared.
            for (QImage* bild : {&direkt, &gepuffert}) {
                QPainter maler(bild);
                maler.setFont(schrift);
                if (bild == &direkt)
                    TextMitRand(maler, 10, 8, Schwarz, Weiss, QString::fromUtf8(text));
                else
                    GepufferterTextMitRand(maler, 10, 8, Schwarz, Weiss, QString::fromUtf8(text));
            }
            int abweichung = 0;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 90; ++x)
                    abweichung = std::max(abweichung, std::abs(qGray(direkt.pixel(x, y)) -
                                                               qGray(gepuffert.pixel(x, y))));
            // The largest difference at any pixel counts, not an average. Up to 8 of 255 grey
            // levels are tolerated, so a text shifted by a pixel would still fail.
            EXPECT_LE(abweichung, 8) << text;
        }
}

// Skalenteilung ---------------------------------------------------------------------------------

TEST(Skalenteilung, StrichabstandUndBeschriftungen) {
    // skalierung is the length per pixel, so the distance between marks is schritt / skalierung:
    // 0.1 / 0.002 = 50 pixels, 1 / 0.01 = 100 pixels.
    struct Fall {
        float skalierung;
        float schritt;
        int pixel;
        const char* rechts;
        const char* links;
    } faelle[] = {
        {0.002f, 0.1f, 50, "0,10", "-0,10"}, // 500 Pixel je Meter
        {0.1f, 5.0f, 50, "5,00", "-5,00"},   // 10 Pixel je Einheit
        {0.01f, 1.0f, 100, "1,00", "-1,00"},
        {1.0f, 25.0f, 25, "25,00", "-25,00"},
    };
    for (const auto& f : faelle) {
        const Skalenteilung t = BerechneSkalenteilung({640, 480}, 300, 200, f.skalierung);
        EXPECT_FLOAT_EQ(t.Schritt, f.schritt) << f.skalierung;
        ASSERT_GE(t.Waagrecht.size(), 2u);
        // The list starts with the marks right of the origin, going outwards: with 50 pixels these
        // are 350 and 400. The first entry below 300 is then the nearest one on the left, 250.
        EXPECT_EQ(t.Waagrecht[0].Position, 300 + f.pixel);
        EXPECT_EQ(t.Waagrecht[1].Position, 300 + 2 * f.pixel);
        EXPECT_EQ(t.Waagrecht[0].Beschriftung, QString::fromUtf8(f.rechts));
        const auto links = std::find_if(t.Waagrecht.begin(), t.Waagrecht.end(),
                                        [](const Skalenstrich& s) { return s.Position < 300; });
        ASSERT_NE(links, t.Waagrecht.end());
        EXPECT_EQ(links->Position, 300 - f.pixel);
        EXPECT_EQ(links->Beschriftung, QString::fromUtf8(f.links));
    }
}

TEST(Skalenteilung, SenkrechteAchseZaehltAufwaerts) {
    const Skalenteilung t = BerechneSkalenteilung({640, 480}, 300, 200, 0.002f);
    ASSERT_FALSE(t.Senkrecht.empty());
    // Image rows count downwards but the axis upwards: row 150 lies 50 pixels above the origin at
    // 200 and carries +0.10, row 250 carries -0.10.
    EXPECT_EQ(t.Senkrecht[0].Position, 150);
    EXPECT_EQ(t.Senkrecht[0].Beschriftung, QStringLiteral("0,10"));
    EXPECT_EQ(t.Senkrecht[0].Textecke.y(), 150 - 6);
    const auto unten = std::find_if(t.Senkrecht.begin(), t.Senkrecht.end(),
                                    [](const Skalenstrich& s) { return s.Position > 200; });
    ASSERT_NE(unten, t.Senkrecht.end());
    EXPECT_EQ(unten->Position, 250);
    EXPECT_EQ(unten->Beschriftung, QStringLiteral("-0,10"));
    // Rechts bündig 12 Pixel links der Achse, Breite gemessen mit einer Nachkommastelle.
    EXPECT_EQ(unten->Textecke.x(),
              300 - QFontMetrics(Beschriftungsschrift()).horizontalAdvance("-0,1") - 12);
}

TEST(Skalenteilung, StricheEnthaltenDieRanderDesBildesNurBisZumUrsprung) {
    // 100 Pixel bis zum linken Rand: Striche bei 50 und 0; rechts bis 640 - 100 = 540 → 10 Striche.
    const Skalenteilung t = BerechneSkalenteilung({640, 480}, 100, 240, 0.002f);
    int links = 0, rechts = 0;
    for (const auto& s : t.Waagrecht)
        (s.Position < 100 ? links : rechts)++;
    // The mark at column 0, exactly on the edge of the picture, is included in the two.
    EXPECT_EQ(links, 2);
    EXPECT_EQ(rechts, 10);
}

TEST(Skalenteilung, UngueltigeSkalierungErgibtKeineStriche) {
    // NaN needs a check of its own kind: a comparison such as s <= 0 is false for it and would let
    // it through. The infinities would make the step useless as well.
    const float faelle[] = {0.0f, -0.002f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float s : faelle) {
        const Skalenteilung t = BerechneSkalenteilung({640, 480}, 300, 200, s);
        EXPECT_EQ(t.Schritt, 0.0f) << s;
        EXPECT_TRUE(t.Waagrecht.empty() && t.Senkrecht.empty()) << s;
    }
}

TEST(Skalenteilung, ZahlDerStricheBleibtDurchDasBildBeschraenkt) {
    const float skalierungen[] = {1e-30f, 1e-6f, 0.002f, 0.1f, 1.0f, 7.3f, 1e6f, 1e30f, 3e38f};
    // With an origin a billion pixels outside, stepping from there to the picture mark by mark
    // would produce millions of entries. The limits below keep the count tied to the picture size
    // whatever the origin and scaling.
    const QPoint urspruenge[] = {{300, 200}, {-1000000000, 200}, {300, 2000000000}, {0, 0}};
    for (float s : skalierungen)
        for (QPoint u : urspruenge) {
            const Skalenteilung t = BerechneSkalenteilung({640, 480}, u.x(), u.y(), s);
            // In whole numbers this is 1040 / 15 + 2 = 71 marks across and, in the next line, 880
            // / 15 + 2 = 60 down.
            EXPECT_LE(t.Waagrecht.size(), (640u + 400u) / 15u + 2u) << s << " " << u.x();
            EXPECT_LE(t.Senkrecht.size(), (480u + 400u) / 15u + 2u) << s << " " << u.y();
            // The distance is also checked at the jump from one side of the origin to the other.
            // Starting at 1 keeps empty and single-entry lists out of the index i - 1.
            for (std::size_t i = 1; i < t.Waagrecht.size(); ++i)
                EXPECT_GE(std::abs(t.Waagrecht[i].Position - t.Waagrecht[i - 1].Position), 14);
        }
}

// Koordinatensystem -----------------------------------------------------------------------------

TEST(ZeichneKoordinatensystem, AchsenAlsDreiPixelBandMitStrichenUndPfeilen) {
    QImage bild = GrauesBild();
    QPainter maler(&bild);
    // A scaling of 0.002 gives marks every 50 pixels, so around the origin (310, 210) they are
    // expected at x = 360 and y = 160.
    ZeichneKoordinatensystem(maler, 310, 210, Schwarz, Weiss, 0.002f, QStringLiteral("m"));
    maler.end();
    // Waagrecht: hell in der Mitte, dunkle Ränder, beginnt bei x = 1.
    EXPECT_EQ(bild.pixelColor(1, 210), Weiss);
    EXPECT_EQ(bild.pixelColor(1, 209), Schwarz);
    EXPECT_EQ(bild.pixelColor(1, 211), Schwarz);
    EXPECT_EQ(bild.pixelColor(0, 210), Grau);
    // Senkrecht ebenso, beginnt bei y = 1.
    EXPECT_EQ(bild.pixelColor(310, 130), Weiss);
    EXPECT_EQ(bild.pixelColor(309, 130), Schwarz);
    EXPECT_EQ(bild.pixelColor(311, 130), Schwarz);
    EXPECT_EQ(bild.pixelColor(310, 0), Grau);
    // Strich 50 Pixel rechts des Ursprungs von y0 - 4 bis y0 + 4, 50 Pixel darüber ebenso quer.
    EXPECT_EQ(bild.pixelColor(360, 206), Weiss);
    EXPECT_EQ(bild.pixelColor(360, 205), Grau);
    // Half a step from the origin there must be no mark; this tells single marks from a continuous
    // band at that height.
    EXPECT_EQ(bild.pixelColor(335, 206), Grau);
    EXPECT_EQ(bild.pixelColor(306, 160), Weiss);
    EXPECT_EQ(bild.pixelColor(305, 160), Grau);
    // Pfeilspitzen und ihre Ecken.
    EXPECT_EQ(bild.pixelColor(638, 210), Schwarz);
    // The corners of each arrowhead lie four pixels behind the tip and four to the side: 638 - 4 =
    // 634 and 210 - 4 = 206, and for the vertical axis 310 - 4 = 306 and 1 + 4 = 5.
    EXPECT_EQ(bild.pixelColor(634, 206), Schwarz);
    EXPECT_EQ(bild.pixelColor(636, 210), Weiss);
    EXPECT_EQ(bild.pixelColor(310, 1), Schwarz);
    EXPECT_EQ(bild.pixelColor(306, 5), Schwarz);
    EXPECT_EQ(bild.pixelColor(310, 3), Weiss);
}

TEST(ZeichneKoordinatensystem, OhneGueltigeSkalierungNurAchsenUndNamen) {
    // 1e-30 is positive and finite, yet no marks are expected for it either.
    const float faelle[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1e-30f};
    for (float s : faelle) {
        QImage bild = GrauesBild();
        QPainter maler(&bild);
        ZeichneKoordinatensystem(maler, 300, 200, Schwarz, Weiss, s, QStringLiteral("m"));
        maler.end();
        EXPECT_EQ(bild.pixelColor(10, 200), Weiss) << s;
        EXPECT_EQ(bild.pixelColor(300, 400), Weiss) << s;
        // Row 196 = 200 - 4 is where the upper ends of the marks would be. The three columns of
        // the vertical axis, 299 to 301, are skipped because they are white or black there anyway.
        for (int x = 10; x < 620; ++x)
            if (std::abs(x - 300) > 1) {
                ASSERT_NE(bild.pixelColor(x, 196), Weiss) << s << " Strich bei " << x;
            }
        EXPECT_GT(ZaehlePixel(bild.copy(300, 0, 100, 20), Weiss), 10) << "Name der y-Achse";
    }
}

// Videobildkomposition -------------------------------------------------------------------------

class Komposition : public ::testing::Test {
protected:
    Projektdaten projekt;
    QImage einzelbild = GrauesBild();
    QImage ziel;

    void SetUp() override {
        projekt.Einstellungen.Skalierung = 0.002f;
        projekt.Einstellungen.Laengeneinheit = QStringLiteral("m");
        projekt.Messpunkte = {Punkt(100, 100, 0), Punkt(200, 150, 40), Punkt(300, 300, 80)};
    }
    // Cuts off the one pixel wide frame, so that a search for drawn pixels finds just what lies
    // inside it.
    QImage Innen() { return ziel.copy(1, 1, ziel.width() - 2, ziel.height() - 2); }
};

TEST_F(Komposition, RahmenInRahmenfarbeUndOhneUrsprungKeineAchsen) {
    // With the points switched off and no origin set, the frame is the one thing left to draw.
    projekt.Einstellungen.AlleMesspunkteZeigen = 0;
    Videobildkomposition(ziel, einzelbild, projekt);
    ASSERT_EQ(ziel.size(), einzelbild.size());
    for (QPoint p : {QPoint(0, 0), QPoint(639, 0), QPoint(0, 479), QPoint(639, 479), QPoint(320, 0),
                     QPoint(639, 240)})
        EXPECT_EQ(ziel.pixelColor(p), Rahmenfarbe) << p.x() << "," << p.y();
    EXPECT_TRUE(Gezeichnet(Innen()).isNull());
}

TEST_F(Komposition, AchsenMitUrsprung) {
    projekt.Einstellungen.UrsprungX = 320;
    projekt.Einstellungen.UrsprungY = 240;
    Videobildkomposition(ziel, einzelbild, projekt);
    // Column 10 is far from the points and the origin, so white with a black row above it can come
    // just from the horizontal axis.
    EXPECT_EQ(ziel.pixelColor(10, 240), Weiss);
    EXPECT_EQ(ziel.pixelColor(10, 239), Schwarz);
}

TEST_F(Komposition, PunkteUndRingJeNachSchalter) {
    // The ring depends on markiert and a valid index, not on whether the points are shown. Index 3
    // is one past the three points and -1 lies before them; both must be passed over without a
    // ring.
    struct Fall {
        bool alle;
        bool markiert;
        int index;
        bool punkte;
        bool ring;
    } faelle[] = {
        {true, false, 1, true, false},   {true, true, 1, true, true},
        {false, true, 1, false, true},   {false, true, 3, false, false},
        {false, true, -1, false, false}, {false, false, 1, false, false},
    };
    for (const auto& f : faelle) {
        projekt.Einstellungen.AlleMesspunkteZeigen = f.alle;
        projekt.Einstellungen.MesspunktMarkiert = f.markiert;
        projekt.Einstellungen.MarkierterMesspunkt = f.index;
        Videobildkomposition(ziel, einzelbild, projekt);
        // The first and third points are checked, because the ring in this table belongs to the
        // second.
        EXPECT_EQ(ziel.pixelColor(100, 100) == Weiss, f.punkte) << f.alle << f.index;
        EXPECT_EQ(ziel.pixelColor(300, 300) == Weiss, f.punkte) << f.alle << f.index;
        EXPECT_EQ(ZaehlePixel(ziel, Hellgruen) > 0, f.ring) << f.alle << f.index;
        if (f.ring) {
            // The marked point lies at (200, 150) and the ring has radius 10, so its top is at y =
            // 140.
            EXPECT_EQ(ziel.pixelColor(200, 140), Hellgruen);
        }
    }
}

TEST_F(Komposition, NutztDenBildspeicherDesZielsWieder) {
    Videobildkomposition(ziel, einzelbild, projekt);
    // constBits doesn't detach the image, whereas bits could copy shared data and so change the
    // address being compared.
    const uchar* speicher = ziel.constBits();
    einzelbild.fill(Qt::blue);
    Videobildkomposition(ziel, einzelbild, projekt);
    EXPECT_EQ(ziel.constBits(), speicher);
    // The same memory must still receive the new content; blue could not come from the first pass.
    EXPECT_EQ(ziel.pixelColor(320, 20), QColor(Qt::blue));
}

TEST_F(Komposition, WandeltAndereBildformateUm) {
    const QImage rgb = einzelbild.convertToFormat(QImage::Format_RGB888);
    Videobildkomposition(ziel, rgb, projekt);
    EXPECT_EQ(ziel.format(), QImage::Format_RGB32);
    EXPECT_EQ(ziel.pixelColor(320, 20), Grau);
    // An empty frame empties the target too, instead of leaving the previous picture standing.
    Videobildkomposition(ziel, QImage(), projekt);
    EXPECT_TRUE(ziel.isNull());
}

TEST_F(Komposition, MausRueckmeldungJeNachKlickmodus) {
    // Without points the light green can come just from the mouse feedback or a reference line.
    projekt.Messpunkte.clear();
    // While setting the scaling, something is drawn once BezugX1 and BezugY1 hold a first point;
    // KeinWert marks them as unset. The origin modes need no such point, and in the other two
    // modes a set reference point must not bring up any green.
    struct Fall {
        Klickmodus modus;
        bool bezugGesetzt;
        bool hellgruen;
    } faelle[] = {
        {Klickmodus::Messen, true, false},
        {Klickmodus::KeinModus, true, false},
        {Klickmodus::UrsprungSetzen, false, true},
        {Klickmodus::UrsprungSchritt2, false, true},
        {Klickmodus::SkalierungSetzen, false, false},
        {Klickmodus::SkalierungSetzen, true, true},
        {Klickmodus::SkalierungSchritt1, true, true},
    };
    for (const auto& f : faelle) {
        projekt.Modus = f.modus;
        projekt.Einstellungen.BezugX1 = f.bezugGesetzt ? 50 : KeinWert;
        projekt.Einstellungen.BezugY1 = f.bezugGesetzt ? 400 : KeinWert;
        // Composes afresh for each case, because the feedback is painted straight into ziel and
        // green from the case before would remain.
        Videobildkomposition(ziel, einzelbild, projekt);
        ZeichneMausRueckmeldung(ziel, projekt, 400, 100);
        EXPECT_EQ(ZaehlePixel(ziel, Hellgruen) > 0, f.hellgruen) << int(f.modus);
    }
    // Die Achsenvorschau liegt im Ursprung an der Maus.
    projekt.Modus = Klickmodus::UrsprungSetzen;
    Videobildkomposition(ziel, einzelbild, projekt);
    ZeichneMausRueckmeldung(ziel, projekt, 400, 100);
    // Both points lie on lines through the mouse at (400, 100): one on its row, one in its column,
    // far from the crossing.
    EXPECT_EQ(ziel.pixelColor(10, 100), Hellgruen);
    EXPECT_EQ(ziel.pixelColor(400, 300), Hellgruen);
}

// Entzerrt: das Rechteck hellgrün, die x-Achse entlang seiner Seiten (schräg im Bild, wie die
// Kamera sie sieht), keine waagrechte Achse durch den Ursprung. Die Stellen kommen aus der
// Kamera, nicht aus der Entzerrung.
TEST(Ueberlagerungen, EntzerrtGitterUndAchsenEntlangDesRechtecks) {
    const Schraegkamera kamera(40, 10, 3.0, 500.0, 640.0, 480.0);
    const auto bild = [&](double X, double Y) { return kamera.Bildstelle(X, Y); };
    Projektdaten projekt;
    projekt.Einstellungen.UrsprungX = 320;
    projekt.Einstellungen.UrsprungY = 240;
    projekt.Einstellungen.Laengeneinheit = QStringLiteral("m");
    // The corners run from top left clockwise, with Y upwards. Their distances, 0.6 + 0.6 = 1.2
    // and 0.4 + 0.4 = 0.8, must match the lengths given to PerspektiveAus below.
    const std::array<QPointF, 4> ecken{bild(-0.6, 0.4), bild(0.6, 0.4), bild(0.6, -0.4),
                                       bild(-0.6, -0.4)};
    PerspektiveSchreiben(projekt.Zusatzdaten, PerspektiveAus(ecken, 1.2, 0.8, QSize(640, 480)));
    QImage ziel;
    Videobildkomposition(ziel, GrauesBild(), projekt);
    // Searches the 3 × 3 pixels around the spot, since toPoint rounds and the drawn line may lie
    // one pixel beside the computed place.
    const auto inDerNaehe = [&](QPoint stelle, const QColor& farbe) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ziel.pixelColor(stelle + QPoint(dx, dy)) == farbe)
                    return true;
        return false;
    };
    EXPECT_TRUE(inDerNaehe(bild(-0.3, -0.4).toPoint(), Hellgruen)) << "untere Seite";
    // Auf der x-Achse bei X = 0,3 m liegt das helle Band; waagrecht neben dem Ursprung nicht.
    const QPoint aufDerAchse = bild(0.3, 0).toPoint();
    EXPECT_TRUE(inDerNaehe(aufDerAchse, Weiss));
    // Same column as before, but in the row of the origin: an axis drawn without regard to the
    // perspective would be white here.
    EXPECT_FALSE(inDerNaehe({aufDerAchse.x(), 240}, Weiss));
}
