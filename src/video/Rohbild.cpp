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

const AVPixFmtDescriptor& Beschreibung(const FFMS_Frame& bild) {
    const AVPixFmtDescriptor* beschreibung =
        av_pix_fmt_desc_get(static_cast<AVPixelFormat>(bild.EncodedPixelFormat));
    if (!beschreibung) {
        throw std::runtime_error("unbekanntes Pixelformat");
    }
    return *beschreibung;
}

std::size_t EbenenBytes(const FFMS_Frame& bild, int ebene) {
    const AVPixFmtDescriptor& beschreibung = Beschreibung(bild);
    if (ebene < av_pix_fmt_count_planes(static_cast<AVPixelFormat>(bild.EncodedPixelFormat))) {
        const bool farbebene = ebene == 1 || ebene == 2;
        const int zeilen = farbebene
                               ? AV_CEIL_RSHIFT(bild.EncodedHeight, beschreibung.log2_chroma_h)
                               : bild.EncodedHeight;
        return std::size_t(bild.Linesize[ebene]) * zeilen;
    }
    const bool palette = ebene == 1 && (beschreibung.flags & AV_PIX_FMT_FLAG_PAL);
    return palette ? PalettenBytes : 0;
}

} // namespace

std::size_t Rohbild::Bytes(const FFMS_Frame& bild) {
    std::size_t summe = 0;
    for (int e = 0; e < 4; ++e) {
        summe += EbenenBytes(bild, e);
    }
    return summe;
}

void Rohbild::Kopiere(const FFMS_Frame& bild, uint8_t* ziel) {
    format = bild.EncodedPixelFormat;
    breite = bild.EncodedWidth;
    hoehe = bild.EncodedHeight;
    farbraum = bild.ColorSpace;
    farbbereich = bild.ColorRange;
    for (int e = 0; e < 4; ++e) {
        const std::size_t groesse = EbenenBytes(bild, e);
        ebenen[e] = groesse ? ziel : nullptr;
        zeilenlaenge[e] = groesse ? bild.Linesize[e] : 0;
        if (groesse) {
            std::memcpy(ziel, bild.Data[e], groesse);
            ziel += groesse;
        }
    }
}

} // namespace kinovark
