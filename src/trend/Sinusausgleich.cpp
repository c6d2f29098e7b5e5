#include "trend/Ausgleichsrechnung.h"

#include <algorithm>
#include <cmath>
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

} // namespace

std::optional<Sinusparameter> Sinus(const Messreihe& reihe, bool gedaempft,
                                    int hoechsteAuswertungen) {
    // Gerechnet wird um die Mitte der Abszissen: dort hängen Periode und Phase am wenigsten
    // zusammen, und e^(−k·x) bleibt in der Größenordnung der Ausschläge.
    const auto [kleinstes, groesstes] = std::minmax_element(reihe.x.begin(), reihe.x.end());
    const double mitte = (*kleinstes + *groesstes) / 2.0;
    Messreihe verschoben{reihe.x, reihe.y};
    for (double& x : verschoben.x) {
        x -= mitte;
    }
    const Sinusparameter start = Startwerte(verschoben, gedaempft);
    Eigen::VectorXd p(gedaempft ? 5 : 4);
    p.head<4>() << start.a, start.b, start.c, start.d;
    if (gedaempft) {
        p(4) = start.k;
    }

    Sinusabweichung abweichung(verschoben, gedaempft);
    Eigen::LevenbergMarquardt<Sinusabweichung> verfahren(abweichung);
    verfahren.parameters.maxfev = hoechsteAuswertungen;
    const auto status = verfahren.minimize(p);
    if (!Konvergiert(status)) {
        return std::nullopt;
    }

    Sinusparameter ergebnis{p(0), p(1), p(2), p(3), gedaempft ? p(4) : 0.0};
    // Zurück auf x: sin(b(x − m) + c) = sin(bx + c − bm), e^(−k(x − m)) = e^(km)·e^(−kx).
    ergebnis.c -= ergebnis.b * mitte;
    ergebnis.a *= std::exp(ergebnis.k * mitte);
    Ordnen(ergebnis);
    if (!Endlich(ergebnis)) {
        return std::nullopt;
    }
    return ergebnis;
}

} // namespace kinovark::ausgleich
