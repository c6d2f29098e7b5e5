#pragma once

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QSize>
#include <cstdint>

namespace kinovark::wurfszene {

// Ein schräg geworfener Ball vor einer Wand, darunter ein Maßstab von 1 m Länge. Der Ball
// liegt bis zum Abwurf am Abwurfpunkt, fliegt auf einer Wurfparabel und bleibt liegen, wo er
// wieder auf Abwurfhöhe ankommt.
inline constexpr QSize Groesse{640, 400};
inline constexpr int BilderProSekunde = 25;
inline constexpr int Bilder = 40;
inline constexpr int32_t Abwurfzeit = 200; // ms
inline constexpr double PixelProMeter = 300.0;
inline constexpr double Vx = 2.4, Vy = 3.4; // m/s
inline constexpr double G = 9.81;           // m/s²
inline constexpr QPointF Abwurfpunkt{60.0, 330.0};

// Zeit des Bildes `nummer` in ms.
int32_t Bildzeit(int nummer);
// Ob der Ball zur Zeit `ms` in der Luft ist.
bool Fliegt(int32_t ms);
// Die Mitte des Balls im Bild zur Zeit `ms`.
QPointF Ballmitte(int32_t ms);
// Die Oberkante des Maßstabs von 0 bis 1 m, in Bildpunkten.
QLineF Massstab();
QImage Zeichne(int32_t ms);

} // namespace kinovark::wurfszene
