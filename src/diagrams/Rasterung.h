#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

namespace kinovark {

// Ein leeres Diagrammbild: 32 Bit je Pixel mit Deckkraft, deckend weiß gefüllt.
QImage NeuesDiagrammbild(QSize groesse);

// Die Pixel eines Bildes im Format ARGB32_Premultiplied, zum unmittelbaren Malen einzelner
// Punkte und Linien. Tausende Punktmarken und die Kurve Pixel für Pixel über QPainter zu
// malen wäre um ein Vielfaches langsamer. Alles außerhalb des Bildes wird übergangen.
struct Pixelfeld {
    explicit Pixelfeld(QImage& bild);
    uint32_t* bits;
    int breite, hoehe;
    qsizetype proZeile; // Pixel je Bildzeile
};

// Eine Farbe mit Deckkraft, wie sie über die Pixel gemischt wird.
struct Mischfarbe {
    explicit Mischfarbe(const QColor& farbe);
    int r, g, b, a;
};

// Mischt die Farbe mit ihrer Deckkraft mal gewicht / 256 über das Pixel (x, y).
void Mische(Pixelfeld& feld, int x, int y, const Mischfarbe& farbe, int gewicht = 256);
// Mischt ein vormultipliziertes Pixel über das Pixel (x, y).
void MischeVormultipliziert(Pixelfeld& feld, int x, int y, uint32_t quelle);
// Schreibt ein vormultipliziertes Pixel unverändert, Deckkraft eingeschlossen.
void Setze(Pixelfeld& feld, int x, int y, uint32_t pixel);

// Gemischte Linie von (x1, y1) nach (x2, y2) ohne ihr letztes Pixel, kantengeglättet: jeder
// Schritt entlang der Hauptrichtung verteilt seine Deckung auf die zwei Nachbarpixel quer dazu.
void LinieGeglaettet(Pixelfeld& feld, int x1, int y1, int x2, int y2, const Mischfarbe& farbe);

} // namespace kinovark
