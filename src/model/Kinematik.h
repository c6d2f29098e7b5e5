#pragma once

#include "model/Projektdaten.h"

namespace kinovark {

// Berechnet Ort, Verschiebung, Strecke, Geschwindigkeiten und Beschleunigungen des Punktes
// `index` aus seinen Rohdaten und dem bereits berechneten Vorgänger. Gerechnet wird in
// long double aus den gespeicherten float-Werten; gespeichert wird als float.
void BerechneMesspunkt(Projektdaten& projekt, int32_t index);

// Berechnet alle Punkte in aufsteigender Reihenfolge; jeder Punkt braucht seinen Vorgänger.
void BerechneAlleMesspunkte(Projektdaten& projekt);

} // namespace kinovark
