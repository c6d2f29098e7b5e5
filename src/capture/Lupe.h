#pragma once

#include <QImage>
#include <QPoint>

namespace kinovark {

inline constexpr int LupenBreite = 160;
inline constexpr int LupenHoehe = 160;

// Malt die Lupe für die Maus bei (x, y) in Bildpixeln: ein rundes Glas, das das 80 × 80 große
// Quadrat um die Maus ohne Glättung auf 161/80 vergrößert zeigt, mit Zielring und Rand.
// Außerhalb des Kreises ist die Lupe durchsichtig, jenseits des Bildrandes zeigt sie Weiß.
// `lupe` wird nur beim ersten Mal angelegt (160 × 160, ARGB32 vormultipliziert).
void ZeichneLupe(QImage& lupe, const QImage& bild, int x, int y);

// Linke obere Ecke der Lupe in der Videofläche: waagrecht mittig über der Maus, ihr unterer
// Rand 10 Pixel über ihr. `bildEcke` ist die Lage des Videobildes in der Fläche.
QPoint LupenPosition(int x, int y, QPoint bildEcke);

} // namespace kinovark
