#pragma once

#include "model/Projektdaten.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kinovark {

// Die Punkte eines Diagramms: je Messpunkt ein Abszissen- und ein Ordinatenwert.
struct Messreihe {
    std::vector<double> x;
    std::vector<double> y;
};

// Die Werte der beiden Größen (Index der Achsenwahl, Achsengroessen) aller Punkte, wie das
// Diagramm sie zeigt (t in Sekunden nach t0, berechnete Größen aus ihrer Formel); ein Punkt, dem
// einer der beiden Werte fehlt (KeinWert, nicht endlich), fehlt auch hier. Die abgeleiteten Größen
// werden gelesen, wie die Kinematik sie zuletzt berechnet hat.
Messreihe DiagrammMessreihe(const Projektdaten& projekt, int abszisse, int ordinate);

} // namespace kinovark
