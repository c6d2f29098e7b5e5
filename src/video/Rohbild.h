#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ffms.h>

namespace kinovark {

// Ein decodiertes Bild im Pixelformat des Videos. FFMS2 gibt nur einen Zeiger in seinen
// Speicher heraus, der beim nächsten Abruf ungültig wird; wer das Bild behalten will, kopiert
// es in Speicher, der ihm gehört (die Ebenen zeigen dorthin).
struct Rohbild {
    int format = -1; // AVPixelFormat
    int breite = 0;
    int hoehe = 0;
    int farbraum = 0;    // AVColorSpace
    int farbbereich = 0; // FFMS_ColorRanges
    std::array<const uint8_t*, 4> ebenen{};
    std::array<int, 4> zeilenlaenge{};
    std::array<std::size_t, 4> ebenenBytes{}; // Bytes jeder Ebene (0: keine)

    // Wie viele Bytes die Ebenen des Bildes zusammen brauchen.
    static std::size_t Bytes(const FFMS_Frame& bild);
    // Das Bild, wie es im Speicher von FFMS2 liegt, ohne Kopie: gültig bis zum nächsten Abruf.
    static Rohbild Verweis(const FFMS_Frame& bild);
    // Kopiert das Bild nach `ziel`, wo Bytes(bild) Platz sein muss.
    void Kopiere(const FFMS_Frame& bild, uint8_t* ziel);
    // Wie viele Bytes die Ebenen zusammen belegen.
    std::size_t Bytes() const;
};

} // namespace kinovark
