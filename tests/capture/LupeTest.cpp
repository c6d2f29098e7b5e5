/*
 * Draws the magnifier over a test image whose colours encode their own coordinates, then reads
 * back where the pixels came from. Covered are the doubled scale, the rings and transparent
 * corners, the reuse of the buffer and the placement relative to the mouse.
 */
#include "capture/Lupe.h"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Jedes Pixel trägt seine Lage in Rot und Grün, so verrät die Lupe, woher sie jedes Pixel nahm.
QImage Verlauf() {
    // With 256 pixels a side, each coordinate fits unscaled into a colour channel.
    QImage bild(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            bild.setPixel(x, y, qRgb(x, y, 100));
    return bild;
}

bool ImGlas(int u, int v, int abstand) {
    const double dx = u - 80.0, dy = v - 80.0;
    const double r = std::hypot(dx, dy);
    // Leaves out the rim and a band from 8.5 to 12.5 around the centre, where the target ring
    // covers the image.
    return r < 80.0 - abstand && std::abs(r - 10.5) > 2.0;
}

} // namespace

TEST(Lupe, VergroessertOhneGlaettungAufDasDoppelte) {
    const QImage bild = Verlauf();
    QImage lupe;
    ZeichneLupe(lupe, bild, 120, 130);
    ASSERT_EQ(lupe.size(), QSize(160, 160));
    EXPECT_EQ(lupe.format(), QImage::Format_ARGB32_Premultiplied);
    for (int v = 0; v < 160; ++v)
        for (int u = 0; u < 160; ++u) {
            if (!ImGlas(u, v, 6))
                continue;
            const QRgb p = lupe.pixel(u, v);
            ASSERT_EQ(qBlue(p), 100) << u << "," << v; // keine Mischfarbe
            ASSERT_EQ(qAlpha(p), 255);
            const double erwartetX = 120 - 40 + u * 80.0 / 161.0;
            const double erwartetY = 130 - 40 + v * 80.0 / 161.0;
            ASSERT_LE(std::abs(qRed(p) - erwartetX), 1.0) << u << "," << v;
            ASSERT_LE(std::abs(qGreen(p) - erwartetY), 1.0) << u << "," << v;
        }
    // Die Mitte der Lupe zeigt das Pixel unter der Maus.
    EXPECT_EQ(qRed(lupe.pixel(81, 84)), 120);
}

TEST(Lupe, AussenDurchsichtigJenseitsDesBildesWeissMitRingen) {
    const QImage bild = Verlauf();
    QImage lupe;
    ZeichneLupe(lupe, bild, 0, 0);
    for (QPoint ecke : {QPoint(0, 0), QPoint(159, 0), QPoint(0, 159), QPoint(159, 159)})
        EXPECT_EQ(qAlpha(lupe.pixel(ecke)), 0) << ecke.x() << "," << ecke.y();
    // Glass pixel 40 maps to about -40 + 19.9 = -20, outside the image; pixel 120 maps to about
    // 19.6, inside it.
    EXPECT_EQ(lupe.pixel(40, 40), qRgb(255, 255, 255)); // links oberhalb des Bildes
    EXPECT_EQ(qBlue(lupe.pixel(120, 120)), 100);        // im Bild
    // Zielring schwarz mit weißem Saum, Rand außen weiß, innen schwarz.
    EXPECT_EQ(lupe.pixel(80, 70), qRgb(0, 0, 0));
    EXPECT_EQ(lupe.pixel(80, 69), qRgb(255, 255, 255));
    EXPECT_EQ(lupe.pixel(80, 1), qRgb(255, 255, 255));
    EXPECT_EQ(lupe.pixel(80, 3), qRgb(0, 0, 0));
}

TEST(Lupe, NutztDasLupenbildWieder) {
    const QImage bild = Verlauf();
    QImage lupe;
    ZeichneLupe(lupe, bild, 10, 10);
    // constBits gives the address without detaching, so an equal pointer afterwards means the
    // buffer was kept.
    const uchar* speicher = lupe.constBits();
    ZeichneLupe(lupe, bild, 200, 200);
    EXPECT_EQ(lupe.constBits(), speicher);
}

TEST(LupenPosition, MittigUeberDerMausZehnPixelDarueber) {
    // x is 207 + 100 - 80 = 227, half the glass to the left; y is 141 + 200 - 160 - 10 = 171.
    EXPECT_EQ(LupenPosition(100, 200, QPoint(207, 141)), QPoint(227, 171));
    EXPECT_EQ(LupenPosition(0, 5, QPoint(-600, -300)), QPoint(-680, -465));
}
