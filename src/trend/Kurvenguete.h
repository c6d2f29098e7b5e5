#pragma once

#include "trend/Messreihe.h"
#include "trend/Trendmodell.h"

#include <optional>

namespace kinovark {

// Wie gut eine Kurve auf den Punkten liegt, gleich ob von Hand gesetzt oder ausgeglichen.
struct Kurvenguete {
    // Wurzel aus dem mittleren Abweichungsquadrat, in der Einheit der Ordinate; ohne Punkte leer.
    std::optional<double> mittlereAbweichung;
    // Bestimmtheitsmaß 1 − Restquadratsumme / Quadratsumme um den Mittelwert; leer, wenn alle
    // Ordinatenwerte gleich sind (dann gibt es keine Streuung zu erklären).
    std::optional<double> bestimmtheitsmass;
};

Kurvenguete Guete(const Trendfunktion& kurve, const Messreihe& reihe);

} // namespace kinovark
