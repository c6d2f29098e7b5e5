#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ffms.h>
#include <vector>

namespace kinovark {

// Ein decodiertes Bild im Pixelformat des Videos, in eigenen Puffern. FFMS2 gibt nur einen
// Zeiger in seinen Speicher heraus, der beim nächsten Abruf ungültig wird; wer das Bild
// behalten will, kopiert es hierher. Ein wiederverwendetes Rohbild behält seine Puffer, so
// dass eine neue Kopie keine frischen Speicherseiten anfordert.
struct Rohbild {
    int format = -1; // AVPixelFormat
    int breite = 0;
    int hoehe = 0;
    int farbraum = 0;    // AVColorSpace
    int farbbereich = 0; // FFMS_ColorRanges
    std::array<std::vector<uint8_t>, 4> ebenen;
    std::array<int, 4> zeilenlaenge{};

    void Kopiere(const FFMS_Frame& bild);
    std::size_t Bytes() const;
};

} // namespace kinovark
