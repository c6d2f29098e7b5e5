#pragma once

#include "model/Projektdaten.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace kinovark {

// Ein Projekt, dessen Punkte die Orte (x, y) haben; die Diagramme der Tests tragen y über x auf.
inline Projektdaten PunkteBei(const std::vector<std::pair<float, float>>& orte) {
    Projektdaten projekt;
    for (const auto& [x, y] : orte) {
        TMesspunkt punkt;
        punkt.Nr = static_cast<int32_t>(projekt.Messpunkte.size()) + 1;
        punkt.x = x;
        punkt.y = y;
        projekt.Messpunkte.push_back(punkt);
    }
    return projekt;
}

// Vergleicht ein Pixel (ohne Vormultiplikation) mit einer Farbe, je Kanal auf `toleranz` genau.
inline ::testing::AssertionResult PixelIst(const QImage& bild, int x, int y, const QColor& soll,
                                           int toleranz = 2) {
    const QColor ist = bild.pixelColor(x, y);
    const int abweichung =
        std::max({std::abs(ist.red() - soll.red()), std::abs(ist.green() - soll.green()),
                  std::abs(ist.blue() - soll.blue()), std::abs(ist.alpha() - soll.alpha())});
    if (abweichung <= toleranz) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "Pixel (" << x << ", " << y << ") ist (" << ist.red() << ", " << ist.green() << ", "
           << ist.blue() << ", " << ist.alpha() << "), erwartet (" << soll.red() << ", "
           << soll.green() << ", " << soll.blue() << ", " << soll.alpha() << ")";
}

inline const QColor kWeiss(255, 255, 255);
inline const QColor kSchwarz(0, 0, 0);
inline const QColor kRot(255, 0, 0);
inline const QColor kPunktgrau(64, 63, 80);

} // namespace kinovark
