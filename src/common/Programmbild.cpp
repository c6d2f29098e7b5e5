/*
 * Paints the program picture in layers: gradient and grid, axes, trajectory with measuring points,
 * then the lettering. The order matters because later layers cover earlier ones. Each step sets
 * the pen, brush or font it needs and relies on none left by the step before; only antialiasing is
 * set once for them all.
 */
#include "common/Programmbild.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kinovark {

namespace {
constexpr int Breite = 505;
constexpr int Hoehe = 215;
const QColor Dunkelblau(69, 87, 135);

void ZeichneHintergrund(QPainter& maler) {
    QLinearGradient verlauf(0, 0, 0, Hoehe);
    verlauf.setColorAt(0, QColor(214, 226, 245));
    verlauf.setColorAt(1, Qt::white);
    maler.fillRect(0, 0, Breite, Hoehe, verlauf);
    maler.setPen(QPen(QColor(200, 210, 228), 1));
    // Starts at x = 30, and the rows below start at y = Hoehe - 25, so grid lines run exactly
    // through the origin used by ZeichneAchsen.
    for (int x = 30; x < Breite; x += 25)
        maler.drawLine(x, 0, x, Hoehe);
    for (int y = Hoehe - 25; y > 0; y -= 25)
        maler.drawLine(0, y, Breite, y);
}

void ZeichneAchsen(QPainter& maler) {
    maler.setPen(QPen(Dunkelblau, 2));
    maler.setBrush(Dunkelblau);
    const QPointF ursprung(30, Hoehe - 25);
    maler.drawLine(ursprung, QPointF(Breite - 12, ursprung.y()));
    maler.drawLine(ursprung, QPointF(ursprung.x(), 12));
    // The tip lies at x = 499 and the base at 491; the shaft ends at 493, hidden inside the head.
    maler.drawPolygon(
        QPolygonF({QPointF(Breite - 6, ursprung.y()), QPointF(Breite - 14, ursprung.y() - 5),
                   QPointF(Breite - 14, ursprung.y() + 5)}));
    maler.drawPolygon(QPolygonF(
        {QPointF(ursprung.x(), 6), QPointF(ursprung.x() - 5, 14), QPointF(ursprung.x() + 5, 14)}));
}

// Ein schräger Wurf: gleiche Zeitschritte, also gleiche Abstände in x und eine Parabel in y.
void ZeichneWurf(QPainter& maler) {
    const int punkte = 15;
    QPainterPath bahn;
    for (int i = 0; i < punkte; ++i) {
        const double s = static_cast<double>(i) / (punkte - 1);
        // s runs from 0 to 1, so x goes from 250 to 485. y is 185 - 450 * s * (1 - s): 185 at both
        // ends and 72.5 at the top, where s = 0.5.
        const QPointF p(250 + 235 * s, Hoehe - 30 - 600 * s * (1 - s) * 0.75);
        if (i == 0)
            bahn.moveTo(p);
        else
            bahn.lineTo(p);
    }
    maler.setPen(QPen(QColor(242, 193, 119), 2, Qt::DashLine));
    maler.setBrush(Qt::NoBrush);
    maler.drawPath(bahn);
    maler.setPen(QPen(Qt::black, 1));
    maler.setBrush(Qt::white);
    // The path doubles as the point list: moveTo and each lineTo add one element, so there is one
    // circle per computed point.
    for (int i = 0; i < bahn.elementCount(); ++i)
        maler.drawEllipse(QPointF(bahn.elementAt(i)), 5, 5);
    // Index 15 / 2 + 2 = 9, a point just past the top at about (401, 82), not the end of the path.
    const QPointF letzter = bahn.elementAt(punkte / 2 + 2);
    maler.setPen(QPen(QColor(0, 200, 0), 4));
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(letzter, 11, 11);
}

void ZeichneName(QPainter& maler) {
    QFont name(QStringLiteral("Segoe UI"));
    // Sizes in pixels keep the lettering in proportion to the fixed picture whatever the
    // resolution setting.
    name.setPixelSize(52);
    name.setBold(true);
    maler.setFont(name);
    maler.setPen(Dunkelblau);
    maler.drawText(QRect(48, 28, 300, 64), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Kinovark"));
    QFont zeile(QStringLiteral("Segoe UI"));
    zeile.setPixelSize(16);
    maler.setFont(zeile);
    maler.setPen(QColor(60, 60, 60));
    maler.drawText(QRect(50, 92, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Bewegungen aus Videos messen"));
}
} // namespace

QImage ZeichneProgrammbild() {
    QImage bild(Breite, Hoehe, QImage::Format_ARGB32_Premultiplied);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // Covers every pixel, which the new image needs because its memory starts uninitialised.
    ZeichneHintergrund(maler);
    ZeichneAchsen(maler);
    ZeichneWurf(maler);
    ZeichneName(maler);
    return bild;
}

} // namespace kinovark
