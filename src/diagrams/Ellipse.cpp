#include "diagrams/Ellipse.h"

#include <cmath>

namespace kinovark {

namespace {

// Ein Raster um die Ellipse, ein Pixel Rand auf jeder Seite; (0, 0) ist die Mitte.
struct Raster {
    Raster(int a, int b)
        : a(a), b(b), durchlass((2 * a + 3) * (2 * b + 3), 1.0), innen(durchlass.size(), false) {}
    size_t Index(int dx, int dy) const {
        return static_cast<size_t>((dy + b + 1) * (2 * a + 3) + dx + a + 1);
    }
    int a, b;
    std::vector<double> durchlass; // wie viel vom Bild durch den Umriss scheint
    std::vector<bool> innen;
};

// Ein Umrisspunkt bei (x, y) in 1/256 Pixel mit der Deckkraft `deckung` (0 … 1).
void Randpunkt(Raster& r, int x256, int y256, bool geglaettet, double deckung) {
    const auto decke = [&](int dx, int dy, double anteil) {
        r.durchlass[r.Index(dx, dy)] *= 1.0 - deckung * anteil;
    };
    if (!geglaettet) {
        decke((x256 + 128) >> 8, (y256 + 128) >> 8, 1.0);
        return;
    }
    // >> rundet auch negative Lagen ab; der Rest ist der Anteil am rechten bzw. unteren Pixel.
    const int px = x256 >> 8, py = y256 >> 8;
    const double fx = (x256 & 255) / 256.0, fy = (y256 & 255) / 256.0;
    decke(px, py, (1 - fx) * (1 - fy));
    decke(px + 1, py, fx * (1 - fy));
    decke(px, py + 1, (1 - fx) * fy);
    decke(px + 1, py + 1, fx * fy);
}

// Die Punkte (±x, ±y) ohne Doppelte auf den Achsen.
void Gespiegelt(Raster& r, int x256, int y256, bool geglaettet, double deckung) {
    for (int sx : {1, -1}) {
        for (int sy : {1, -1}) {
            if ((sx < 0 && x256 == 0) || (sy < 0 && y256 == 0)) {
                continue;
            }
            Randpunkt(r, sx * x256, sy * y256, geglaettet, deckung);
        }
    }
}

int In256stel(double wert) {
    return static_cast<int>(std::lround(wert * 256.0));
}

void Umriss(Raster& r, bool geglaettet, double deckung) {
    const double aa = static_cast<double>(r.a) * r.a, bb = static_cast<double>(r.b) * r.b;
    // Bis zur Stelle mit der Steigung 1: dort ist a² · y = b² · x.
    for (int l = 0; l <= r.b && l * l * (aa + bb) <= bb * bb; ++l) {
        Gespiegelt(r, In256stel(r.a * std::sqrt(1.0 - l * l / bb)), l * 256, geglaettet, deckung);
    }
    for (int n = 0; n <= r.a && n * n * (aa + bb) < aa * aa; ++n) {
        Gespiegelt(r, n * 256, In256stel(r.b * std::sqrt(1.0 - n * n / aa)), geglaettet, deckung);
    }
}

// Je Zeile die Pixel mit |dx| < a · sqrt(1 - dy² / b²).
void Inneres(Raster& r) {
    const double bb = static_cast<double>(r.b) * r.b;
    for (int dy = 1 - r.b; dy < r.b; ++dy) {
        const int halb = static_cast<int>(std::ceil(r.a * std::sqrt(1.0 - dy * dy / bb))) - 1;
        for (int dx = -halb; dx <= halb; ++dx) {
            r.innen[r.Index(dx, dy)] = true;
        }
    }
}

uint32_t Gepackt(double a, double r, double g, double b) {
    const auto kanal = [](double wert) {
        return static_cast<uint32_t>(std::lround(std::clamp(wert, 0.0, 1.0) * 255.0));
    };
    return kanal(a) << 24 | kanal(r) << 16 | kanal(g) << 8 | kanal(b);
}

} // namespace

Ellipsenstempel BerechneEllipsenstempel(int a, int b, bool geglaettet, bool gefuellt,
                                        const QColor& umriss, const QColor& fuellung) {
    Ellipsenstempel stempel;
    stempel.a = a;
    stempel.b = b;
    if (a <= 0 || b <= 0) {
        return stempel;
    }
    Raster r(a, b);
    Umriss(r, geglaettet, umriss.alphaF());
    if (gefuellt) {
        Inneres(r);
    }
    const double fa = fuellung.alphaF();
    for (int dy = -b - 1; dy <= b + 1; ++dy) {
        for (int dx = -a - 1; dx <= a + 1; ++dx) {
            const size_t i = r.Index(dx, dy);
            const double d = 1.0 - r.durchlass[i]; // Deckung des Umrisses über diesem Pixel
            const auto ueber = [&](double oben, double unten) {
                return oben * d + unten * (1 - d);
            };
            if (r.innen[i]) {
                stempel.gesetzt.push_back(
                    {dx, dy,
                     Gepackt(ueber(1.0, fa), ueber(umriss.redF(), fuellung.redF() * fa),
                             ueber(umriss.greenF(), fuellung.greenF() * fa),
                             ueber(umriss.blueF(), fuellung.blueF() * fa))});
            } else if (d * 255.0 >= 0.5) {
                stempel.gemischt.push_back(
                    {dx, dy,
                     Gepackt(d, umriss.redF() * d, umriss.greenF() * d, umriss.blueF() * d)});
            }
        }
    }
    return stempel;
}

void Stemple(Pixelfeld& feld, int cx, int cy, const Ellipsenstempel& stempel) {
    // Ganz außerhalb: nichts zu tun, und cx + dx bleibt sicher im Zahlbereich.
    if (int64_t{cx} + stempel.a + 1 < 0 || int64_t{cx} - stempel.a - 1 >= feld.breite ||
        int64_t{cy} + stempel.b + 1 < 0 || int64_t{cy} - stempel.b - 1 >= feld.hoehe) {
        return;
    }
    for (const auto& pixel : stempel.gesetzt) {
        Setze(feld, cx + pixel.dx, cy + pixel.dy, pixel.farbe);
    }
    for (const auto& pixel : stempel.gemischt) {
        MischeVormultipliziert(feld, cx + pixel.dx, cy + pixel.dy, pixel.farbe);
    }
}

void ZeichneEllipse(QImage& bild, int links, int oben, int rechts, int unten, bool geglaettet,
                    bool gefuellt, const QColor& umriss, const QColor& fuellung) {
    Pixelfeld feld(bild);
    Stemple(feld, (links + rechts) / 2, (oben + unten) / 2,
            BerechneEllipsenstempel((rechts - links) / 2, (unten - oben) / 2, geglaettet, gefuellt,
                                    umriss, fuellung));
}

} // namespace kinovark
