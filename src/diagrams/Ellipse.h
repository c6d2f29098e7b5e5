#pragma once

#include "diagrams/Rasterung.h"

#include <QColor>
#include <QImage>
#include <cstdint>
#include <vector>

namespace kinovark {

// Die fertigen Pixel einer Ellipse um (0, 0) in ihren Farben, einmal berechnet und beliebig oft
// gestempelt: alle Punktmarken eines Diagramms sind gleich, und so kostet jede nur ein Schreiben
// oder ein Mischen je Pixel.
struct Ellipsenstempel {
    struct Pixel {
        int dx, dy;
        uint32_t farbe; // vormultipliziert
    };
    int a = 0, b = 0;            // Halbachsen
    std::vector<Pixel> gesetzt;  // das Innere samt dem darüber gemischten Umriss, wie es ist
    std::vector<Pixel> gemischt; // der Umriss außerhalb des Inneren, über das Bild gemischt
};

// Die Ellipse mit den Halbachsen a und b. Ihr Umriss wird in zwei Bereichen abgetastet:
// zeilenweise, solange er steiler als 45° ist, danach spaltenweise. Kantengeglättet verteilt jeder
// Umrisspunkt seine Deckung nach Überlappung auf die 2 × 2 Pixel um seine genaue Lage, sonst
// fällt er ganz in das nächste Pixel. Gefüllt wird ein Pixel innerhalb des Umrisses, in der
// Füllfarbe samt Deckkraft geschrieben; der Umriss wird darüber gemischt.
Ellipsenstempel BerechneEllipsenstempel(int a, int b, bool geglaettet, bool gefuellt,
                                        const QColor& umriss, const QColor& fuellung);

void Stemple(Pixelfeld& feld, int cx, int cy, const Ellipsenstempel& stempel);

// Die Ellipse im Rechteck (links, oben, rechts, unten): Mitte und Halbachsen ganzzahlig halbiert.
void ZeichneEllipse(QImage& bild, int links, int oben, int rechts, int unten, bool geglaettet,
                    bool gefuellt, const QColor& umriss, const QColor& fuellung);

} // namespace kinovark
