/*
 * Stores the tenths of a pixel of measured points in an extra block of the project, beside the
 * whole pixels. SubpixelAus splits a position, SubpixelSchreiben packs the points into fixed-size
 * entries, and SubpixelLesen unpacks them sorted by time, which the binary search in Feinpixel
 * relies on.
 */
#include "model/Subpixel.h"

#include "common/Zahlentext.h"
#include "model/Zusatzbloecke.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kinovark {

namespace {

// Three 4-byte integers and two single bytes: 3 * 4 + 2 = 14. Reading and writing must both keep
// to this layout.
constexpr qsizetype kEintrag = 14;

void SchreibI32(QByteArray& daten, int32_t wert) {
    const auto u = uint32_t(wert);
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, whatever the machine's byte order: 258 becomes 2, 1, 0, 0.
        daten.append(char(uint8_t(u >> (8 * i))));
    }
}

int32_t LiesI32(const char* stelle) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) {
        // Without the cast to uint8_t, a negative char would set the higher bits as well.
        u |= uint32_t(uint8_t(stelle[i])) << (8 * i);
    }
    return int32_t(u);
}

int8_t Zehntel(double wert, int32_t ganz) {
    // Rounding absorbs floating-point error; 12.5 with 12 whole pixels gives 5.
    return int8_t(std::clamp<long>(std::lround((wert - ganz) * 10.0), -5, 5));
}

} // namespace

Subpixelpunkt SubpixelAus(int32_t t, QPointF ort) {
    // Erst auf Zehntel runden, dann die ganzen Pixel davon: 12,46 wird 12,5 und damit 12 + 5/10.
    const double x = std::round(ort.x() * 10.0) / 10.0, y = std::round(ort.y() * 10.0) / 10.0;
    Subpixelpunkt p;
    p.t = t;
    p.PixelX = Runden(x);
    p.PixelY = Runden(y);
    p.ZehntelX = Zehntel(x, p.PixelX);
    p.ZehntelY = Zehntel(y, p.PixelY);
    return p;
}

std::vector<Subpixelpunkt> SubpixelLesen(const std::vector<TZusatzblock>& bloecke) {
    const std::optional<QByteArray> daten = ZusatzLesen(bloecke, kSubpixelKennung);
    // A size that is no multiple of the entry length discards the whole block.
    if (!daten || daten->size() % kEintrag != 0) {
        return {};
    }
    std::vector<Subpixelpunkt> punkte;
    for (qsizetype i = 0; i < daten->size(); i += kEintrag) {
        const char* e = daten->constData() + i;
        Subpixelpunkt p{LiesI32(e), LiesI32(e + 4), LiesI32(e + 8), int8_t(e[12]), int8_t(e[13])};
        // Ein Bruchteil über einem halben Pixel kann nicht aus der Verfolgung stammen.
        if (std::abs(p.ZehntelX) <= 5 && std::abs(p.ZehntelY) <= 5) {
            punkte.push_back(p);
        }
    }
    // Stable, so entries with equal times keep their order in the block.
    std::stable_sort(punkte.begin(), punkte.end(),
                     [](const Subpixelpunkt& a, const Subpixelpunkt& b) { return a.t < b.t; });
    return punkte;
}

void SubpixelSchreiben(std::vector<TZusatzblock>& bloecke,
                       const std::vector<Subpixelpunkt>& punkte) {
    if (punkte.empty()) {
        ZusatzSchreiben(bloecke, kSubpixelKennung, std::nullopt);
        return;
    }
    QByteArray daten;
    daten.reserve(qsizetype(punkte.size()) * kEintrag);
    for (const Subpixelpunkt& p : punkte) {
        SchreibI32(daten, p.t);
        SchreibI32(daten, p.PixelX);
        SchreibI32(daten, p.PixelY);
        daten.append(char(p.ZehntelX));
        daten.append(char(p.ZehntelY));
    }
    ZusatzSchreiben(bloecke, kSubpixelKennung, daten);
}

bool SubpixelEntfernen(std::vector<TZusatzblock>& bloecke, int32_t t) {
    std::vector<Subpixelpunkt> punkte = SubpixelLesen(bloecke);
    // Without a match the block is not rewritten.
    if (std::erase_if(punkte, [t](const Subpixelpunkt& p) { return p.t == t; }) == 0) {
        return false;
    }
    SubpixelSchreiben(bloecke, punkte);
    return true;
}

std::optional<QPointF> Feinpixel(const TMesspunkt& punkt,
                                 const std::vector<Subpixelpunkt>& punkte) {
    auto p = std::lower_bound(punkte.begin(), punkte.end(), punkt.t,
                              [](const Subpixelpunkt& e, int32_t t) { return e.t < t; });
    for (; p != punkte.end() && p->t == punkt.t; ++p) {
        // The whole pixels must match too, so tenths left from another position at the same time
        // are not applied.
        if (p->PixelX == punkt.PixelX && p->PixelY == punkt.PixelY) {
            return QPointF(p->PixelX + p->ZehntelX / 10.0, p->PixelY + p->ZehntelY / 10.0);
        }
    }
    return std::nullopt;
}

} // namespace kinovark
