#include "model/Feinwerte.h"

namespace kinovark {

Feinwerte FeinwerteLesen(const std::vector<TZusatzblock>& bloecke) {
    std::optional<Homographie> ebene;
    if (const std::optional<Perspektive> perspektive = PerspektiveLesen(bloecke))
        ebene = HomographieAus(*perspektive);
    return {SubpixelLesen(bloecke), GenaueZeitenLesen(bloecke), ebene};
}

QPointF Bildstelle(const TMesspunkt& punkt, const Feinwerte& fein) {
    return Feinpixel(punkt, fein.Pixel).value_or(QPointF(punkt.PixelX, punkt.PixelY));
}

} // namespace kinovark
