#pragma once

#include "model/Projektdaten.h"

#include <functional>

namespace kinovark {

// Die im Projekt gespeicherte Trendkurve als Funktion der Abszisse, Winkel im Bogenmaß:
// 1 linear, 2 quadratisch, 3 Sinus, 4 gedämpfter Sinus. Leer bei 0 ("Keine") und bei jeder
// anderen Zahl, wie sie eine beschädigte Datei enthalten kann.
std::function<long double(long double)> GespeicherteTrendkurve(const TDiagrammEinstellungen& d);

} // namespace kinovark
