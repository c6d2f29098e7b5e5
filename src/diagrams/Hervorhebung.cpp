/*
 * Paints the highlight straight into a finished diagram image: rings around a position and, when
 * the selected point has a comment, a label below it. The entry function first brings the image
 * into premultiplied ARGB32, because the rings and the shadow write raw pixels in that format. The
 * label then builds up in layers on the same image, from border through shadow and fill to text,
 * switching between QPainter and direct pixel access.
 */
#include "diagrams/Hervorhebung.h"

#include "diagrams/Diagrammschrift.h"
#include "diagrams/Ellipse.h"
#include "diagrams/Rasterung.h"

#include <QFontMetrics>
#include <QPainter>

namespace kinovark {

namespace {

const QColor kRingfarbe(255, 0, 0, 255);
const QColor kSchildrahmen(64, 63, 80, 255);
const QColor kSchildfuellung(159, 108, 74, 230);

QFont Kommentarschrift() {
    QFont schrift = Diagrammschrift("Arial", 10);
    schrift.setBold(true);
    schrift.setItalic(true);
    return schrift;
}

// Der erste Schein liegt auf dem roten Ring.
void ZeichneRinge(QImage& bild, int cx, int cy) {
    ZeichneEllipse(bild, cx - 8, cy - 7, cx + 8, cy + 7, true, false, kRingfarbe, Qt::transparent);
    for (int i = 1; i <= 8; ++i) {
        // Each step widens both half-axes by one and lowers the alpha by 25, so i = 8 ends at
        // half-axes 15 and 14 with alpha 55.
        ZeichneEllipse(bild, cx - 7 - i, cy - 6 - i, cx + 7 + i, cy + 6 + i, true, false,
                       QColor(255, 100, 0, 255 - 25 * i), Qt::transparent);
    }
}

// Rechteck von (links, oben) bis (rechts, unten) ohne rechten und unteren Rand.
QRect Rechteck(int links, int oben, int rechts, int unten) {
    // QRect built from two points includes both corners, hence the minus 1: (l, o, r, o + 1)
    // covers exactly one row.
    return QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1));
}

// Rahmen und Fläche werden samt ihrer Deckkraft geschrieben, nicht gemischt; nur der Schatten
// scheint durch.
void ZeichneKommentarschild(QImage& bild, int cx, int cy, const QString& kommentar) {
    const QFont schrift = Kommentarschrift();
    const int h = QFontMetrics(schrift).horizontalAdvance(kommentar) / 2;
    {
        // The block ends this painter before Pixelfeld takes the raw pixel pointer.
        const int l = cx - h - 6, o = cy + 13, r = cx + h + 6, u = cy + 35;
        QPainter maler(&bild);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& kante : {Rechteck(l, o, r, o + 1), Rechteck(l, u - 1, r, u),
                                   Rechteck(l, o, l + 1, u), Rechteck(r - 1, o, r, u)}) {
            maler.fillRect(kante, kSchildrahmen);
        }
    }
    Pixelfeld feld(bild);
    for (int i = 1; i <= 4; ++i) {
        // Alpha falls from 160 to 40 while each line moves one pixel further right and down.
        const Mischfarbe schatten(QColor(0, 0, 0, 200 - 40 * i));
        LinieGeglaettet(feld, cx - h - 6 + i, cy + 34 + i, cx + h + 5 + i, cy + 34 + i, schatten);
        LinieGeglaettet(feld, cx + h + 5 + i, cy + 13 + i, cx + h + 5 + i, cy + 35 + i, schatten);
    }
    QPainter maler(&bild);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.fillRect(Rechteck(cx - h - 5, cy + 14, cx + h + 5, cy + 34), kSchildfuellung);
    // Back to blending, so that the smooth edges of the glyphs mix with the fill instead of
    // replacing it.
    maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
    maler.setFont(schrift);
    maler.setPen(Qt::white);
    TextInZelle(maler, cx - h - 2, cy + 16, kommentar);
}

} // namespace

void ZeichneHervorhebung(QImage& bild, const std::vector<TMesspunkt>& messpunkte,
                         int32_t ausgewaehlterMesspunkt, QPoint lage) {
    if (bild.isNull()) {
        return;
    }
    if (bild.format() != QImage::Format_ARGB32_Premultiplied) {
        bild.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    ZeichneRinge(bild, lage.x(), lage.y());
    if (ausgewaehlterMesspunkt < 0 ||
        static_cast<size_t>(ausgewaehlterMesspunkt) >= messpunkte.size()) {
        return;
    }
    const QString& kommentar = messpunkte[static_cast<size_t>(ausgewaehlterMesspunkt)].Kommentar;
    if (!kommentar.isEmpty()) {
        ZeichneKommentarschild(bild, lage.x(), lage.y(), kommentar);
    }
}

} // namespace kinovark
