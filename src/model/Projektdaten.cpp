/*
 * Resets a project and maintains its point list. Setting a point leaves the list sorted by time
 * and numbered from 1, while removing one leaves the numbers of the others unchanged.
 */
#include "model/Projektdaten.h"

#include <algorithm>

namespace kinovark {

void ResetProjektdaten(Projektdaten& projekt) {
    const Klickmodus modus = projekt.Modus;
    projekt = Projektdaten{};
    projekt.Modus = modus;
}

void MesspunktSetzen(Projektdaten& projekt, int32_t PixelX, int32_t PixelY, int32_t t) {
    auto& punkte = projekt.Messpunkte;
    bool gefunden = false;
    for (auto& punkt : punkte) {
        // The search goes on after a hit, so several points sharing this time all move to the new
        // place.
        if (punkt.t == t) {
            punkt.PixelX = PixelX;
            punkt.PixelY = PixelY;
            gefunden = true;
        }
    }
    if (!gefunden) {
        TMesspunkt neu;
        neu.t = t;
        neu.PixelX = PixelX;
        neu.PixelY = PixelY;
        punkte.push_back(neu);
    }
    // Stabil, damit zwei Punkte gleicher Zeit aus einer geladenen Datei beide erhalten bleiben.
    std::stable_sort(punkte.begin(), punkte.end(),
                     [](const TMesspunkt& a, const TMesspunkt& b) { return a.t < b.t; });
    // Die abgeleiteten Größen gelten erst nach der nächsten Berechnung wieder.
    for (size_t k = 0; k < punkte.size(); ++k) {
        // Starting from an empty point resets the derived values and reserve fields; time, pixels
        // and comment are carried over. The comment is moved out before the old point is
        // overwritten.
        TMesspunkt neu;
        neu.Nr = static_cast<int32_t>(k + 1);
        neu.t = punkte[k].t;
        neu.PixelX = punkte[k].PixelX;
        neu.PixelY = punkte[k].PixelY;
        neu.Kommentar = std::move(punkte[k].Kommentar);
        punkte[k] = std::move(neu);
    }
}

void MesspunktEntfernen(Projektdaten& projekt, int32_t index) {
    auto& punkte = projekt.Messpunkte;
    if (index < 0 || static_cast<size_t>(index) >= punkte.size()) {
        return;
    }
    punkte.erase(punkte.begin() + index);
}

} // namespace kinovark
