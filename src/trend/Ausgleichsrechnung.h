#pragma once

// Nur für die Quellen von "Ausgleichen": hier darf Eigen sichtbar sein.

#include "trend/Messreihe.h"

#include <Eigen/Dense>
#include <optional>
#include <vector>

namespace kinovark::ausgleich {

// p mit kleinster Quadratsumme von A·p − y, über die QR-Zerlegung mit Spaltentausch (die
// Normalgleichungen würden die Kondition quadrieren); leer, wenn die Spalten abhängig sind.
std::optional<Eigen::VectorXd> KleinsteQuadrate(const Eigen::MatrixXd& a, const Eigen::VectorXd& y);

// Koeffizienten des Polynoms vom Grad `grad` (1 oder 2), höchste Potenz zuerst.
std::optional<std::vector<double>> Polynom(const Messreihe& reihe, int grad);

// a, b, c, d, k von y = a·e^(−k·x)·sin(b·x + c) + d; k = 0 für den ungedämpften Sinus.
struct Sinusparameter {
    double a = 0, b = 0, c = 0, d = 0, k = 0;
};

// Startwerte aus den Punkten: Periode aus dem Periodogramm, Dämpfung aus dem Abklingen der
// Ausschläge, Amplitude, Phase und Versatz dann aus einer linearen Ausgleichsrechnung.
Sinusparameter Startwerte(const Messreihe& reihe, bool gedaempft);

// Levenberg-Marquardt ab den Startwerten; leer, wenn die Rechnung nicht konvergiert.
std::optional<Sinusparameter> Sinus(const Messreihe& reihe, bool gedaempft,
                                    int hoechsteAuswertungen);

} // namespace kinovark::ausgleich
