#pragma once

#include "model/Projektdaten.h"

#include <vector>

namespace kinovark {

// Pfeile für v und a auf dem Videobild: welche gezeigt werden, ob mit ihren x- und
// y-Komponenten, und ihr Maßstab in Pixeln je Längeneinheit/s bzw. Längeneinheit/s² (0: ein
// Maßstab aus den Daten, bei dem der längste Pfeil etwa ein Fünftel der Bildbreite misst).
// Gespeichert im Zusatzblock "KVPFEILE", nur wenn etwas von den Vorgaben abweicht.
struct Pfeiloptionen {
    bool Geschwindigkeit = false;
    bool Beschleunigung = false;
    bool Komponenten = false;
    double MassstabV = 0;
    double MassstabA = 0;
    bool operator==(const Pfeiloptionen&) const = default;
};

inline constexpr char kPfeilKennung[] = "KVPFEILE";
// Ein beschädigter Block oder unsinnige Maßstäbe ergeben die Vorgaben.
Pfeiloptionen PfeileLesen(const std::vector<TZusatzblock>& bloecke);
void PfeileSchreiben(std::vector<TZusatzblock>& bloecke, const Pfeiloptionen& pfeile);

} // namespace kinovark
