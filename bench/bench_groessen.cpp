#include "model/Groessen.h"
#include "model/Kinematik.h"
#include "support/Projektbau.h"

#include <benchmark/benchmark.h>

using namespace kinovark;

// Die Spalten einer Tabelle von 10 000 Punkten mit fünf eigenen Größen und den eingebauten,
// wie sie nach einem Klick neu entstehen (Ziel: unter 20 ms).
static void FuenfEigeneGroessen(benchmark::State& state) {
    Projektdaten projekt = Durchgerechnet(ProjektMitWurf(10000));
    Groesseneinstellungen groessen;
    groessen.Eigene = {{"w", "°", "atan2(vy, vx)*180/pi"},
                       {"E", "J", "0.5*m*v^2 + m*g*y"},
                       {"r", "m", "sqrt(x^2 + y^2)"},
                       {"q", "", "Ekin/Eges"},
                       {"s", "", "sin(t)*exp(-t)"}};
    const QStringList namen = BerechneteGroessennamen(groessen);
    for (auto _ : state) {
        const auto werte = GroessenWerte(projekt, 0.5, groessen, namen);
        benchmark::DoNotOptimize(werte.back().back());
    }
}
BENCHMARK(FuenfEigeneGroessen)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
