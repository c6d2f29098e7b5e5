#include "video/Rohbild.h"

#include <cstring>
#include <stdexcept>

extern "C" {
#include <libavutil/common.h>
#include <libavutil/pixdesc.h>
}

namespace kinovark {
namespace {

constexpr std::size_t PalettenBytes = 256 * 4;

int ZeilenDerEbene(const AVPixFmtDescriptor& beschreibung, int ebene, int hoehe) {
    const bool farbebene = ebene == 1 || ebene == 2;
    return farbebene ? AV_CEIL_RSHIFT(hoehe, beschreibung.log2_chroma_h) : hoehe;
}

} // namespace

void Rohbild::Kopiere(const FFMS_Frame& bild) {
    const AVPixFmtDescriptor* beschreibung =
        av_pix_fmt_desc_get(static_cast<AVPixelFormat>(bild.EncodedPixelFormat));
    if (!beschreibung) {
        throw std::runtime_error("unbekanntes Pixelformat");
    }
    format = bild.EncodedPixelFormat;
    breite = bild.EncodedWidth;
    hoehe = bild.EncodedHeight;
    farbraum = bild.ColorSpace;
    farbbereich = bild.ColorRange;
    const int anzahl = av_pix_fmt_count_planes(static_cast<AVPixelFormat>(format));
    for (int e = 0; e < 4; ++e) {
        std::size_t groesse = 0;
        if (e < anzahl) {
            groesse = std::size_t(bild.Linesize[e]) * ZeilenDerEbene(*beschreibung, e, hoehe);
        } else if (e == 1 && (beschreibung->flags & AV_PIX_FMT_FLAG_PAL)) {
            groesse = PalettenBytes;
        }
        ebenen[e].resize(groesse);
        zeilenlaenge[e] = groesse ? bild.Linesize[e] : 0;
        if (groesse) {
            std::memcpy(ebenen[e].data(), bild.Data[e], groesse);
        }
    }
}

std::size_t Rohbild::Bytes() const {
    std::size_t summe = 0;
    for (const auto& ebene : ebenen) {
        summe += ebene.size();
    }
    return summe;
}

} // namespace kinovark
