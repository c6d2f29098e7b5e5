#include "model/GenaueZeiten.h"
#include "model/Kinematik.h"
#include "model/Perspektive.h"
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

// 10 000 Punkte mit dem einen Maßstab und dieselben durch die Entzerrung einer schräg gefilmten
// Ebene (Ziel: höchstens doppelt so lange wie ohne).
static void ZehntausendPunkte(benchmark::State& state, bool entzerrt) {
    Projektdaten projekt = ProjektMitWurf(10000);
    const std::array<QPointF, 4> ecken{QPointF(300, 100), QPointF(900, 120), QPointF(1200, 650),
                                       QPointF(20, 600)};
    if (entzerrt)
        PerspektiveSchreiben(projekt.Zusatzdaten, PerspektiveAus(ecken, 1.2, 0.8, std::nullopt));
    for (auto _ : state) {
        BerechneAlleMesspunkte(projekt);
        benchmark::DoNotOptimize(projekt.Messpunkte.back().a);
    }
}
BENCHMARK_CAPTURE(ZehntausendPunkte, MitMassstab, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ZehntausendPunkte, Entzerrt, true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
