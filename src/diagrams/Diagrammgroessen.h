#pragma once

#include "model/Groessenwahl.h"
#include "model/Projektdaten.h"

#include <QColor>
#include <QString>
#include <vector>

namespace kinovark {

// Die Werte der Größe `index` der Achsenwahl (Achsengroessen) für alle Punkte in der Reihenfolge
// von `Messpunkte`: t in Sekunden nach t0, berechnete Größen aus ihrer Formel, sonst die zuletzt
// berechneten Felder. Werte, die keine endliche Zahl sind (aus einer beschädigten Datei), werden
// zu KeinWertF und damit wie fehlende Werte übergangen.
std::vector<float> Diagrammwerte(const Projektdaten& projekt, int index);

// Die Reihe eines weiteren Körpers: seine Werte der beiden Achsen und seine Farbe.
struct Koerperreihe {
    std::vector<float> Abszisse, Ordinate;
    QColor Farbe;
};

// Mit "Alle Körper zeigen" die Reihen der übrigen Körper (und des Schwerpunkts, wenn es ihn
// gibt), durchgerechnet; sonst keine.
std::vector<Koerperreihe> WeitereKoerperreihen(const Projektdaten& projekt, int abszisse,
                                               int ordinate);

} // namespace kinovark
