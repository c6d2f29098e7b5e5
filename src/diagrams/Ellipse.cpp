#include "diagrams/Ellipse.h"

#include <cmath>

namespace kinovark {

namespace {

// Setzt die Punkte (±x, ±y) ohne Doppelte auf den Achsen.
void Spiegeln(std::vector<Ellipsenform::Randpunkt>& rand, int x256, int y256) {
    for (int sx : {1, -1}) {
        for (int sy : {1, -1}) {
            if ((sx < 0 && x256 == 0) || (sy < 0 && y256 == 0)) {
                continue;
            }
            rand.push_back({sx * x256, sy * y256});
        }
    }
}

int In256stel(double wert) {
    return static_cast<int>(std::lround(wert * 256.0));
}

} // namespace

Ellipsenform BerechneEllipsenform(int a, int b) {
    Ellipsenform form;
    form.a = a;
    form.b = b;
    if (a <= 0 || b <= 0) {
        return form;
    }
    const double aa = static_cast<double>(a) * a, bb = static_cast<double>(b) * b;
    // Bis zur Stelle mit der Steigung 1: dort ist a² · y = b² · x.
    for (int l = 0; l <= b && l * l * (aa + bb) <= bb * bb; ++l) {
        Spiegeln(form.rand, In256stel(a * std::sqrt(1.0 - l * l / bb)), l * 256);
    }
    for (int n = 0; n <= a && n * n * (aa + bb) < aa * aa; ++n) {
        Spiegeln(form.rand, n * 256, In256stel(b * std::sqrt(1.0 - n * n / aa)));
    }
    for (int y = 1 - b; y < b; ++y) {
        const double x = a * std::sqrt(1.0 - y * y / bb);
        const int innen = static_cast<int>(std::ceil(x)) - 1; // |i| < x
        form.inneres.push_back({y, -innen, innen + 1});
    }
    return form;
}

void StempleEllipse(Pixelfeld& feld, int cx, int cy, const Ellipsenform& form, bool geglaettet,
                    bool gefuellt, const Mischfarbe& umriss, const Mischfarbe& fuellung) {
    // Ganz außerhalb: nichts zu tun, und die Rechnung in 1/256 Pixel bleibt im Zahlbereich.
    if (int64_t{cx} + form.a + 1 < 0 || int64_t{cx} - form.a - 1 >= feld.breite ||
        int64_t{cy} + form.b + 1 < 0 || int64_t{cy} - form.b - 1 >= feld.hoehe) {
        return;
    }
    if (gefuellt) {
        for (const auto& spanne : form.inneres) {
            SetzeSpanne(feld, cx + spanne.von, cx + spanne.bis, cy + spanne.y, fuellung);
        }
    }
    for (const auto& punkt : form.rand) {
        const int x = cx * 256 + punkt.x256, y = cy * 256 + punkt.y256;
        if (!geglaettet) {
            Mische(feld, (x + 128) >> 8, (y + 128) >> 8, umriss);
            continue;
        }
        // >> rundet auch negative Lagen ab; der Rest ist der Anteil am rechten bzw. unteren Pixel.
        const int px = x >> 8, py = y >> 8, fx = x & 255, fy = y & 255;
        Mische(feld, px, py, umriss, ((256 - fx) * (256 - fy)) >> 8);
        Mische(feld, px + 1, py, umriss, (fx * (256 - fy)) >> 8);
        Mische(feld, px, py + 1, umriss, ((256 - fx) * fy) >> 8);
        Mische(feld, px + 1, py + 1, umriss, (fx * fy) >> 8);
    }
}

void ZeichneEllipse(QImage& bild, int links, int oben, int rechts, int unten, bool geglaettet,
                    bool gefuellt, const QColor& umriss, const QColor& fuellung) {
    Pixelfeld feld(bild);
    StempleEllipse(feld, (links + rechts) / 2, (oben + unten) / 2,
                   BerechneEllipsenform((rechts - links) / 2, (unten - oben) / 2), geglaettet,
                   gefuellt, Mischfarbe(umriss), Mischfarbe(fuellung));
}

} // namespace kinovark
