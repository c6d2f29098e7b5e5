#include "trend/Ausgleichsrechnung.h"
#include "trend/Kurvenguete.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unsupported/Eigen/NonLinearOptimization>

namespace kinovark::ausgleich {

namespace {

// Die Abweichungen a·e^(−k·x)·sin(b·x + c) + d − y und ihre Ableitungen nach a, b, c, d
// (und k) für Eigens Levenberg-Marquardt.
class Sinusabweichung {
public:
    Sinusabweichung(const Messreihe& reihe, bool gedaempft)
        : reihe_(reihe), parameter_(gedaempft ? 5 : 4) {}

    int inputs() const { return parameter_; }
    int values() const { return static_cast<int>(reihe_.x.size()); }

    int operator()(const Eigen::VectorXd& p, Eigen::VectorXd& abweichung) const {
        for (Eigen::Index i = 0; i < abweichung.size(); ++i) {
            const double x = X(i);
            abweichung(i) =
                p(0) * Huelle(p, x) * std::sin(p(1) * x + p(2)) + p(3) - reihe_.y[Stelle(i)];
        }
        return 0;
    }

    int df(const Eigen::VectorXd& p, Eigen::MatrixXd& jacobi) const {
        for (Eigen::Index i = 0; i < jacobi.rows(); ++i) {
            const double x = X(i);
            const double huelle = Huelle(p, x);
            const double sinus = std::sin(p(1) * x + p(2));
            const double kosinus = std::cos(p(1) * x + p(2));
            jacobi(i, 0) = huelle * sinus;
            jacobi(i, 1) = p(0) * huelle * kosinus * x;
            jacobi(i, 2) = p(0) * huelle * kosinus;
            jacobi(i, 3) = 1.0;
            if (parameter_ == 5) {
                jacobi(i, 4) = -x * p(0) * huelle * sinus;
            }
        }
        return 0;
    }

private:
    static size_t Stelle(Eigen::Index i) { return static_cast<size_t>(i); }
    double X(Eigen::Index i) const { return reihe_.x[Stelle(i)]; }
    double Huelle(const Eigen::VectorXd& p, double x) const {
        return parameter_ == 5 ? std::exp(-p(4) * x) : 1.0;
    }

    const Messreihe& reihe_;
    int parameter_;
};

bool Konvergiert(Eigen::LevenbergMarquardtSpace::Status status) {
    using namespace Eigen::LevenbergMarquardtSpace;
    switch (status) {
    case RelativeReductionTooSmall:
    case RelativeErrorTooSmall:
    case RelativeErrorAndReductionTooSmall:
    case CosinusTooSmall:
    // Die Toleranzen sind so klein, dass keine Verbesserung mehr möglich ist: ein Minimum.
    case FtolTooSmall:
    case XtolTooSmall:
    case GtolTooSmall:
        return true;
    default:
        return false;
    }
}

// a ≥ 0, b ≥ 0 und c in (−π, π]: dieselbe Kurve, eindeutig geschrieben.
void Ordnen(Sinusparameter& p) {
    if (p.b < 0) { // a·sin(−|b|x + c) = −a·sin(|b|x − c)
        p.b = -p.b;
        p.c = -p.c;
        p.a = -p.a;
    }
    if (p.a < 0) {
        p.a = -p.a;
        p.c += std::numbers::pi;
    }
    p.c = std::remainder(p.c, 2 * std::numbers::pi);
    if (p.c <= -std::numbers::pi) {
        p.c += 2 * std::numbers::pi;
    }
}

bool Endlich(const Sinusparameter& p) {
    return std::isfinite(p.a) && std::isfinite(p.b) && std::isfinite(p.c) && std::isfinite(p.d) &&
           std::isfinite(p.k);
}

// So viele Spitzen des Periodogramms werden nacheinander als Startwert versucht.
constexpr size_t kStartwerte = 6;

// Erkennbar schwingen die Messwerte, wenn der Sinus wenigstens die Hälfte ihrer Streuung um den
// Mittelwert erklärt. Eine Kurve, die weniger erklärt, folgt dem Rauschen oder einem Bogen ohne
// Schwingung mit ein paar Wellen; eine, die die Punkte schlechter trifft als ihr Mittelwert,
// erklärt gar nichts. Mit gleichen Ordinaten gibt es nichts zu erklären.
constexpr double kErkennbareSchwingung = 0.5;

bool Erkennbar(const Sinusparameter& p, const Messreihe& reihe, bool gedaempft) {
    std::vector<double> gespeichert{static_cast<float>(p.a), static_cast<float>(p.b),
                                    static_cast<float>(p.c), static_cast<float>(p.d)};
    if (gedaempft) {
        gespeichert.push_back(static_cast<float>(p.k));
    }
    const Trendmodell modell = gedaempft ? Trendmodell::SinusGedaempft : Trendmodell::Sinus;
    const auto r2 = Guete(TrendfunktionAus(modell, gespeichert), reihe).bestimmtheitsmass;
    return r2 && *r2 >= kErkennbareSchwingung;
}

// Levenberg-Marquardt ab `start` auf den um die Mitte verschobenen Punkten; leer, wenn die
// Rechnung nicht konvergiert.
std::optional<Sinusparameter> Verfeinern(const Messreihe& verschoben, const Sinusparameter& start,
                                         bool gedaempft, int hoechsteAuswertungen) {
    Eigen::VectorXd p(gedaempft ? 5 : 4);
    p.head<4>() << start.a, start.b, start.c, start.d;
    if (gedaempft) {
        p(4) = start.k;
    }
    Sinusabweichung abweichung(verschoben, gedaempft);
    Eigen::LevenbergMarquardt<Sinusabweichung> verfahren(abweichung);
    verfahren.parameters.maxfev = hoechsteAuswertungen;
    if (!Konvergiert(verfahren.minimize(p))) {
        return std::nullopt;
    }
    return Sinusparameter{p(0), p(1), p(2), p(3), gedaempft ? p(4) : 0.0};
}

} // namespace

double Nyquistgrenze(std::vector<double> x) {
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    if (x.size() < 2) {
        return std::numeric_limits<double>::infinity();
    }
    std::vector<double> schritte;
    for (size_t i = 1; i < x.size(); ++i) {
        schritte.push_back(x[i] - x[i - 1]);
    }
    const auto mitte = schritte.begin() + static_cast<std::ptrdiff_t>(schritte.size() / 2);
    std::nth_element(schritte.begin(), mitte, schritte.end());
    return std::numbers::pi / *mitte;
}

Sinusergebnis Sinus(const Messreihe& reihe, bool gedaempft, int hoechsteAuswertungen) {
    // Gerechnet wird um die Mitte der Abszissen: dort hängen Periode und Phase am wenigsten
    // zusammen, und e^(−k·x) bleibt in der Größenordnung der Ausschläge.
    const auto [kleinstes, groesstes] = std::minmax_element(reihe.x.begin(), reihe.x.end());
    const double mitte = (*kleinstes + *groesstes) / 2.0;
    Messreihe verschoben{reihe.x, reihe.y};
    for (double& x : verschoben.x) {
        x -= mitte;
    }
    const double grenze = Nyquistgrenze(reihe.x);
    const std::vector<Sinusparameter> starts = Startwerte(verschoben, gedaempft, kStartwerte);
    Sinusergebnis ergebnis{
        starts.empty() ? Sinusbefund::KeineSchwingung : Sinusbefund::KeineKonvergenz, {}};
    for (const Sinusparameter& start : starts) {
        auto p = Verfeinern(verschoben, start, gedaempft, hoechsteAuswertungen);
        // Ein anwachsender Sinus liegt außerhalb des Modells; am Rand k = 0 ist es der ungedämpfte.
        if (p && p->k < 0) {
            p = Verfeinern(verschoben, start, false, hoechsteAuswertungen);
        }
        if (!p) {
            continue;
        }
        ergebnis.befund = Sinusbefund::KeineSchwingung;
        // Zurück auf x: sin(b(x − m) + c) = sin(bx + c − bm), e^(−k(x − m)) = e^(km)·e^(−kx).
        p->c -= p->b * mitte;
        p->a *= std::exp(p->k * mitte);
        Ordnen(*p);
        if (Endlich(*p) && p->b < grenze && Erkennbar(*p, reihe, gedaempft)) {
            return {Sinusbefund::Gefunden, *p};
        }
    }
    return ergebnis;
}

} // namespace kinovark::ausgleich
