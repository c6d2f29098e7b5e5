/*
 * Writes and blends single pixels directly in the memory of a 32-bit premultiplied image and
 * builds smooth lines from them. For each step a line passes two neighbouring pixels with their
 * weights to Mische, which turns weight and alpha into a premultiplied colour;
 * MischeVormultipliziert then checks the bounds and blends. Pixelfeld keeps only a raw pointer, so
 * the image must outlive it and keep its buffer while it is in use.
 */
#include "diagrams/Rasterung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kinovark {

QImage NeuesDiagrammbild(QSize groesse) {
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(QColor(255, 255, 255, 255));
    return bild;
}

// bits() detaches a shared image, so other copies stay unchanged. The stride is divided by 4
// because a pixel takes four bytes.
Pixelfeld::Pixelfeld(QImage& bild)
    : bits(reinterpret_cast<uint32_t*>(bild.bits())), breite(bild.width()), hoehe(bild.height()),
      proZeile(bild.bytesPerLine() / 4) {}

Mischfarbe::Mischfarbe(const QColor& farbe)
    : r(farbe.red()), g(farbe.green()), b(farbe.blue()), a(farbe.alpha()) {}

namespace {

bool Innerhalb(const Pixelfeld& feld, int x, int y) {
    return x >= 0 && y >= 0 && x < feld.breite && y < feld.hoehe;
}

// Die Farbe mit der Deckkraft `deckung` (0 … 255), vormultipliziert und gepackt.
uint32_t Vormultipliziert(const Mischfarbe& farbe, int deckung) {
    const auto kanal = [deckung](int wert) {
        return static_cast<uint32_t>((wert * deckung + 127) / 255);
    };
    return static_cast<uint32_t>(deckung) << 24 | kanal(farbe.r) << 16 | kanal(farbe.g) << 8 |
           kanal(farbe.b);
}

// Ganzzahlige Teilung, zur kleineren Zahl hin abgerundet (auch für negative Zähler).
int64_t AbgerundetGeteilt(int64_t zaehler, int64_t nenner) {
    const int64_t q = zaehler / nenner;
    // C++ division truncates toward zero: -3 / 2 gives -1, which is corrected to -2 here.
    return (zaehler % nenner != 0 && (zaehler < 0) != (nenner < 0)) ? q - 1 : q;
}

} // namespace

void Mische(Pixelfeld& feld, int x, int y, const Mischfarbe& farbe, int gewicht) {
    // Weight 256 leaves the alpha as it is; alpha 160 with weight 128 gives 80.
    const int deckung = (farbe.a * gewicht + 128) >> 8;
    if (deckung > 0) {
        MischeVormultipliziert(feld, x, y, Vormultipliziert(farbe, deckung));
    }
}

// Quelle über Ziel: Ziel · (255 - Deckung der Quelle) / 255 + Quelle, je Kanal.
void MischeVormultipliziert(Pixelfeld& feld, int x, int y, uint32_t quelle) {
    if (!Innerhalb(feld, x, y)) {
        return;
    }
    uint32_t& pixel = feld.bits[y * feld.proZeile + x];
    const uint32_t rest = 255 - (quelle >> 24);
    uint32_t ergebnis = 0;
    for (int schiebung = 0; schiebung < 32; schiebung += 8) {
        const uint32_t ziel = (pixel >> schiebung) & 0xff;
        // No channel of the source may exceed its alpha, otherwise the sum passes 255 and carries
        // into the next channel. With alpha 100 a target of 255 keeps 155, which leaves room for
        // exactly 100.
        ergebnis |= ((ziel * rest + 127) / 255 + ((quelle >> schiebung) & 0xff)) << schiebung;
    }
    pixel = ergebnis;
}

void Setze(Pixelfeld& feld, int x, int y, uint32_t pixel) {
    if (Innerhalb(feld, x, y)) {
        feld.bits[y * feld.proZeile + x] = pixel;
    }
}

void LinieGeglaettet(Pixelfeld& feld, int x1, int y1, int x2, int y2, const Mischfarbe& farbe) {
    const bool waagerecht = std::abs(int64_t{x2} - x1) >= std::abs(int64_t{y2} - y1);
    const int64_t start = waagerecht ? x1 : y1;
    const int64_t laenge = (waagerecht ? int64_t{x2} : int64_t{y2}) - start;
    const int64_t quer = waagerecht ? int64_t{y2} - y1 : int64_t{x2} - x1;
    const int64_t schritte = std::abs(laenge);
    const int richtung = laenge >= 0 ? 1 : -1;
    // Nur die Schritte, deren Hauptkoordinate im Bild liegt: eine Linie weit hinaus kostet
    // so nicht mehr als eine über das ganze Bild.
    const int64_t groesse = waagerecht ? feld.breite : feld.hoehe;
    // From x = -5 over 20 steps to the right in an image 10 wide, ende is 15 and anfang 5, so h
    // runs from 0 to 9. A line of length zero gets an empty range, and the division by schritte
    // below is never reached.
    const int64_t ende =
        std::clamp<int64_t>(richtung > 0 ? groesse - start : start + 1, 0, schritte);
    const int64_t anfang =
        std::clamp<int64_t>(richtung > 0 ? -start : start - groesse + 1, 0, ende);
    for (int64_t k = anfang; k < ende; ++k) {
        // Lage quer zur Hauptrichtung in 1/256 Pixel, zur nächsten Stufe gerundet.
        const int64_t lage = AbgerundetGeteilt(quer * k * 512 + schritte, 2 * schritte);
        // From (0, 0) to (4, 1), step k = 1 gives lage 64: the upper pixel gets weight 192, the
        // lower one 64.
        const int64_t ganz = AbgerundetGeteilt(lage, 256);
        const int anteil = static_cast<int>(lage - ganz * 256);
        const int h = static_cast<int>(start + richtung * k);
        const int q = static_cast<int>((waagerecht ? y1 : x1) + ganz);
        if (waagerecht) {
            Mische(feld, h, q, farbe, 256 - anteil);
            Mische(feld, h, q + 1, farbe, anteil);
        } else {
            Mische(feld, q, h, farbe, 256 - anteil);
            Mische(feld, q + 1, h, farbe, anteil);
        }
    }
}

} // namespace kinovark
