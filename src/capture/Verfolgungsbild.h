#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <vector>

namespace kinovark {

// Zeichnet auf das Videobild, was eine laufende Verfolgung zeigt: die bisher gefundenen Punkte
// als kleine Kreise, das Suchfenster gelb und den Kasten der Vorlage grün. Leere Rechtecke
// werden nicht gezeichnet.
void ZeichneVerfolgung(QImage& bild, const std::vector<QPointF>& punkte, const QRect& vorlagenfeld,
                       const QRect& suchfeld);

} // namespace kinovark
