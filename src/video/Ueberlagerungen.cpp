#include "video/Ueberlagerungen.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace kinovark {

void ZeichneEllipse(QPainter& maler, int links, int oben, int rechts, int unten) {
    // Ein QRect der Breite b umfasst mit dem Stift b + 1 Pixel; der rechte und untere Rand
    // des Rechtecks gehören nicht dazu, also eins weniger.
    maler.drawEllipse(QRect(links, oben, rechts - links - 1, unten - oben - 1));
}

namespace {

void StiftUndPinsel(QPainter& maler, Pinselart pinsel, int stiftbreite, const QColor& stiftfarbe,
                    const QColor& pinselfarbe) {
    maler.setPen(QPen(stiftfarbe, stiftbreite));
    if (pinsel == Pinselart::Voll)
        maler.setBrush(pinselfarbe);
    else
        maler.setBrush(Qt::NoBrush);
}

// Eine Punktscheibe als fertiges Bild im Rechteck (0, 0) bis (kante, kante): bei tausenden
// Punkten ist das Kopieren viel billiger, als jede Ellipse neu zu rastern, und ergibt dieselben
// Pixel, weil die Scheibe ohne Kantenglättung gezeichnet ist.
QImage Punktbild(int kante, const QColor& fuellung = Videofarben::Weiss) {
    QImage bild(kante, kante, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    StiftUndPinsel(maler, Pinselart::Voll, 1, Videofarben::Schwarz, fuellung);
    ZeichneEllipse(maler, 0, 0, kante, kante);
    return bild;
}

// Ob das Quadrat mit der Kante 2·rand + 1 um (x, y) das Gerät des Malers berührt; Punkte aus
// einer Datei können beliebig weit draußen liegen.
bool Sichtbar(const QPainter& maler, int32_t x, int32_t y, int rand) {
    const int64_t w = maler.device()->width(), h = maler.device()->height();
    return int64_t{x} + rand >= 0 && int64_t{x} - rand < w && int64_t{y} + rand >= 0 &&
           int64_t{y} - rand < h;
}

} // namespace

void ZeichneKreis(QPainter& maler, int x, int y, int r, Pinselart pinsel, int stiftbreite,
                  const QColor& stiftfarbe, const QColor& pinselfarbe) {
    if (!Sichtbar(maler, x, y, r + stiftbreite))
        return;
    StiftUndPinsel(maler, pinsel, stiftbreite, stiftfarbe, pinselfarbe);
    ZeichneEllipse(maler, x - r, y - r, x + r + 1, y + r + 1);
}

namespace {

void ZeichneScheiben(QPainter& maler, const std::vector<TMesspunkt>& messpunkte,
                     const QImage& scheibe, const QImage& letzte) {
    for (std::size_t i = 0; i < messpunkte.size(); ++i) {
        const TMesspunkt& p = messpunkte[i];
        if (Sichtbar(maler, p.PixelX, p.PixelY, 5))
            maler.drawImage(p.PixelX - 5, p.PixelY - 5,
                            i + 1 < messpunkte.size() ? scheibe : letzte);
    }
}

} // namespace

void ZeichneMesspunkte(QPainter& maler, const std::vector<TMesspunkt>& messpunkte) {
    static const QImage scheibe = Punktbild(11);
    static const QImage letzte = Punktbild(10); // ein Pixel kleiner nach rechts und unten
    ZeichneScheiben(maler, messpunkte, scheibe, letzte);
}

void ZeichneMesspunkte(QPainter& maler, const std::vector<TMesspunkt>& messpunkte,
                       const QColor& fuellung) {
    ZeichneScheiben(maler, messpunkte, Punktbild(11, fuellung), Punktbild(10, fuellung));
}

void ZeichneBezugslinie(QPainter& maler, int x1, int y1, int x2, int y2) {
    maler.setPen(QPen(Videofarben::Hellgruen, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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

namespace {

// Genug für die Beschriftungen einiger Kalibrierungen; ist der Puffer voll, beginnt er neu.
constexpr qsizetype Puffergroesse = 2048;
// Platz um den Text für den Rand und für Überhänge kursiver Zeichen.
constexpr int Polster = 3;

QImage UmrandetesTextbild(const QFont& schrift, const QColor& e, const QColor& t,
                          const QString& text) {
    const QFontMetrics masse(schrift);
    const int breite = masse.horizontalAdvance(text) + masse.height() / 3 + 2 * Polster;
    QImage bild(breite, masse.height() + 2 * Polster, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setFont(schrift);
    TextMitRand(maler, Polster, Polster, e, t, text);
    return bild;
}

} // namespace

void GepufferterTextMitRand(QPainter& maler, int x, int y, const QColor& e, const QColor& t,
                            const QString& text) {
    // Nur der Oberflächenfaden zeichnet das Videobild; thread_local hält andere Fäden (Tests)
    // trotzdem auseinander.
    thread_local QHash<QString, QImage> puffer;
    const QString schluessel = maler.font().key() + QChar(0) + e.name(QColor::HexArgb) +
                               t.name(QColor::HexArgb) + QChar(0) + text;
    auto eintrag = puffer.constFind(schluessel);
    if (eintrag == puffer.constEnd()) {
        if (puffer.size() >= Puffergroesse)
            puffer.clear();
        eintrag = puffer.insert(schluessel, UmrandetesTextbild(maler.font(), e, t, text));
    }
    maler.drawImage(x - Polster, y - Polster, *eintrag);
}

} // namespace kinovark
