#include "video/Ueberlagerungen.h"

#include <QFontMetrics>
#include <QPainter>

namespace kinovark {

void ZeichneEllipse(QPainter& maler, int links, int oben, int rechts, int unten) {
    // Ein QRect der Breite b umfasst mit dem Stift b + 1 Pixel; der rechte und untere Rand
    // des Rechtecks gehören nicht dazu, also eins weniger.
    maler.drawEllipse(QRect(links, oben, rechts - links - 1, unten - oben - 1));
}

static void StiftUndPinsel(QPainter& maler, Pinselart pinsel, int stiftbreite,
                           const QColor& stiftfarbe, const QColor& pinselfarbe) {
    maler.setPen(QPen(stiftfarbe, stiftbreite));
    if (pinsel == Pinselart::Voll)
        maler.setBrush(pinselfarbe);
    else
        maler.setBrush(Qt::NoBrush);
}

void ZeichneKreis(QPainter& maler, int x, int y, int r, Pinselart pinsel, int stiftbreite,
                  const QColor& stiftfarbe, const QColor& pinselfarbe) {
    StiftUndPinsel(maler, pinsel, stiftbreite, stiftfarbe, pinselfarbe);
    ZeichneEllipse(maler, x - r, y - r, x + r + 1, y + r + 1);
}

void ZeichneMesspunkte(QPainter& maler, const std::vector<TMesspunkt>& messpunkte) {
    if (messpunkte.empty())
        return;
    StiftUndPinsel(maler, Pinselart::Voll, 1, Schwarz, Weiss);
    for (std::size_t i = 0; i + 1 < messpunkte.size(); ++i) {
        const TMesspunkt& p = messpunkte[i];
        ZeichneEllipse(maler, p.PixelX - 5, p.PixelY - 5, p.PixelX + 6, p.PixelY + 6);
    }
    const TMesspunkt& letzter = messpunkte.back();
    ZeichneEllipse(maler, letzter.PixelX - 5, letzter.PixelY - 5, letzter.PixelX + 5,
                   letzter.PixelY + 5);
}

void ZeichneBezugslinie(QPainter& maler, int x1, int y1, int x2, int y2) {
    maler.setPen(QPen(Hellgruen, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler.drawLine(x1, y1, x2, y2);
}

void TextMitRand(QPainter& maler, int x, int y, const QColor& e, const QColor& t,
                 const QString& text) {
    const int grundlinie = y + maler.fontMetrics().ascent();
    maler.setPen(e);
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i)
            maler.drawText(x + i, grundlinie + j, text);
    maler.setPen(t);
    maler.drawText(x, grundlinie, text);
}

} // namespace kinovark
