/*
 * Sizes, references and copies the up to four planes of a decoded FFMS2 frame. Each of these paths
 * takes its byte counts from the same per-plane calculation, so a buffer sized with the static
 * Bytes holds what Kopiere writes. A copy begins as a reference into the frame's memory and then
 * moves its plane pointers into the target.
 */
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
        // Rounds up so that an odd height keeps its last chroma row: 5 rows at a shift of 1 give
        // 3, not 2.
        const int zeilen = farbebene
                               ? AV_CEIL_RSHIFT(bild.EncodedHeight, beschreibung.log2_chroma_h)
                               : bild.EncodedHeight;
        return std::size_t(bild.Linesize[ebene]) * zeilen;
    }
    // The plane count leaves out the palette, which sits in the second data slot, so its size is
    // supplied here.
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

Rohbild Rohbild::Verweis(const FFMS_Frame& bild) {
    Rohbild verweis;
    verweis.format = bild.EncodedPixelFormat;
    verweis.breite = bild.EncodedWidth;
    verweis.hoehe = bild.EncodedHeight;
    verweis.farbraum = bild.ColorSpace;
    verweis.farbbereich = bild.ColorRange;
    for (int e = 0; e < 4; ++e) {
        const std::size_t groesse = EbenenBytes(bild, e);
        verweis.ebenen[e] = groesse ? bild.Data[e] : nullptr;
        verweis.zeilenlaenge[e] = groesse ? bild.Linesize[e] : 0;
        verweis.ebenenBytes[e] = groesse;
    }
    return verweis;
}

void Rohbild::Kopiere(const FFMS_Frame& bild, uint8_t* ziel) {
    *this = Verweis(bild);
    for (int e = 0; e < 4; ++e) {
        // Planes are packed back to back with their line sizes unchanged; an absent plane keeps
        // its null pointer and takes no space.
        if (ebenenBytes[e]) {
            std::memcpy(ziel, ebenen[e], ebenenBytes[e]);
            ebenen[e] = ziel;
            ziel += ebenenBytes[e];
        }
    }
}

std::size_t Rohbild::Bytes() const {
    std::size_t summe = 0;
    for (const std::size_t groesse : ebenenBytes) {
        summe += groesse;
    }
    return summe;
}

} // namespace kinovark
