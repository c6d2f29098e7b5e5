#include "model/GenaueZeiten.h"
#include "model/Kinematik.h"
#include "support/Projektbau.h"

#include <benchmark/benchmark.h>

using namespace kinovark;

// Alle 100 000 Punkte neu berechnen (Ziel: unter 5 ms).
static void AlleMesspunkteBerechnen(benchmark::State& state) {
    Projektdaten projekt = ProjektMitWurf(100000);
    for (auto _ : state) {
        BerechneAlleMesspunkte(projekt);
        benchmark::DoNotOptimize(projekt.Messpunkte.back().a);
    }
}
BENCHMARK(AlleMesspunkteBerechnen)->Unit(benchmark::kMillisecond);

// Dieselben Punkte, jeder mit der genauen Zeit seines Bildes (30 Bilder je Sekunde).
static void AlleMesspunkteMitGenauenZeitenBerechnen(benchmark::State& state) {
    Projektdaten projekt = ProjektMitWurf(100000);
    std::vector<GenaueZeit> zeiten;
    for (const TMesspunkt& punkt : projekt.Messpunkte)
        zeiten.push_back({punkt.t, int64_t(punkt.t) * 1'000'000 + 333'333});
    GenaueZeitenSchreiben(projekt.Zusatzdaten, zeiten);
    for (auto _ : state) {
        BerechneAlleMesspunkte(projekt);
        benchmark::DoNotOptimize(projekt.Messpunkte.back().a);
    }
}
BENCHMARK(AlleMesspunkteMitGenauenZeitenBerechnen)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
