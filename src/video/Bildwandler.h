#pragma once

#include "video/FfmpegBesitz.h"
#include "video/Rohbild.h"

#include <QImage>

namespace kinovark {

// Wandelt das gezeigte Bild aus seinem eigenen Pixelformat in RGB (QImage::Format_RGB32) und
// stellt es aufrecht. Die üblichen 8-Bit-YUV-Formate wandelt libyuv, alle anderen swscale auf
// seinem einfachen Weg ohne genaue Rundung: der ist zwanzigmal schneller als der genaue, und der
// Unterschied liegt unter einer Helligkeitsstufe.
class Bildwandler {
public:
    // Schreibt in `ziel`, dessen Puffer wiederverwendet wird, wenn Größe und Format passen.
    void Wandle(const Rohbild& bild, int drehung, QImage& ziel);

private:
    void Einrichten(const Rohbild& bild);

    SwsKontext kontext_;
    int format_ = -1, breite_ = 0, hoehe_ = 0, farbraum_ = -1, farbbereich_ = -1;
    QImage quer_; // das ungedrehte Bild, wenn eine Drehung folgt
};

// Dreht `quelle` um `drehung` Grad im Uhrzeigersinn (90, 180, 270) nach `ziel`.
void Drehe(const QImage& quelle, int drehung, QImage& ziel);

} // namespace kinovark
