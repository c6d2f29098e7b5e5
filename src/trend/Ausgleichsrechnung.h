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

// Höchste Kreisfrequenz, die die Abtastung der Abszisse noch trägt: π durch den Median der
// Schritte zwischen verschiedenen Abszissenwerten; darüber erscheint jede Schwingung als eine
// langsamere. Unendlich bei weniger als zwei verschiedenen Werten.
double Nyquistgrenze(std::vector<double> x);

// Startwerte aus den Punkten, die aussichtsreichsten zuerst, höchstens `anzahl`: je eine der
// höchsten Spitzen des Periodogramms als Periode, Dämpfung aus dem Abklingen der Ausschläge,
// Amplitude, Phase und Versatz dann aus einer linearen Ausgleichsrechnung.
std::vector<Sinusparameter> Startwerte(const Messreihe& reihe, bool gedaempft, size_t anzahl);

enum class Sinusbefund {
    Gefunden,
    KeineKonvergenz, // von keinem Startwert aus
    KeineSchwingung, // konvergiert, aber keine Kurve innerhalb des Modells und besser als der
                     // Mittelwert
};

struct Sinusergebnis {
    Sinusbefund befund = Sinusbefund::KeineKonvergenz;
    Sinusparameter parameter;
};

// Levenberg-Marquardt ab einem Startwert nach dem anderen. Gefunden ist die erste Kurve, die
// wenigstens die Hälfte der Streuung der Ordinaten um ihren Mittelwert erklärt (R² ≥ 0,5, mit
// den Parametern als float, wie sie gespeichert werden), deren Kreisfrequenz unter der
// Nyquistgrenze liegt und deren Dämpfung nicht negativ ist. Strebt die gedämpfte Rechnung zu einem
// k < 0, gilt dort die beste Kurve mit k = 0, der ungedämpfte Sinus vom selben Startwert aus.
Sinusergebnis Sinus(const Messreihe& reihe, bool gedaempft, int hoechsteAuswertungen);

} // namespace kinovark::ausgleich
