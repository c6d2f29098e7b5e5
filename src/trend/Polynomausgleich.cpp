#include "trend/Ausgleichsrechnung.h"

#include <algorithm>

namespace kinovark::ausgleich {

std::optional<Eigen::VectorXd> KleinsteQuadrate(const Eigen::MatrixXd& a,
                                                const Eigen::VectorXd& y) {
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> zerlegung(a);
    if (zerlegung.rank() < a.cols()) {
        return std::nullopt;
    }
    return Eigen::VectorXd(zerlegung.solve(y));
}

std::optional<std::vector<double>> Polynom(const Messreihe& reihe, int grad) {
    const auto n = static_cast<Eigen::Index>(reihe.x.size());
    const auto [kleinstes, groesstes] = std::minmax_element(reihe.x.begin(), reihe.x.end());
    // Gerechnet wird in u = (x − mitte) / halbe Breite aus [−1, 1]: so bleiben die Spalten
    // auch bei Zeiten wie 100 bis 101 s gut unterscheidbar.
    const double mitte = (*kleinstes + *groesstes) / 2.0;
    const double breite = (*groesstes - *kleinstes) / 2.0;
    if (!(breite > 0)) {
        return std::nullopt;
    }
    Eigen::MatrixXd a(n, grad + 1);
    for (Eigen::Index i = 0; i < n; ++i) {
        const double u = (reihe.x[static_cast<size_t>(i)] - mitte) / breite;
        a(i, grad) = 1.0;
        for (int spalte = grad - 1; spalte >= 0; --spalte) {
            a(i, spalte) = a(i, spalte + 1) * u;
        }
    }
    const Eigen::Map<const Eigen::VectorXd> y(reihe.y.data(), n);
    const auto loesung = KleinsteQuadrate(a, y);
    if (!loesung) {
        return std::nullopt;
    }
    // Zurück von u auf x: Horner-Schema q = (…(q₀·u + q₁)·u + …) mit u = (x − mitte) / breite,
    // ausmultipliziert; `aufsteigend[i]` ist der Koeffizient von x^i.
    std::vector<double> aufsteigend(static_cast<size_t>(grad) + 1, 0.0);
    for (int j = 0; j <= grad; ++j) {
        std::vector<double> mal_u(aufsteigend.size(), 0.0);
        for (size_t i = 0; i + 1 < aufsteigend.size(); ++i) {
            mal_u[i + 1] += aufsteigend[i] / breite;
            mal_u[i] -= aufsteigend[i] * mitte / breite;
        }
        mal_u[0] += (*loesung)(j);
        aufsteigend = std::move(mal_u);
    }
    return std::vector<double>(aufsteigend.rbegin(), aufsteigend.rend());
}

} // namespace kinovark::ausgleich
