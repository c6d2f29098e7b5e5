#include "video/Bildwandler.h"

#include <algorithm>
#include <libyuv/convert_argb.h>
#include <utility>

namespace kinovark {
namespace {

// Der Block, in dem gedreht wird: Quelle und Ziel bleiben im Prozessorcache.
constexpr int Kachel = 64;

void Passend(QImage& bild, int breite, int hoehe) {
    if (bild.width() != breite || bild.height() != hoehe || bild.format() != QImage::Format_RGB32) {
        bild = QImage(breite, hoehe, QImage::Format_RGB32);
    }
}

// Für die Zielzeile y: wo ihr erstes Pixel in der Quelle (b x h, `zeile` Pixel je Zeile) liegt
// und wie weit es von einem Pixel zum nächsten ist.
std::pair<qsizetype, qsizetype> Zeilenweg(int y, int b, int h, qsizetype zeile, int drehung) {
    switch (drehung) {
    case 90:
        return {(h - 1) * zeile + y, -zeile};
    case 180:
        return {(h - 1 - y) * zeile + b - 1, -1};
    default:
        return {b - 1 - y, zeile};
    }
}

// Die Farbmatrix für libyuv, wie swscale sie für diesen Farbraum nähme; nullptr für Farbräume,
// die libyuv nicht kennt (die wandelt weiter swscale).
const libyuv::YuvConstants* Farbmatrix(int farbraum, bool vollerBereich) {
    switch (farbraum) {
    case AVCOL_SPC_BT709:
        return vollerBereich ? &libyuv::kYuvF709Constants : &libyuv::kYuvH709Constants;
    case AVCOL_SPC_BT2020_NCL:
        return vollerBereich ? &libyuv::kYuvV2020Constants : &libyuv::kYuv2020Constants;
    case AVCOL_SPC_UNSPECIFIED:
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
        return vollerBereich ? &libyuv::kYuvJPEGConstants : &libyuv::kYuvI601Constants;
    default:
        return nullptr;
    }
}

// Wandelt die üblichen 8-Bit-Formate der Kameras mit libyuv, das auf AVX2 rund anderthalbmal
// so schnell ist wie swscale; ein Schritt durch ein Full-HD-Video wartet sonst fast so lange auf
// die Wandlung wie auf das Decodieren. false: Format oder Farbraum bleibt swscale überlassen.
bool MitLibyuv(const Rohbild& bild, QImage& ziel) {
    const libyuv::YuvConstants* matrix =
        Farbmatrix(bild.farbraum, bild.farbbereich == FFMS_CR_JPEG);
    if (!matrix) {
        return false;
    }
    const auto& e = bild.ebenen;
    const auto& z = bild.zeilenlaenge;
    uint8_t* nach = ziel.bits();
    const int nachZeile = int(ziel.bytesPerLine());
    switch (bild.format) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P:
        return libyuv::I420ToARGBMatrix(e[0], z[0], e[1], z[1], e[2], z[2], nach, nachZeile, matrix,
                                        bild.breite, bild.hoehe) == 0;
    case AV_PIX_FMT_YUV422P:
    case AV_PIX_FMT_YUVJ422P:
        return libyuv::I422ToARGBMatrix(e[0], z[0], e[1], z[1], e[2], z[2], nach, nachZeile, matrix,
                                        bild.breite, bild.hoehe) == 0;
    case AV_PIX_FMT_YUV444P:
    case AV_PIX_FMT_YUVJ444P:
        return libyuv::I444ToARGBMatrix(e[0], z[0], e[1], z[1], e[2], z[2], nach, nachZeile, matrix,
                                        bild.breite, bild.hoehe) == 0;
    case AV_PIX_FMT_NV12:
        return libyuv::NV12ToARGBMatrix(e[0], z[0], e[1], z[1], nach, nachZeile, matrix,
                                        bild.breite, bild.hoehe) == 0;
    default:
        return false;
    }
}

} // namespace

void Drehe(const QImage& quelle, int drehung, QImage& ziel) {
    const int b = quelle.width(), h = quelle.height();
    const bool quer = drehung != 180;
    Passend(ziel, quer ? h : b, quer ? b : h);
    const auto* von = reinterpret_cast<const QRgb*>(quelle.constBits());
    const qsizetype vonZeile = quelle.bytesPerLine() / 4;
    uchar* anfang = ziel.bits();
    const qsizetype nachZeile = ziel.bytesPerLine();
    for (int ky = 0; ky < ziel.height(); ky += Kachel) {
        for (int kx = 0; kx < ziel.width(); kx += Kachel) {
            const int xEnde = std::min(kx + Kachel, ziel.width());
            for (int y = ky; y < std::min(ky + Kachel, ziel.height()); ++y) {
                QRgb* nach = reinterpret_cast<QRgb*>(anfang + y * nachZeile);
                const auto [erstes, schritt] = Zeilenweg(y, b, h, vonZeile, drehung);
                for (int x = kx; x < xEnde; ++x) {
                    nach[x] = von[erstes + x * schritt];
                }
            }
        }
    }
}

void Bildwandler::Einrichten(const Rohbild& bild) {
    if (kontext_ && bild.format == format_ && bild.breite == breite_ && bild.hoehe == hoehe_ &&
        bild.farbraum == farbraum_ && bild.farbbereich == farbbereich_) {
        return;
    }
    kontext_.reset(sws_getContext(bild.breite, bild.hoehe, static_cast<AVPixelFormat>(bild.format),
                                  bild.breite, bild.hoehe, AV_PIX_FMT_RGB32, SWS_POINT, nullptr,
                                  nullptr, nullptr));
    const int vollerBereich = bild.farbbereich == FFMS_CR_JPEG ? 1 : 0;
    sws_setColorspaceDetails(kontext_.get(), sws_getCoefficients(bild.farbraum), vollerBereich,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    format_ = bild.format;
    breite_ = bild.breite;
    hoehe_ = bild.hoehe;
    farbraum_ = bild.farbraum;
    farbbereich_ = bild.farbbereich;
}

void Bildwandler::Wandle(const Rohbild& bild, int drehung, QImage& ziel) {
    QImage& rgb = drehung ? quer_ : ziel;
    Passend(rgb, bild.breite, bild.hoehe);
    if (!MitLibyuv(bild, rgb)) {
        Einrichten(bild);
        uint8_t* nach[4] = {rgb.bits(), nullptr, nullptr, nullptr};
        const int nachZeile[4] = {int(rgb.bytesPerLine()), 0, 0, 0};
        sws_scale(kontext_.get(), bild.ebenen.data(), bild.zeilenlaenge.data(), 0, bild.hoehe, nach,
                  nachZeile);
    }
    if (drehung) {
        Drehe(quer_, drehung, ziel);
    }
}

} // namespace kinovark
