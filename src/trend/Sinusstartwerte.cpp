#include "trend/Ausgleichsrechnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace kinovark::ausgleich {

namespace {

// Für das Periodogramm genügen so viele Punkte; mehr kosten nur Zeit.
constexpr size_t kPunkteImPeriodogramm = 512;
// Frequenzraster: ein Viertel der Auflösung 2π / Breite, die die Daten hergeben.
constexpr double kFeinheit = 4.0;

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

// Leistung |Σ (y − d)·e^(iωx)|² auf einem gleichmäßigen Raster von Kreisfrequenzen bis zur
// Nyquist-Frequenz der ausgewählten Punkte; Eintrag j gehört zu j · Raster, die Einträge 0 und
// ganz am Ende bleiben 0. Auch starkes Rauschen verschiebt die Spitzen kaum, anders als beim
// Zählen von Nulldurchgängen. Die Drehung um ω·x wird von Frequenz zu Frequenz fortgeschrieben,
// statt Sinus und Kosinus jedes Mal neu zu rechnen.
std::vector<double> Periodogramm(const Sortiert& s, double d, double raster) {
    const size_t schritt = std::max<size_t>(1, s.x.size() / kPunkteImPeriodogramm);
    std::vector<double> rest, drehC, drehS;
    for (size_t i = 0; i < s.x.size(); i += schritt) {
        rest.push_back(s.y[i] - d);
        drehC.push_back(std::cos(raster * s.x[i]));
        drehS.push_back(std::sin(raster * s.x[i]));
    }
    std::vector<double> c = drehC, sn = drehS;
    const size_t frequenzen = static_cast<size_t>(kFeinheit) * rest.size() / 2;
    std::vector<double> leistung(frequenzen + 2, 0.0);
    for (size_t j = 1; j <= frequenzen; ++j) {
        double summeC = 0, summeS = 0;
        for (size_t i = 0; i < rest.size(); ++i) {
            summeC += rest[i] * c[i];
            summeS += rest[i] * sn[i];
            const double neuC = c[i] * drehC[i] - sn[i] * drehS[i];
            sn[i] = sn[i] * drehC[i] + c[i] * drehS[i];
            c[i] = neuC;
        }
        leistung[j] = summeC * summeC + summeS * summeS;
    }
    return leistung;
}

// Die Kreisfrequenzen der höchsten Spitzen des Periodogramms, die höchste zuerst; jede liegt
// zwischen den Rasterpunkten im Scheitel der Parabel durch die Spitze und ihre Nachbarn.
std::vector<double> Periodogrammspitzen(const Sortiert& s, double d, size_t anzahl) {
    const double raster = 2 * std::numbers::pi / (s.x.back() - s.x.front()) / kFeinheit;
    const std::vector<double> leistung = Periodogramm(s, d, raster);
    std::vector<size_t> spitzen;
    for (size_t j = 1; j + 1 < leistung.size(); ++j) {
        if (leistung[j] > 0 && leistung[j] >= leistung[j - 1] && leistung[j] > leistung[j + 1]) {
            spitzen.push_back(j);
        }
    }
    std::stable_sort(spitzen.begin(), spitzen.end(),
                     [&](size_t i, size_t j) { return leistung[i] > leistung[j]; });
    spitzen.resize(std::min(spitzen.size(), anzahl));
    std::vector<double> frequenzen;
    for (size_t spitze : spitzen) {
        const double links = leistung[spitze - 1], mitte = leistung[spitze],
                     rechts = leistung[spitze + 1];
        const double kruemmung = links - 2 * mitte + rechts;
        const double versatz = kruemmung < 0 ? 0.5 * (links - rechts) / kruemmung : 0.0;
        frequenzen.push_back(raster * (static_cast<double>(spitze) + versatz));
    }
    return frequenzen;
}

// Abklingkonstante aus den Ausschlägen je Periode: ln(Ausschlag) fällt mit der Steigung −k.
// Der Ausschlag einer Periode ist √2 · quadratisches Mittel von y − d.
double Abklingen(const Sortiert& s, double d, double periode) {
    std::vector<double> mitten, ausschlaege;
    size_t anfang = 0;
    while (anfang < s.x.size()) {
        size_t ende = anfang;
        double quadrate = 0, summeX = 0;
        while (ende < s.x.size() && s.x[ende] < s.x[anfang] + periode) {
            quadrate += (s.y[ende] - d) * (s.y[ende] - d);
            summeX += s.x[ende];
            ++ende;
        }
        const auto anzahl = static_cast<double>(ende - anfang);
        // Nur ganze Perioden mit genug Punkten; der Rest am Ende zählt nicht.
        if (ende < s.x.size() && anzahl >= 3 && quadrate > 0) {
            mitten.push_back(summeX / anzahl);
            ausschlaege.push_back(std::log(std::sqrt(2 * quadrate / anzahl)));
        }
        anfang = ende;
    }
    const auto n = static_cast<Eigen::Index>(mitten.size());
    if (n < 2) {
        return 0.0;
    }
    Eigen::MatrixXd a(n, 2);
    a.col(0) = Eigen::Map<const Eigen::VectorXd>(mitten.data(), n);
    a.col(1).setOnes();
    const auto gerade =
        KleinsteQuadrate(a, Eigen::Map<const Eigen::VectorXd>(ausschlaege.data(), n));
    return gerade ? std::max(0.0, -(*gerade)(0)) : 0.0;
}

// Bei fester Periode und Dämpfung ist die Kurve linear in α = a·cos c, β = a·sin c und d.
void AmplitudePhaseVersatz(const Sortiert& s, Sinusparameter& p) {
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
}

} // namespace

std::vector<Sinusparameter> Startwerte(const Messreihe& reihe, bool gedaempft, size_t anzahl) {
    const Sortiert s = NachAbszisse(reihe);
    const double mittel =
        std::accumulate(s.y.begin(), s.y.end(), 0.0) / static_cast<double>(s.y.size());
    std::vector<Sinusparameter> starts;
    for (double frequenz : Periodogrammspitzen(s, mittel, anzahl)) {
        Sinusparameter p;
        p.d = mittel;
        p.b = frequenz;
        p.k = gedaempft ? Abklingen(s, mittel, 2 * std::numbers::pi / frequenz) : 0.0;
        AmplitudePhaseVersatz(s, p);
        starts.push_back(p);
    }
    return starts;
}

} // namespace kinovark::ausgleich
