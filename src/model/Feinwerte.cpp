#include "model/Feinwerte.h"

namespace kinovark {

Feinwerte FeinwerteLesen(const std::vector<TZusatzblock>& bloecke) {
    return {SubpixelLesen(bloecke), GenaueZeitenLesen(bloecke)};
}

QPointF Bildstelle(const TMesspunkt& punkt, const Feinwerte& fein) {
    return Feinpixel(punkt, fein.Pixel).value_or(QPointF(punkt.PixelX, punkt.PixelY));
}

} // namespace kinovark
