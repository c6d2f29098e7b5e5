#pragma once

#include <QImage>

namespace kinovark {

// Ein 1080p-Einzelbild mit einem Muster, das sich in jedem Pixel ändert: der Hintergrund, auf
// dem Messungen die Überlagerungen des Videobildes zeichnen.
inline QImage Testmusterbild() {
    QImage bild(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            zeile[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return bild;
}

} // namespace kinovark
