/*
 * Paints button icons at run time on a transparent square pixmap. Schaltflaechenbild prepares the
 * painter with a filled brush and no outline, then hands it to one drawing helper per kind of
 * picture; helpers that need strokes or text set their own pen. Coordinates are fractions of the
 * edge length g, so the shapes scale with the requested size.
 */
#include "common/Schaltflaechenbilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kinovark {
namespace {

const QColor Bildfarbe(69, 87, 135);

// Ein Dreieck mit der Spitze nach rechts (oder links) in der Box.
QPolygonF Dreieck(const QRectF& box, bool nachRechts) {
    if (nachRechts)
        return QPolygonF({box.topLeft(), QPointF(box.right(), box.center().y()), box.bottomLeft()});
    return QPolygonF({box.topRight(), QPointF(box.left(), box.center().y()), box.bottomRight()});
}

void ZeichneMenue(QPainter& maler, qreal g) {
    // With g = 100 the bars start at 27, 47 and 67 and are 10 high, which leaves gaps of 10.
    for (int i = 0; i < 3; ++i)
        maler.drawRoundedRect(QRectF(g * 0.2, g * (0.27 + 0.2 * i), g * 0.6, g * 0.1), 1.5, 1.5);
}

// Wiedergabe-Zeichen: Balken und Dreiecke in einem Feld der halben Bildgröße.
void ZeichneWiedergabe(QPainter& maler, Bildart art, qreal g) {
    const QRectF feld(g * 0.3, g * 0.3, g * 0.4, g * 0.4);
    const qreal balken = g * 0.08;
    const QRectF links(feld.left(), feld.top(), balken, feld.height());
    const QRectF rechts(feld.right() - balken, feld.top(), balken, feld.height());
    // The triangle gives up one and a half bar widths: with g = 100 the bar covers 30 to 38 and
    // the triangle starts at 42, leaving a gap of 4.
    const QRectF ohneLinks = feld.adjusted(balken * 1.5, 0, 0, 0);
    const QRectF ohneRechts = feld.adjusted(0, 0, -balken * 1.5, 0);
    switch (art) {
    case Bildart::Anfang:
        maler.drawRect(links);
        maler.drawPolygon(Dreieck(ohneLinks, false));
        break;
    case Bildart::Zurueck:
        maler.drawPolygon(Dreieck(ohneRechts, false));
        maler.drawRect(rechts);
        break;
    case Bildart::Abspielen:
        // A triangle has its weight near the flat side, so it is moved right by 0.05 g to look
        // centred; with g = 100 it spans 35 to 75.
        maler.drawPolygon(Dreieck(feld.adjusted(g * 0.05, 0, g * 0.05, 0), true));
        break;
    case Bildart::Pause:
        maler.drawRect(QRectF(feld.left() + g * 0.04, feld.top(), g * 0.11, feld.height()));
        maler.drawRect(QRectF(feld.right() - g * 0.15, feld.top(), g * 0.11, feld.height()));
        break;
    case Bildart::Vor:
        maler.drawRect(links);
        maler.drawPolygon(Dreieck(ohneLinks, true));
        break;
    // Only Ende arrives here, because Schaltflaechenbild sends the remaining kinds to other
    // helpers.
    default:
        maler.drawPolygon(Dreieck(ohneRechts, true));
        maler.drawRect(rechts);
        break;
    }
}

void ZeichneLupe(QPainter& maler, bool plus, qreal g) {
    // The caller's filled brush would paint the glass solid in the same colour as the plus or
    // minus and hide the sign.
    maler.setBrush(Qt::NoBrush);
    maler.setPen(QPen(Bildfarbe, g * 0.08, Qt::SolidLine, Qt::RoundCap));
    const QRectF glas(g * 0.18, g * 0.18, g * 0.46, g * 0.46);
    maler.drawEllipse(glas);
    maler.drawLine(QPointF(g * 0.6, g * 0.6), QPointF(g * 0.82, g * 0.82));
    const QPointF mitte = glas.center();
    maler.drawLine(mitte - QPointF(g * 0.11, 0), mitte + QPointF(g * 0.11, 0));
    if (plus)
        maler.drawLine(mitte - QPointF(0, g * 0.11), mitte + QPointF(0, g * 0.11));
}

void ZeichneLoeschen(QPainter& maler, qreal g) {
    // The caller has set Qt::NoPen, under which lines would stay invisible.
    maler.setPen(QPen(QColor(180, 40, 40), g * 0.1, Qt::SolidLine, Qt::RoundCap));
    maler.drawLine(QPointF(g * 0.3, g * 0.3), QPointF(g * 0.7, g * 0.7));
    maler.drawLine(QPointF(g * 0.7, g * 0.3), QPointF(g * 0.3, g * 0.7));
}

void ZeichneNullZeit(QPainter& maler, qreal g) {
    QFont schrift(QStringLiteral("Segoe UI"));
    // A size in pixels ties the text to the picture, not to the screen resolution; the fraction is
    // cut off, so 24 gives 8.
    schrift.setPixelSize(static_cast<int>(g * 0.36));
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.setPen(Bildfarbe);
    maler.drawText(QRectF(0, 0, g, g), Qt::AlignCenter, QStringLiteral("t=0"));
}

} // namespace

QIcon Schaltflaechenbild(Bildart art, int groesse) {
    QPixmap bild(groesse, groesse);
    // A new pixmap has undefined content, so it must be cleared before painting.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Bildfarbe);
    const qreal g = groesse;
    switch (art) {
    case Bildart::Menue:
        ZeichneMenue(maler, g);
        break;
    case Bildart::NullZeit:
        ZeichneNullZeit(maler, g);
        break;
    case Bildart::Loeschen:
        ZeichneLoeschen(maler, g);
        break;
    case Bildart::Vergroessern:
    case Bildart::Verkleinern:
        ZeichneLupe(maler, art == Bildart::Vergroessern, g);
        break;
    default:
        ZeichneWiedergabe(maler, art, g);
        break;
    }
    return QIcon(bild);
}

} // namespace kinovark
