/*
 * Draws and encodes scenes in which the true position of the body is known. ZeichneSzene builds a
 * frame in layers: background, body or bodies, noise, and last the cover. SchreibeSzene calls it
 * for each frame number in turn and records the matching times. Time is counted in frames, so the
 * scene's functions also receive fractions. The random parts use fixed seeds, so a frame can be
 * drawn again with the same result.
 */
#include "Verfolgungsszene.h"

#include "video/Videoschreiber.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <random>

extern "C" {
#include <libavutil/log.h>
}

namespace kinovark::testvideo {
namespace {

// Weiche Flecken mittlerer Helligkeit: grob genug, dass ein Codec sie behält, fein genug,
// dass eine Vorlage, die den Hintergrund mitnimmt, an keiner anderen Stelle passt.
QImage Hintergrund(QSize groesse, unsigned saat, int von, int bis) {
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<int> grau(von, bis);
    // One grey value for about 8 x 8 pixels, 241 x 136 values for a 1920 x 1080 background; the
    // smooth enlargement blends them into patches.
    QImage grob(groesse.width() / 8 + 1, groesse.height() / 8 + 1, QImage::Format_RGB32);
    for (int y = 0; y < grob.height(); ++y) {
        for (int x = 0; x < grob.width(); ++x) {
            const int g = grau(zufall);
            grob.setPixel(x, y, qRgb(g, g, g));
        }
    }
    return grob.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Eine helle Scheibe mit einem dunklen Balken durch die Mitte: punktsymmetrisch um die Mitte,
// aber nicht drehsymmetrisch, so dass eine Drehung die Vorlage verändert.
void ZeichneKoerper(QPainter& maler, QPointF mitte, double radius, double drehung) {
    maler.save();
    maler.translate(mitte);
    maler.rotate(drehung);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(235, 235, 235));
    maler.drawEllipse(QPointF(0, 0), radius, radius);
    QPainterPath scheibe;
    scheibe.addEllipse(QPointF(0, 0), radius, radius);
    // The bar's corners stick out of the disc: at radius 8 one lies at (8, 2), 8.25 from the
    // centre. The clip cuts them off, and restore lifts it again together with shift and rotation,
    // so a second body starts from an unchanged painter.
    maler.setClipPath(scheibe);
    maler.setBrush(QColor(40, 40, 40));
    maler.drawRect(QRectF(-radius, -radius / 4, 2 * radius, radius / 2));
    maler.restore();
}

QImage Mit(const QImage& hintergrund, const Verfolgungsszene& szene, double zeit) {
    QImage bild = hintergrund;
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    ZeichneKoerper(maler, szene.bahn(zeit), szene.radius(zeit), szene.drehung(zeit));
    if (szene.zweiteBahn)
        ZeichneKoerper(maler, szene.zweiteBahn(zeit), szene.radius(zeit), szene.drehung(zeit));
    return bild;
}

// Mittelt Bilder über die Belichtungszeit, symmetrisch um den Zeitpunkt des Bildes.
QImage Verwischt(const QImage& hintergrund, const Verfolgungsszene& szene, int nummer) {
    constexpr int teile = 9;
    std::vector<double> summe(size_t(hintergrund.width() * hintergrund.height()), 0.0);
    for (int k = 0; k < teile; ++k) {
        // The offset runs from -0.25 to 0.25 in nine samples, so frame 10 averages 9.75 to 10.25.
        // For frame 0 the scene's functions are called with negative times and must accept them.
        const QImage teil = Mit(hintergrund, szene, nummer + 0.5 * (k / double(teile - 1) - 0.5));
        for (int y = 0; y < teil.height(); ++y) {
            const auto* zeile = reinterpret_cast<const QRgb*>(teil.constScanLine(y));
            for (int x = 0; x < teil.width(); ++x) {
                // Reducing to grey loses nothing, since background and body are drawn with equal
                // red, green and blue.
                summe[size_t(y * teil.width() + x)] += qGray(zeile[x]);
            }
        }
    }
    QImage bild(hintergrund.size(), QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const int g = int(std::lround(summe[size_t(y * bild.width() + x)] / teile));
            zeile[x] = qRgb(g, g, g);
        }
    }
    return bild;
}

void Verrauschen(QImage& bild, double staerke, int nummer) {
    // Seeding with the frame number makes the noise differ between frames yet repeat for the same
    // frame.
    std::mt19937 zufall(1000u + unsigned(nummer));
    std::normal_distribution<double> rauschen(0.0, staerke);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const int g = std::clamp(int(std::lround(qGray(zeile[x]) + rauschen(zufall))), 0, 255);
            zeile[x] = qRgb(g, g, g);
        }
    }
}

} // namespace

QImage ZeichneSzene(const Verfolgungsszene& szene, int nummer) {
    // Both patterns are built once and reused. A scene larger than 1920 x 1080 would reach beyond
    // them and get blank edges.
    static const QImage flecken = Hintergrund({1920, 1080}, 7u, 110, 150);
    static const QImage hindernis = Hintergrund({1920, 1080}, 11u, 20, 120);
    const QImage hintergrund = flecken.copy(QRect(QPoint(0, 0), szene.groesse));
    QImage bild = szene.bewegungsunschaerfe ? Verwischt(hintergrund, szene, nummer)
                                            : Mit(hintergrund, szene, nummer);
    if (szene.rauschen > 0) {
        Verrauschen(bild, szene.rauschen, nummer);
    }
    // The end is exclusive: verdecktAb 10 with 5 frames covers 10 to 14, and the defaults -1 and 0
    // cover none.
    if (nummer >= szene.verdecktAb && nummer < szene.verdecktAb + szene.verdecktBilder) {
        const QPointF mitte = szene.bahn(nummer);
        // Follows the first body, widened to whole pixels. The same rectangle selects the source,
        // so the cover's pattern stays fixed to the picture while the covered area moves.
        const QRect decke = QRectF(mitte - QPointF(30, 30), QSizeF(60, 60)).toAlignedRect();
        QPainter(&bild).drawImage(decke.topLeft(), hindernis, decke);
    }
    return bild;
}

Testvideo SchreibeSzene(const Verfolgungsszene& szene, const QString& pfad) {
    av_log_set_level(AV_LOG_ERROR);
    Videoschreiber schreiber(pfad, {.groesse = szene.groesse,
                                    .bilderProSekunde = szene.bilderProSekunde,
                                    .encoder = szene.encoder,
                                    .schluesselabstand = 50,
                                    .bBilder = 0});
    Testvideo video{pfad, szene.groesse, {}, 0};
    for (int i = 0; i < szene.bilder; ++i) {
        schreiber.BildAnhaengen(ZeichneSzene(szene, i));
        // Computed from the frame number, so rounding does not accumulate: 30 per second gives 0,
        // 33, 67, 100.
        video.bildzeiten.push_back(int32_t(std::nearbyint(i * 1000.0 / szene.bilderProSekunde)));
    }
    schreiber.Abschliessen();
    video.dauer = int32_t(std::nearbyint(szene.bilder * 1000.0 / szene.bilderProSekunde));
    return video;
}

} // namespace kinovark::testvideo
