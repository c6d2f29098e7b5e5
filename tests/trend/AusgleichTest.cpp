/*
 * Checks least-squares fitting of trend curves on measured series, mostly on synthetic data whose
 * true parameters are known. Punkte samples a curve and adds seeded noise, Ausgleichen fits it,
 * and Standardfehler says how far the fitted parameters may stray for that noise. Further tests
 * feed series that must be refused, through TrendkurveAusgleichen on a settings record, and check
 * the exact message and that the stored parameters survive. The remaining ones cover rounded pixel
 * data, where a sine may be refused or must be plausible, storage as float, and the quality
 * figures from Guete.
 */
#include "trend/Ausgleich.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

using namespace kinovark;

namespace {

constexpr double Pi = std::numbers::pi;

// Punkte auf einer bekannten Kurve, gleichmäßig über [von, bis], mit normalverteiltem
// Rauschen der Standardabweichung `rauschen` (fester Keim).
struct Kurve {
    const char* name;
    // The order in `parameter` depends on the model. Both sine models use amplitude, angular
    // frequency, phase and offset, and the damped one adds the damping constant as a fifth value,
    // as the formula written out further down shows.
    Trendmodell modell;
    std::vector<double> parameter;
    double von, bis;
    int anzahl;
    double rauschen;
};

Messreihe Punkte(const Kurve& kurve) {
    // The generator is created anew in each call, so the same curve gives the same points in every
    // run on one standard library. The tolerances below depend on that: a fresh seed could push a
    // correct fit outside them.
    std::mt19937 zufall(20261215);
    std::normal_distribution<double> streuung(0.0, 1.0);
    const Trendfunktion f = TrendfunktionAus(kurve.modell, kurve.parameter);
    Messreihe reihe;
    for (int i = 0; i < kurve.anzahl; ++i) {
        // Dividing by the count minus one puts the last point exactly at the end of the range, so
        // at least two points are needed. For 30 points over 0 to 0.7 the step is 0.7 / 29, about
        // 0.0241. The product is already a double when it is divided, so nothing is cut to an
        // integer.
        const double x = kurve.von + (kurve.bis - kurve.von) * i / (kurve.anzahl - 1);
        reihe.x.push_back(x);
        reihe.y.push_back(static_cast<double>(f(x)) + kurve.rauschen * streuung(zufall));
    }
    return reihe;
}

// Standardfehler der Parameter, die das Rauschen erlaubt: Wurzeln der Diagonale von
// σ²·(JᵀJ)⁻¹ mit der Jacobi-Matrix der wahren Kurve (zentrale Differenzen).
std::vector<double> Standardfehler(const Kurve& kurve, const Messreihe& reihe) {
    const auto n = static_cast<Eigen::Index>(reihe.x.size());
    const auto m = static_cast<Eigen::Index>(kurve.parameter.size());
    // One row per measured point and one column per parameter. Each column is found by moving a
    // single parameter while the others keep their true values.
    Eigen::MatrixXd j(n, m);
    for (Eigen::Index k = 0; k < m; ++k) {
        // The step grows with the parameter so that it is not lost in rounding: 5000 is moved by
        // 0.005, while values up to 1 in magnitude are moved by 1e-6. The lower bound also keeps
        // the step from becoming 0 for a parameter that is 0, which would make the quotient below
        // 0 / 0.
        const double h = 1e-6 * std::max(1.0, std::fabs(kurve.parameter[size_t(k)]));
        auto plus = kurve.parameter, minus = kurve.parameter;
        plus[size_t(k)] += h;
        minus[size_t(k)] -= h;
        const Trendfunktion fp = TrendfunktionAus(kurve.modell, plus);
        const Trendfunktion fm = TrendfunktionAus(kurve.modell, minus);
        for (Eigen::Index i = 0; i < n; ++i) {
            const double x = reihe.x[size_t(i)];
            j(i, k) = static_cast<double>(fp(x) - fm(x)) / (2 * h);
        }
    }
    // The explicit matrix type forces evaluation here. With auto, Eigen would keep an unevaluated
    // expression that refers to temporaries already destroyed by the time the diagonal is read.
    // The inverse exists only if the columns are independent, so a curve needs at least as many
    // distinct abscissas as parameters. With no noise the factor is 0, and so are all standard
    // errors.
    const Eigen::MatrixXd kovarianz =
        kurve.rauschen * kurve.rauschen * (j.transpose() * j).inverse();
    std::vector<double> fehler;
    for (Eigen::Index k = 0; k < m; ++k) {
        fehler.push_back(std::sqrt(kovarianz(k, k)));
    }
    return fehler;
}

// Phasen gleichen sich bis auf Vielfache von 2π.
double Unterschied(Trendmodell modell, size_t k, double a, double b) {
    // Index 2 is the phase in both sine models. The remainder brings the difference into −π to π:
    // phases 3.1 and −3.1 differ by 6.2 as numbers, but only by about −0.083 as angles. Other
    // parameters are compared directly, since a shift by 2π in an offset would be a real error.
    const bool phase =
        (modell == Trendmodell::Sinus || modell == Trendmodell::SinusGedaempft) && k == 2;
    return phase ? std::remainder(a - b, 2 * Pi) : a - b;
}

// Empty, because it only carries the curve as test parameter. GoogleTest registers its cases under
// BekannteKurven/Ausgleich, so the plain TEST cases below can share the name Ausgleich without
// needing this fixture.
class Ausgleich : public ::testing::TestWithParam<Kurve> {};

TEST_P(Ausgleich, FindetDieKurveInnerhalbDerStreuungDesRauschens) {
    const Kurve& kurve = GetParam();
    const Messreihe reihe = Punkte(kurve);
    const Ausgleichsergebnis ergebnis = Ausgleichen(kurve.modell, reihe);
    // Fatal, because a failed fit leaves nothing worth comparing; the message is printed to show
    // why it failed.
    ASSERT_TRUE(ergebnis.gelungen) << ergebnis.meldung.toStdString();
    // Must come before the loop, which indexes both parameter lists with the same k.
    ASSERT_EQ(ergebnis.parameter.size(), kurve.parameter.size());
    const std::vector<double> fehler = Standardfehler(kurve, reihe);
    for (size_t k = 0; k < fehler.size(); ++k) {
        // Four standard errors leave room for the random deviation of a correct fit. For curves
        // without noise the standard error is 0 and the second bound takes over: GeradeExakt may
        // miss its slope 2.5 by 2.5e-6 and its intercept −7 by 7e-6.
        const double toleranz =
            std::max(4 * fehler[k], 1e-6 * std::max(1.0, std::fabs(kurve.parameter[k])));
        EXPECT_LE(
            std::fabs(Unterschied(kurve.modell, k, ergebnis.parameter[k], kurve.parameter[k])),
            toleranz)
            << "Parameter " << k << ": " << ergebnis.parameter[k] << " statt "
            << kurve.parameter[k];
    }
    // Guards the optional that both branches dereference.
    ASSERT_TRUE(ergebnis.guete.mittlereAbweichung);
    if (kurve.rauschen > 0) {
        // Die mittlere Abweichung der besten Kurve ist die Streuung des Rauschens.
        EXPECT_NEAR(*ergebnis.guete.mittlereAbweichung, kurve.rauschen, 0.15 * kurve.rauschen);
        // Unerklärt bleibt nur das Rauschen: R² ≈ 1 − σ² / Varianz der Ordinaten.
        double mittel = 0, varianz = 0;
        // The mean must be complete before the second loop starts, since the variance is measured
        // from it. Both divide by n and not n − 1, which matches the ratio of plain sums of
        // squares that R² is built on.
        for (double y : reihe.y) {
            mittel += y / double(reihe.y.size());
        }
        for (double y : reihe.y) {
            varianz += (y - mittel) * (y - mittel) / double(reihe.y.size());
        }
        EXPECT_NEAR(*ergebnis.guete.bestimmtheitsmass,
                    1 - kurve.rauschen * kurve.rauschen / varianz, 0.02);
    } else {
        // Without noise only rounding is left, so the limit is absolute. A relative one like the
        // band above would shrink to 0.
        EXPECT_LT(*ergebnis.guete.mittlereAbweichung, 1e-5);
    }
}

// After the parameters each entry gives start, end, number of points and noise. The names become
// test name suffixes, so they must be unique and consist of letters, digits and underscores.
// ParabelExakt has three points for three coefficients, the fewest that still determine the curve.
// The entries called Spaet start far from 0, where a small error in frequency or slope moves the
// phase or offset a lot.
INSTANTIATE_TEST_SUITE_P(
    BekannteKurven, Ausgleich,
    ::testing::Values(
        Kurve{"Gerade", Trendmodell::Linear, {-1.3, 0.8}, 0, 5, 100, 0.05},
        Kurve{"GeradeExakt", Trendmodell::Linear, {2.5, -7}, -3, 4, 7, 0},
        Kurve{"Wurfparabel", Trendmodell::Quadratisch, {-4.905, 3.4, 0.1}, 0, 0.7, 30, 0.003},
        Kurve{"ParabelSpaet", Trendmodell::Quadratisch, {0.5, -100, 5000}, 100, 101, 50, 0.001},
        Kurve{"ParabelExakt", Trendmodell::Quadratisch, {1, -2, 3}, -1, 1, 3, 0},
        Kurve{"Sinus", Trendmodell::Sinus, {1.5, 2 * Pi / 1.2, 0.7, 0.4}, 0, 6, 300, 0.05},
        Kurve{"SinusSpaet", Trendmodell::Sinus, {0.3, 2 * Pi / 0.8, -2.0, -1}, 50, 53, 120, 0.01},
        Kurve{"SinusWenigePunkte", Trendmodell::Sinus, {2, 1, 3, 0}, 0, 15, 40, 0.1},
        // Im Unterricht oft nur anderthalb Schwingungen eines Pendels, mit Versatz.
        Kurve{"SinusAnderthalbPerioden",
              Trendmodell::Sinus,
              {0.12, 2 * Pi / 1.6, 2.8, 0.35},
              0,
              2.4,
              60,
              0.004},
        Kurve{"SinusStarkVerrauscht", Trendmodell::Sinus, {1, 2 * Pi / 2, 1, 0}, 0, 10, 250, 0.3},
        Kurve{"SinusExakt", Trendmodell::Sinus, {1, 3, -1.5, 2}, 0, 4, 50, 0},
        // 2,5 Punkte je Periode: knapp unter der Grenze π / 40 ms, die die Abtastung trägt.
        Kurve{"SinusNaheDerAbtastgrenze",
              Trendmodell::Sinus,
              {1, 0.8 * Pi / 0.04, 0.5, 0.2},
              0,
              0.04 * 99,
              100,
              0.02},
        Kurve{"GedaempftFuenfPerioden",
              Trendmodell::SinusGedaempft,
              {2, 2 * Pi, -1, 0.5, 0.3},
              0,
              5,
              250,
              0.03},
        Kurve{"GedaempftWenigePunkte",
              Trendmodell::SinusGedaempft,
              {0.8, 4, 2.5, -0.2, 0.3},
              0,
              5 * 2 * Pi / 4,
              60,
              0.01},
        Kurve{"GedaempftSpaet",
              Trendmodell::SinusGedaempft,
              {40, 2 * Pi / 0.5, 1, 0, 0.3},
              10,
              12.5,
              200,
              0.005}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ausgleich, FreierFallMitRundungAufBildpunkte) {
    // y = −g/2·t² bei 25 Bildern je Sekunde, 300 Bildpunkte je Meter, gerundet.
    Messreihe reihe;
    for (int bild = 0; bild <= 15; ++bild) {
        // The divisor is a double on purpose: 15 / 25 in integers would put every frame at time 0.
        const double t = bild / 25.0;
        reihe.x.push_back(t);
        // Rounding happens in pixels and the result is turned back into metres. At frame 1 the
        // fall is 2.35 pixels, stored as 2, or −0.00667 m. A point is therefore off by at most
        // half a pixel, about 1.7 mm, against a total fall of 1.77 m after 0.6 s.
        reihe.y.push_back(std::round(-9.81 / 2 * t * t * 300) / 300);
    }
    const Ausgleichsergebnis ergebnis = Ausgleichen(Trendmodell::Quadratisch, reihe);
    ASSERT_TRUE(ergebnis.gelungen);
    // Two percent of 4.905 allows an error of about 0.098. The start velocity and height are not
    // checked.
    EXPECT_NEAR(ergebnis.parameter[0], -9.81 / 2, 0.02 * 9.81 / 2);
}

struct Misslingen {
    const char* name;
    Trendmodell modell;
    Messreihe reihe;
    const char* meldung;
    // Stays last and has a default, so a case can leave it out and run with the usual limits. Only
    // the case that has to run out of steps sets it.
    Ausgleichsgrenzen grenzen = {};
};

// 21 points without noise from 0 to 0.7 s. The arc peaks near 0.35 s at about 0.59 m and is back
// near 0 at the end, so it resembles half a wave without ever repeating.
Messreihe Parabelbogen() {
    Messreihe reihe;
    for (int i = 0; i <= 20; ++i) {
        const double t = i * 0.035;
        reihe.x.push_back(t);
        reihe.y.push_back(3.4 * t - 4.905 * t * t);
    }
    return reihe;
}

TEST(Ausgleich, OhneLoesungEineMeldungUndDieParameterBleiben) {
    // Round brackets give ten copies of 2.0; braces would give the two values 10 and 2. Ten points
    // on one abscissa count as one, which is why the messages below report 1 and not 10.
    const Messreihe aufEinerStelle{std::vector<double>(10, 2.0), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    // The cases reach different refusals: no model, too few distinct abscissas, too little
    // explained scatter, loss of precision in storage, and no convergence. In the parabola at
    // 100000 s the constant term is about 1e10, where neighbouring floats lie 1024 apart, while
    // the curve itself only runs between 0 and 1.
    const Misslingen faelle[] = {
        {"eine Abszisse", Trendmodell::Linear, aufEinerStelle,
         "Zu wenige Punkte zum Ausgleichen: „Linear“ braucht mindestens 2 Punkte mit "
         "verschiedenen Abszissenwerten, das Diagramm hat 1."},
        {"eine Abszisse", Trendmodell::SinusGedaempft, aufEinerStelle,
         "Zu wenige Punkte zum Ausgleichen: „Sinus (gedämpft)“ braucht mindestens 5 Punkte mit "
         "verschiedenen Abszissenwerten, das Diagramm hat 1."},
        {"keine Kurve", Trendmodell::Keine, Messreihe{{0, 1, 2}, {0, 1, 2}},
         "Es ist keine Trendkurve gewählt."},
        {"zwei Punkte", Trendmodell::Quadratisch, Messreihe{{0, 1}, {0, 1}},
         "Zu wenige Punkte zum Ausgleichen: „Quadratisch“ braucht mindestens 3 Punkte mit "
         "verschiedenen Abszissenwerten, das Diagramm hat 2."},
        {"keine Punkte", Trendmodell::Sinus, Messreihe{},
         "Zu wenige Punkte zum Ausgleichen: „Sinus“ braucht mindestens 4 Punkte mit "
         "verschiedenen Abszissenwerten, das Diagramm hat 0."},
        // Ein Bogen ohne Schwingung: vom höchsten Startwert aus wächst die Amplitude ohne Ende,
        // von den anderen aus bleiben ein paar Wellen, die wenig erklären.
        {"Parabelbogen", Trendmodell::Sinus, Parabelbogen(),
         "Die Messwerte schwingen nicht erkennbar: keine Kurve „Sinus“ erklärt wenigstens die "
         "Hälfte ihrer Streuung; die Parameter bleiben, wie sie waren."},
        // Weit weg von 0 verlieren die als float gespeicherten Koeffizienten die Kurve.
        {"Parabel bei 100000 s", Trendmodell::Quadratisch,
         Punkte({"",
                 Trendmodell::Quadratisch,
                 {1, -200000.6, 100000.3 * 100000.3},
                 100000.3,
                 100001.3,
                 20,
                 0}),
         "Die Kurve „Quadratisch“ läge mit den gespeicherten Parametern schlechter auf den "
         "Punkten als ihr Mittelwert; die Parameter bleiben, wie sie waren."},
        {"zu wenige Schritte",
         Trendmodell::SinusGedaempft,
         Punkte({"", Trendmodell::SinusGedaempft, {1, 2, 0, 0, 0.2}, 0, 10, 100, 0.1}),
         "Die Ausgleichsrechnung für „Sinus (gedämpft)“ konvergiert nicht; die Parameter "
         "bleiben, wie sie waren.",
         {3}},
    };
    // The checks in this loop are non-fatal and carry the case name, so one wrong case does not
    // hide the others.
    for (const auto& fall : faelle) {
        TDiagrammEinstellungen d;
        d.Trendkurve = static_cast<int32_t>(fall.modell);
        // The record starts with recognisable values, so overwritten parameters would show up.
        // Five values are enough for the largest model, and the same list serves every case.
        ParameterSpeichern(d, fall.modell, std::vector<double>{1.25, -2, 3, 4, 0.5});
        // A copy taken before the call, because the fit receives `d` itself and writes to it on
        // success.
        const TDiagrammEinstellungen vorher = d;
        const Ausgleichsergebnis ergebnis =
            TrendkurveAusgleichen(d, fall.modell, fall.reihe, fall.grenzen);
        EXPECT_FALSE(ergebnis.gelungen) << fall.name;
        EXPECT_EQ(ergebnis.meldung, QString::fromUtf8(fall.meldung)) << fall.name;
        EXPECT_EQ(GespeicherteParameter(d, fall.modell), GespeicherteParameter(vorher, fall.modell))
            << fall.name;
    }
}

// Ein Wurf, auf ganze Bildpunkte (300 je Meter) geklickt, alle 40 ms: die Beschleunigung ay
// über t ist −g mit Rundungsrauschen, der Betrag v über vx hängt an wenigen gerundeten vx-Werten.
// Beides schwingt nicht. Ein Sinus darf darauf nur gelingen, wenn er wenigstens so gut liegt wie
// der Mittelwert, nicht anwächst und langsamer schwingt als π durch den Median der Schritte der
// Abszisse; sonst sagt die Meldung warum.
std::vector<std::pair<const char*, Messreihe>> Wurfreihen() {
    const double dt = 0.04;
    // At 2.4 m/s a frame advances 28.8 pixels, so the first step is stored as 29 pixels, or 0.0967
    // m instead of 0.096 m.
    const auto pixel = [](double meter) { return std::round(meter * 300) / 300; };
    std::vector<double> t, x, y;
    for (int i = 0; i <= 17; ++i) {
        t.push_back(i * dt);
        x.push_back(pixel(2.4 * t.back()));
        y.push_back(pixel(3.4 * t.back() - 9.81 / 2 * t.back() * t.back()));
    }
    Messreihe ay, vUeberVx;
    // Both differences need a neighbour on each side, so 18 positions give 16 values. Writing the
    // limit as i + 1 < size avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < t.size(); ++i) {
        // One pixel more or less changes this quotient by 1 / 300 / 0.08, about 0.042 m/s. The
        // true 2.4 m/s therefore shows up as roughly 2.375 or 2.417.
        const double vx = (x[i + 1] - x[i - 1]) / (2 * dt);
        const double vy = (y[i + 1] - y[i - 1]) / (2 * dt);
        ay.x.push_back(t[i]);
        // Dividing by dt² = 0.0016 magnifies the rounding: one pixel changes the acceleration by
        // about 2.1 m/s². This makes the series jump up and down in a way a fast sine could follow
        // by chance.
        ay.y.push_back((y[i + 1] - 2 * y[i] + y[i - 1]) / (dt * dt));
        vUeberVx.x.push_back(vx);
        vUeberVx.y.push_back(std::hypot(vx, vy));
    }
    return {{"ay über t", ay}, {"v über vx", vUeberVx}};
}

// Takes the list by value, so sorting leaves the caller's series in order. Equal abscissas are
// dropped first, which needs the sorting because unique only removes neighbours; otherwise
// repeated values would add steps of 0. For 3, 0, 1, 1, 6 the steps are 1, 2, 3 and the result is
// 2.
double MedianDerSchritte(std::vector<double> x) {
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    std::vector<double> schritte;
    for (size_t i = 1; i < x.size(); ++i) {
        schritte.push_back(x[i] - x[i - 1]);
    }
    std::sort(schritte.begin(), schritte.end());
    // With an even number of steps this is the upper of the two middle ones. At least two distinct
    // abscissas are required, or there is no step to pick.
    return schritte[schritte.size() / 2];
}

TEST(Ausgleich, NichtSchwingendeMesswerteGebenKeinenScheinSinus) {
    for (const auto& [name, reihe] : Wurfreihen()) {
        // Each series is tried with both sine models, since the damping gives the fit one more way
        // to adapt to noise.
        for (const Trendmodell modell : {Trendmodell::Sinus, Trendmodell::SinusGedaempft}) {
            SCOPED_TRACE(std::string(name) + " " + Modellname(modell).toStdString());
            const Ausgleichsergebnis ergebnis = Ausgleichen(modell, reihe);
            if (!ergebnis.gelungen) {
                // Only the beginning is compared, because the rest of the message names the model.
                EXPECT_TRUE(ergebnis.meldung.startsWith(
                    QString::fromUtf8("Die Messwerte schwingen nicht erkennbar")))
                    << ergebnis.meldung.toStdString();
                continue;
            }
            // Die Kurve mit den Parametern, wie sie als float gespeichert werden.
            std::vector<float> p(ergebnis.parameter.begin(), ergebnis.parameter.end());
            // Five parameters mean the damped model. For the plain sine k is 0, the exponential
            // factor becomes 1, and one formula below serves both.
            const double k = p.size() == 5 ? p[4] : 0.0;
            double mittel = 0, rest = 0, streuung = 0;
            for (double wert : reihe.y) {
                mittel += wert / double(reihe.y.size());
            }
            for (size_t i = 0; i < reihe.x.size(); ++i) {
                const double xi = reihe.x[i];
                const double kurve = p[0] * std::exp(-k * xi) * std::sin(p[1] * xi + p[2]) + p[3];
                rest += (reihe.y[i] - kurve) * (reihe.y[i] - kurve);
                streuung += (reihe.y[i] - mittel) * (reihe.y[i] - mittel);
            }
            // This is the same as requiring R² ≥ 0. It is checked on the float values, since a fit
            // that is good in double may lose its quality when stored.
            EXPECT_LE(rest, streuung);
            EXPECT_GE(k, 0.0);
            // The sign of the frequency does not matter, so its magnitude is compared. For the
            // series over t with steps of 0.04 s the limit is about 78.5 per second; beyond it a
            // sine can pass through the points by oscillating between them.
            EXPECT_LT(std::fabs(p[1]), Pi / MedianDerSchritte(reihe.x));
        }
    }
}

TEST(Ausgleich, GelungenGespeichertAlsFloat) {
    TDiagrammEinstellungen d;
    // The points lie exactly on y = 0.5x + 1. Both coefficients are exact in binary, so the stored
    // floats can be compared for equality.
    const Messreihe reihe{{0, 1, 2, 3}, {1, 1.5, 2, 2.5}};
    const Ausgleichsergebnis ergebnis = TrendkurveAusgleichen(d, Trendmodell::Linear, reihe);
    ASSERT_TRUE(ergebnis.gelungen);
    EXPECT_EQ(d.LinearM, 0.5f);
    EXPECT_EQ(d.LinearB, 1.0f);
    // A field of another model must not be touched by a linear fit.
    EXPECT_EQ(d.QuadratischA, 0.0f);
}

TEST(Kurvenguete, MittlereAbweichungUndBestimmtheitsmass) {
    // Gerade y = x + 1 durch (0|1), (1|3), (2|2): Abweichungen 0, 1, −1; Mittel 2, Streuung 2.
    const Messreihe reihe{{0, 1, 2}, {1, 3, 2}};
    const Kurvenguete guete =
        Guete(TrendfunktionAus(Trendmodell::Linear, std::vector<double>{1, 1}), reihe);
    // The squared deviations add up to 2 and are divided by the three points, not by the degrees
    // of freedom.
    EXPECT_DOUBLE_EQ(*guete.mittlereAbweichung, std::sqrt(2.0 / 3.0));
    EXPECT_DOUBLE_EQ(*guete.bestimmtheitsmass, 0.0);

    // The parabola y = x² passes through all three points, so nothing remains unexplained and R²
    // reaches its upper end.
    const Kurvenguete genau =
        Guete(TrendfunktionAus(Trendmodell::Quadratisch, std::vector<double>{1, 0, 0}),
              Messreihe{{-1, 0, 2}, {1, 0, 4}});
    EXPECT_DOUBLE_EQ(*genau.mittlereAbweichung, 0.0);
    EXPECT_DOUBLE_EQ(*genau.bestimmtheitsmass, 1.0);

    // Alle Ordinaten gleich: nichts zu erklären, also kein Bestimmtheitsmaß.
    const Kurvenguete flach =
        Guete(TrendfunktionAus(Trendmodell::Linear, std::vector<double>{0, 1}),
              Messreihe{{0, 1}, {2, 2}});
    // The line y = 1 misses both ordinates of 2 by exactly 1. The mean deviation still exists when
    // R² does not.
    EXPECT_DOUBLE_EQ(*flach.mittlereAbweichung, 1.0);
    EXPECT_FALSE(flach.bestimmtheitsmass);
    // Without points there is nothing to average, so the deviation is empty and not 0, which would
    // look like a perfect fit.
    EXPECT_FALSE(Guete(TrendfunktionAus(Trendmodell::Linear, std::vector<double>{0, 1}), {})
                     .mittlereAbweichung);
}

} // namespace
