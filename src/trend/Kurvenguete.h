#pragma once

#include "trend/Messreihe.h"
#include "trend/Trendmodell.h"

#include <QString>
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

// Eine Gütezahl mit höchstens vier gültigen Stellen, ohne angehängte Nullen und, wo nötig, in
// Exponentform, mit dem Dezimaltrenner des Gebietsschemas: "0,9991", "0,875", "-4,8e+15".
QString Guetezahl(double wert);

} // namespace kinovark
