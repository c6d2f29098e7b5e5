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
BENCHMARK_MAIN();
