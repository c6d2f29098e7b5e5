/*
 * Collects the refined values of a project once, so that each point can be looked up in them. The
 * project overload starts from the values in the extra blocks and adds the centroid positions,
 * which take precedence in Bildstelle.
 */
#include "model/Feinwerte.h"

#include <algorithm>

namespace kinovark {

Feinwerte FeinwerteLesen(const std::vector<TZusatzblock>& bloecke) {
    std::optional<Homographie> ebene;
    if (const std::optional<Perspektive> perspektive = PerspektiveLesen(bloecke))
        ebene = HomographieAus(*perspektive);
    return {SubpixelLesen(bloecke), GenaueZeitenLesen(bloecke), ebene, {}};
}

Feinwerte FeinwerteLesen(const Projektdaten& projekt) {
    Feinwerte fein = FeinwerteLesen(projekt.Zusatzdaten);
    fein.Orte = projekt.Schwerpunktorte;
    return fein;
}

QPointF Bildstelle(const TMesspunkt& punkt, const Feinwerte& fein) {
    if (!fein.Orte.empty()) {
        // The binary search relies on Orte being sorted by t; without an exact match the subpixel
        // value or whole pixel is used.
        const auto ort = std::lower_bound(fein.Orte.begin(), fein.Orte.end(), punkt.t,
                                          [](const Feinort& o, int32_t t) { return o.t < t; });
        if (ort != fein.Orte.end() && ort->t == punkt.t)
            return ort->Pixel;
    }
    return Feinpixel(punkt, fein.Pixel).value_or(QPointF(punkt.PixelX, punkt.PixelY));
}

} // namespace kinovark
