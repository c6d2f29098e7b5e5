#include "trend/Ausgleichsrechnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace kinovark::ausgleich {

namespace {

// Ein Ausschlag gilt erst als Seitenwechsel, wenn er ein Viertel der Amplitude übersteigt:
// so zählt Rauschen um die Mittellage nicht als Nulldurchgang.
constexpr double kSchwelleJeAmplitude = 0.25;
// Die Amplitude aus dem 5- und 95-%-Quantil, damit einzelne Ausreißer sie nicht aufblähen.
constexpr double kQuantil = 0.05;

struct Sortiert {
    std::vector<double> x, y;
};

Sortiert NachAbszisse(const Messreihe& reihe) {
    std::vector<size_t> folge(reihe.x.size());
    std::iota(folge.begin(), folge.end(), size_t{0});
    std::stable_sort(folge.begin(), folge.end(),
                     [&](size_t i, size_t j) { return reihe.x[i] < reihe.x[j]; });
    Sortiert s;
    for (size_t i : folge) {
        s.x.push_back(reihe.x[i]);
        s.y.push_back(reihe.y[i]);
    }
    return s;
}

double Quantil(std::vector<double> werte, double anteil) {
    const auto stelle = static_cast<std::ptrdiff_t>(anteil * static_cast<double>(werte.size() - 1));
    std::nth_element(werte.begin(), werte.begin() + stelle, werte.end());
    return werte[static_cast<size_t>(stelle)];
}

struct Schwingungsbild {
    std::vector<double> nulldurchgaenge;         // Abszissen
    std::vector<double> spitzenX, spitzenBetrag; // größter Ausschlag je voller Halbperiode
};

// Läuft die Punkte entlang und merkt sich, wo die Kurve die Mittellage kreuzt (linear
// zwischen den Nachbarpunkten) und wie weit sie zwischen zwei Kreuzungen ausschlägt.
Schwingungsbild Durchgaenge(const Sortiert& s, double mitte, double schwelle) {
    Schwingungsbild bild;
    int seite = 0;
    double letzteKreuzung = s.x.front();
    double spitze = 0, spitzeBei = s.x.front();
    for (size_t i = 0; i < s.x.size(); ++i) {
        const double r = s.y[i] - mitte;
        if (i > 0) {
            const double vorher = s.y[i - 1] - mitte;
            if ((vorher < 0) != (r < 0) && vorher != r) {
                letzteKreuzung = s.x[i - 1] + (s.x[i] - s.x[i - 1]) * vorher / (vorher - r);
            }
        }
        const int neueSeite = r > schwelle ? 1 : (r < -schwelle ? -1 : seite);
        if (seite != 0 && neueSeite != seite) {
            if (!bild.nulldurchgaenge.empty()) {
                bild.spitzenX.push_back(spitzeBei);
                bild.spitzenBetrag.push_back(spitze);
            }
            bild.nulldurchgaenge.push_back(letzteKreuzung);
            spitze = 0;
        }
        seite = neueSeite;
        if (std::fabs(r) > spitze) {
            spitze = std::fabs(r);
            spitzeBei = s.x[i];
        }
    }
    return bild;
}

// Abklingkonstante aus den Spitzen: ln(Spitze) fällt linear mit der Steigung −k.
double Abklingen(const Schwingungsbild& bild) {
    const auto n = static_cast<Eigen::Index>(bild.spitzenX.size());
    if (n < 2) {
        return 0.0;
    }
    Eigen::MatrixXd a(n, 2);
    Eigen::VectorXd y(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        a(i, 0) = bild.spitzenX[static_cast<size_t>(i)];
        a(i, 1) = 1.0;
        y(i) = std::log(bild.spitzenBetrag[static_cast<size_t>(i)]);
    }
    const auto gerade = KleinsteQuadrate(a, y);
    return gerade ? std::max(0.0, -(*gerade)(0)) : 0.0;
}

} // namespace

Sinusparameter Startwerte(const Messreihe& reihe, bool gedaempft) {
    const Sortiert s = NachAbszisse(reihe);
    Sinusparameter p;
    p.d = std::accumulate(s.y.begin(), s.y.end(), 0.0) / static_cast<double>(s.y.size());
    p.a = (Quantil(s.y, 1.0 - kQuantil) - Quantil(s.y, kQuantil)) / 2.0;

    const Schwingungsbild bild = Durchgaenge(s, p.d, kSchwelleJeAmplitude * p.a);
    const auto& kreuzungen = bild.nulldurchgaenge;
    // Ohne zwei Nulldurchgänge ist höchstens eine halbe Periode zu sehen.
    double halbperiode = s.x.back() - s.x.front();
    if (kreuzungen.size() >= 2 && kreuzungen.back() > kreuzungen.front()) {
        halbperiode =
            (kreuzungen.back() - kreuzungen.front()) / static_cast<double>(kreuzungen.size() - 1);
    }
    p.b = std::numbers::pi / halbperiode;
    p.k = gedaempft ? Abklingen(bild) : 0.0;

    // Bei fester Periode und Dämpfung ist die Kurve linear in α = a·cos c, β = a·sin c und d.
    const auto n = static_cast<Eigen::Index>(s.x.size());
    Eigen::MatrixXd a(n, 3);
    for (Eigen::Index i = 0; i < n; ++i) {
        const double x = s.x[static_cast<size_t>(i)];
        const double huelle = std::exp(-p.k * x);
        a(i, 0) = huelle * std::sin(p.b * x);
        a(i, 1) = huelle * std::cos(p.b * x);
        a(i, 2) = 1.0;
    }
    const auto loesung = KleinsteQuadrate(a, Eigen::Map<const Eigen::VectorXd>(s.y.data(), n));
    if (loesung) {
        p.a = std::hypot((*loesung)(0), (*loesung)(1));
        p.c = std::atan2((*loesung)(1), (*loesung)(0));
        p.d = (*loesung)(2);
    }
    return p;
}

} // namespace kinovark::ausgleich
