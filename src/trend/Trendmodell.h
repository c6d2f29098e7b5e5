#pragma once

#include "model/Projektdaten.h"

#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace kinovark {

// Die Trendkurven der Auswahl "Trendkurve"; der Wert ist der gespeicherte Index `Trendkurve`.
enum class Trendmodell : int32_t { Keine = 0, Linear, Quadratisch, Sinus, SinusGedaempft };

// Die Kurve als Funktion der Abszisse; leer bei "Keine".
using Trendfunktion = std::function<long double(long double)>;

// Das Modell, das der gespeicherte Index meint; ein unbekannter Index gilt als "Keine".
Trendmodell ModellAusIndex(int32_t index);

// Eintrag der Auswahl ("Linear", "Sinus (gedämpft)", ...).
QString Modellname(Trendmodell modell);

// Die Namen der Parameter in ihrer Reihenfolge: m, b / a, b, c / a, b, c, d / a, b, c, d, k.
std::vector<QString> Parameternamen(Trendmodell modell);
int Parameterzahl(Trendmodell modell);

// Die gespeicherten Parameter des Modells in ihrer Reihenfolge.
std::vector<float> GespeicherteParameter(const TDiagrammEinstellungen& einstellungen,
                                         Trendmodell modell);
// Speichert alle Parameter des Modells; `werte` hat genau Parameterzahl(modell) Einträge.
void ParameterSpeichern(TDiagrammEinstellungen& einstellungen, Trendmodell modell,
                        std::span<const double> werte);

// y(x) des Modells mit den Parametern in ihrer Reihenfolge, in long double gerechnet.
long double Trendwert(Trendmodell modell, std::span<const long double> parameter, long double x);

// Die Kurve des Modells mit festen Parametern, etwa denen der Wertefelder.
Trendfunktion TrendfunktionAus(Trendmodell modell, std::span<const double> parameter);
// Die Kurve der gewählten Trendkurve mit den gespeicherten Parametern.
Trendfunktion TrendfunktionAus(const TDiagrammEinstellungen& einstellungen);

} // namespace kinovark
