#include "capture/Lupe.h"

#include "video/Ueberlagerungen.h"

#include <QPainter>
#include <QRegion>

namespace kinovark {

namespace {

// Halbe Kantenlänge des gezeigten Ausschnitts: das Glas ist doppelt so groß wie er.
constexpr int HalbeBreite = ((LupenBreite + 1) / 2) / 2;
constexpr int HalbeHoehe = ((LupenHoehe + 1) / 2) / 2;

// Der Ausschnitt um (x, y); was jenseits des Bildrandes liegt, bleibt weiß.
QImage Ausschnitt(const QImage& bild, int x, int y) {
    QImage ausschnitt(2 * HalbeBreite, 2 * HalbeHoehe, QImage::Format_RGB32);
    ausschnitt.fill(Videofarben::Weiss);
    QPainter maler(&ausschnitt);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.drawImage(HalbeBreite - x, HalbeHoehe - y, bild);
    return ausschnitt;
}

void Ringe(QPainter& maler) {
    constexpr int W = LupenBreite, H = LupenHoehe;
    maler.setBrush(Qt::NoBrush);
    maler.setPen(QPen(Videofarben::Schwarz, 1));
    ZeichneEllipse(maler, W / 2 - 10, H / 2 - 10, W / 2 + 10, H / 2 + 10);
    maler.setPen(QPen(Videofarben::Schwarz, 3));
    ZeichneEllipse(maler, 2, 2, W - 2, H - 2);
    maler.setPen(QPen(Videofarben::Weiss, 1));
    ZeichneEllipse(maler, W / 2 - 11, H / 2 - 11, W / 2 + 11, H / 2 + 11);
    maler.setPen(QPen(Videofarben::Weiss, 3));
    ZeichneEllipse(maler, 1, 1, W - 1, H - 1);
}

} // namespace

void ZeichneLupe(QImage& lupe, const QImage& bild, int x, int y) {
    if (lupe.size() != QSize(LupenBreite, LupenHoehe) ||
        lupe.format() != QImage::Format_ARGB32_Premultiplied)
        lupe = QImage(LupenBreite, LupenHoehe, QImage::Format_ARGB32_Premultiplied);
    lupe.fill(Qt::transparent);

    const QRect glas(0, 0, LupenBreite + 1, LupenHoehe + 1);
    QPainter maler(&lupe);
    maler.setClipRegion(QRegion(glas, QRegion::Ellipse));
    maler.fillRect(glas, Videofarben::Weiss);
    // Ohne SmoothPixmapTransform: jedes Bildpixel wird ein Block gleicher Farbe, wie beim
    // einfachen Strecken, damit die Kanten des Objekts scharf bleiben.
    maler.drawImage(glas, Ausschnitt(bild, x, y));
    Ringe(maler);
}

QPoint LupenPosition(int x, int y, QPoint bildEcke) {
    return {x + bildEcke.x() - LupenBreite / 2, y + bildEcke.y() - LupenHoehe - 10};
}

} // namespace kinovark
