/*
 * Times the fitting of four trend models to noisy series of 10 000 points. Each registered case
 * passes a model and its true parameters; Punkte samples that curve before the timed loop, and the
 * loop then repeats only the fit. The fit receives the model and the points, but not the true
 * parameters.
 */
#include "trend/Ausgleich.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <random>

using namespace kinovark;

namespace {

constexpr int kPunkte = 10000;

// 10 000 Punkte einer bekannten Kurve über 10 s mit etwas Rauschen.
Messreihe Punkte(Trendmodell modell, std::vector<double> parameter) {
    // The fixed seed gives the same noise in each run, so repeated timings rest on the same
    // points.
    std::mt19937 zufall(7);
    std::normal_distribution<double> rauschen(0.0, 0.02);
    const Trendfunktion f = TrendfunktionAus(modell, parameter);
    Messreihe reihe;
    for (int i = 0; i < kPunkte; ++i) {
        // Dividing by kPunkte - 1 puts the first point at 0 and the last, i = 9999, at exactly 10.
        const double x = 10.0 * i / (kPunkte - 1);
        reihe.x.push_back(x);
        reihe.y.push_back(static_cast<double>(f(x)) + rauschen(zufall));
    }
    return reihe;
}

void Ausgleichen(benchmark::State& state, Trendmodell modell, std::vector<double> parameter) {
    const Messreihe reihe = Punkte(modell, parameter);
    for (auto _ : state) {
        const Ausgleichsergebnis ergebnis = kinovark::Ausgleichen(modell, reihe);
        if (!ergebnis.gelungen) {
            state.SkipWithError("Ausgleich misslungen");
        }
        benchmark::DoNotOptimize(ergebnis.parameter.data());
    }
}

constexpr double Pi = std::numbers::pi;

} // namespace

// Ziel: lineare Modelle unter 5 ms, Sinusmodelle unter 50 ms.
BENCHMARK_CAPTURE(Ausgleichen, Linear, Trendmodell::Linear, {-1.3, 0.8})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ausgleichen, Quadratisch, Trendmodell::Quadratisch, {-4.905, 3.4, 0.1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ausgleichen, Sinus, Trendmodell::Sinus, {1.5, 2 * Pi / 1.2, 0.7, 0.4})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ausgleichen, SinusGedaempft, Trendmodell::SinusGedaempft,
                  {2, 2 * Pi, -1, 0.5, 0.3})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
