/*
 * Paints tracking marks straight into the caller's image in a fixed order: points, search window,
 * template box. Where marks overlap, the later one covers the earlier.
 */
#include "capture/Verfolgungsbild.h"

#include <QPainter>

namespace kinovark {

void ZeichneVerfolgung(QImage& bild, const std::vector<QPointF>& punkte, const QRect& vorlagenfeld,
                       const QRect& suchfeld) {
    QPainter maler(&bild);
    maler.setBrush(Qt::white);
    maler.setPen(QPen(Qt::black, 1));
    for (const QPointF& punkt : punkte) {
        maler.drawEllipse(punkt, 3.0, 3.0);
    }
    // Without this the rectangles would be filled white and hide the picture inside them.
    maler.setBrush(Qt::NoBrush);
    // Rechtecke umranden ihre Pixel: der Rand liegt auf den äußersten Pixeln des Feldes.
    if (!suchfeld.isEmpty()) {
        maler.setPen(QPen(QColor(255, 255, 0), 1));
        maler.drawRect(suchfeld.adjusted(0, 0, -1, -1));
    }
    if (!vorlagenfeld.isEmpty()) {
        maler.setPen(QPen(QColor(0, 255, 0), 1));
        maler.drawRect(vorlagenfeld.adjusted(0, 0, -1, -1));
    }
}

} // namespace kinovark
