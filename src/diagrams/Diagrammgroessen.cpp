/*
 * Turns an axis index into one value per point for the diagram. Index 0 is the time, the next ones
 * read stored fields, and from kFesteAchsen on the values come from BerechneteWerte.
 * WeitereKoerperreihen takes the same path for the other bodies, so their series mark gaps with
 * KeinWertF too.
 */
#include "diagrams/Diagrammgroessen.h"

#include "model/GenaueZeiten.h"
#include "model/Koerper.h"

#include <cmath>

namespace kinovark {

namespace {

// Die Felder der Größen 1 bis 8; die Zeit (Index 0) wird aus t und t0 berechnet.
constexpr float TMesspunkt::*kFelder[] = {&TMesspunkt::x,  &TMesspunkt::y,  &TMesspunkt::v,
                                          &TMesspunkt::vx, &TMesspunkt::vy, &TMesspunkt::a,
                                          &TMesspunkt::ax, &TMesspunkt::ay};

// With t0 = 500 and a point time of 2500, index 0 gives (2500 - 500) / 1000 = 2 seconds. Any other
// index must lie from 1 (x) to 8 (ay).
float Groesse(const TMesspunkt& punkt, float t0, int index, const std::vector<GenaueZeit>& zeiten) {
    if (index == 0) {
        // Genauer gerechnet, damit große Videozeiten nicht schon vor dem Teilen runden.
        return static_cast<float>((Punktzeit(punkt, zeiten) - static_cast<long double>(t0)) /
                                  1000.0L);
    }
    return punkt.*kFelder[index - 1];
}

} // namespace

std::vector<float> Diagrammwerte(const Projektdaten& projekt, int index) {
    std::vector<float> werte;
    if (index >= kFesteAchsen) {
        werte = BerechneteWerte(projekt, index);
        for (float& wert : werte)
            wert = std::isfinite(wert) ? wert : KeinWertF;
        return werte;
    }
    werte.reserve(projekt.Messpunkte.size());
    // The exact times are read once for all points, and only when the time is asked for.
    const std::vector<GenaueZeit> zeiten =
        index == 0 ? GenaueZeitenLesen(projekt.Zusatzdaten) : std::vector<GenaueZeit>{};
    for (const auto& punkt : projekt.Messpunkte) {
        const float wert = Groesse(punkt, projekt.Einstellungen.t0, index, zeiten);
        werte.push_back(std::isfinite(wert) ? wert : KeinWertF);
    }
    return werte;
}

std::vector<Koerperreihe> WeitereKoerperreihen(const Projektdaten& projekt, int abszisse,
                                               int ordinate) {
    std::vector<Koerperreihe> reihen;
    if (!projekt.AlleKoerperZeigen)
        return reihen;
    for (int k : WeitereKoerper(projekt)) {
        // Both axes are read from the same copy, so position i means the same point in both
        // series.
        const Projektdaten koerper = MitKoerper(projekt, k);
        reihen.push_back({Diagrammwerte(koerper, abszisse), Diagrammwerte(koerper, ordinate),
                          QColor(QRgb(KoerperFarbe(projekt, k)))});
    }
    return reihen;
}

} // namespace kinovark
