#pragma once

#include "diagrams/Rasterung.h"

#include <QColor>
#include <QImage>
#include <cstdint>
#include <vector>

namespace kinovark {

// Umriss und Inneres einer Ellipse um den Ursprung, einmal berechnet und beliebig oft
// gestempelt: alle Punktmarken eines Diagramms haben dieselbe Form.
struct Ellipsenform {
    struct Randpunkt {
        int x256, y256; // Lage in 1/256 Pixel
    };
    struct Spanne {
        int y, von, bis; // Pixel von … bis - 1 der Zeile y
    };
    int a = 0, b = 0; // Halbachsen
    std::vector<Randpunkt> rand;
    std::vector<Spanne> inneres;
};

// Form mit den Halbachsen a und b. Der Umriss wird in zwei Bereichen abgetastet: zeilenweise,
// solange er steiler als 45° ist, danach spaltenweise; das Innere liegt ein Pixel innerhalb.
Ellipsenform BerechneEllipsenform(int a, int b);

// Stempelt die Form um (cx, cy): zuerst das Innere, unverändert geschrieben, dann den Umriss,
// gemischt. Kantengeglättet verteilt jeder Umrisspunkt seine Deckung nach Überlappung auf
// die 2 × 2 Pixel um seine genaue Lage, sonst fällt er ganz in das nächste Pixel.
void StempleEllipse(Pixelfeld& feld, int cx, int cy, const Ellipsenform& form, bool geglaettet,
                    bool gefuellt, const Mischfarbe& umriss, const Mischfarbe& fuellung);

// Die Ellipse im Rechteck (links, oben, rechts, unten): Mitte und Halbachsen ganzzahlig halbiert.
void ZeichneEllipse(QImage& bild, int links, int oben, int rechts, int unten, bool geglaettet,
                    bool gefuellt, const QColor& umriss, const QColor& fuellung);

} // namespace kinovark
