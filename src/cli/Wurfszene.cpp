/*
 * Computes and paints one frame of a simulated throw for a given time in ms. Ballmitte turns the
 * time into a pixel position, Massstab gives the ruler's line, and Zeichne layers background,
 * ruler and ball. Picture and returned values rest on the same constants, so they agree.
 */
#include "cli/Wurfszene.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace kinovark::wurfszene {

namespace {
constexpr double Ballradius = 9.0;
// Solves Vy * t - G / 2 * t² = 0 for t > 0: 6.8 / 9.81 is about 0.693 s, so the flight ends near
// 893 ms.
constexpr double Flugdauer = 2.0 * Vy / G; // s, bis der Ball wieder auf Abwurfhöhe ist

void ZeichneHintergrund(QPainter& maler) {
    QLinearGradient wand(0, 0, 0, Groesse.height());
    wand.setColorAt(0.0, QColor(205, 222, 236));
    wand.setColorAt(1.0, QColor(236, 240, 244));
    maler.fillRect(QRect(QPoint(0, 0), Groesse), wand);
    const double boden = Abwurfpunkt.y() + Ballradius;
    maler.fillRect(QRectF(0, boden, Groesse.width(), Groesse.height() - boden),
                   QColor(150, 140, 125));
}

void ZeichneMassstab(QPainter& maler) {
    const QLineF kante = Massstab();
    const QRectF leiste(kante.p1() - QPointF(8, 0), QSizeF(kante.length() + 16, 24));
    maler.setPen(QPen(Qt::black, 1));
    maler.setBrush(QColor(250, 215, 60));
    maler.drawRect(leiste);
    // Ohne Beschriftung: kinovark-cli läuft ohne Schriften. Lange Striche bei 0, 50 und 100 cm.
    for (int zentimeter = 0; zentimeter <= 100; zentimeter += 5) {
        const double x = kante.x1() + zentimeter * PixelProMeter / 100.0;
        const double laenge = zentimeter % 50 == 0 ? 20.0 : zentimeter % 10 == 0 ? 10.0 : 5.0;
        maler.drawLine(QPointF(x, kante.y1()), QPointF(x, kante.y1() + laenge));
    }
}

void ZeichneBall(QPainter& maler, QPointF mitte) {
    QRadialGradient licht(mitte - QPointF(3, 3), Ballradius * 1.4);
    licht.setColorAt(0.0, QColor(255, 190, 120));
    licht.setColorAt(1.0, QColor(215, 70, 20));
    maler.setPen(Qt::NoPen);
    maler.setBrush(licht);
    maler.drawEllipse(mitte, Ballradius, Ballradius);
}
} // namespace

int32_t Bildzeit(int nummer) {
    // Multiplying first keeps the integer division exact at 25 frames per second: frame 3 gives
    // 3000 / 25 = 120 ms.
    return nummer * 1000 / BilderProSekunde;
}

bool Fliegt(int32_t ms) {
    const double t = (ms - Abwurfzeit) / 1000.0;
    return t >= 0.0 && t <= Flugdauer;
}

QPointF Ballmitte(int32_t ms) {
    // Clamping holds the ball at its start before the throw and, afterwards, at the landing point
    // about 499 pixels further right.
    const double t = std::clamp((ms - Abwurfzeit) / 1000.0, 0.0, Flugdauer);
    const double x = Vx * t;
    const double y = Vy * t - G / 2.0 * t * t;
    // y counts upwards in metres but image rows count downwards, hence the minus.
    return Abwurfpunkt + QPointF(x, -y) * PixelProMeter;
}

QLineF Massstab() {
    const QPointF anfang(Abwurfpunkt.x(), Groesse.height() - 40.0);
    return {anfang, anfang + QPointF(PixelProMeter, 0.0)};
}

QImage Zeichne(int32_t ms) {
    QImage bild(Groesse, QImage::Format_RGB32);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // Has to come first: it fills the whole image, whose pixels start uninitialised.
    ZeichneHintergrund(maler);
    ZeichneMassstab(maler);
    ZeichneBall(maler, Ballmitte(ms));
    return bild;
}

} // namespace kinovark::wurfszene
