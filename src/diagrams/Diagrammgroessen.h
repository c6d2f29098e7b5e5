#pragma once

#include "model/Projektdaten.h"

#include <QColor>
#include <QString>
#include <array>
#include <vector>

namespace kinovark {

// Die neun Größen, die ein Diagramm gegeneinander aufträgt, in der Reihenfolge der
// Achsenauswahl; ihr Index ist der gespeicherte Wert von `Abszisse` und `Ordinate`.
inline constexpr std::array<const char*, 9> kDiagrammgroessen = {"t",  "x", "y",  "v", "vx",
                                                                 "vy", "a", "ax", "ay"};

// Index einer Größe nach ihrem Namen; ein anderer Name wirft Fehler mit deutschem Text.
int DiagrammgroessenIndex(const QString& name);

// Die Werte der Größe `index` für alle Punkte in der Reihenfolge von `Messpunkte`: t in
// Sekunden nach t0, sonst die zuletzt berechneten Felder. Werte, die keine endliche Zahl sind
// (aus einer beschädigten Datei), werden zu KeinWertF und damit wie fehlende Werte übergangen.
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
