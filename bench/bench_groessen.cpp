#include "model/Groessen.h"
#include "model/Groessenwahl.h"
#include "model/Kinematik.h"
#include "support/Projektbau.h"
#include "tables/Messwertmodell.h"

#include <benchmark/benchmark.h>

using namespace kinovark;

// Die Spalten einer Tabelle von 10 000 Punkten mit fünf eigenen Größen und den eingebauten,
// wie sie nach einem Klick neu entstehen (Ziel: unter 20 ms).
namespace {
Groesseneinstellungen FuenfEigene() {
    Groesseneinstellungen groessen;
    groessen.Eigene = {{"w", "°", "atan2(vy, vx)*180/pi"},
                       {"E", "J", "0.5*m*v^2 + m*g*y"},
                       {"r", "m", "sqrt(x^2 + y^2)"},
                       {"q", "", "Ekin/Eges"},
                       {"s", "", "sin(t)*exp(-t)"}};
    return groessen;
}
} // namespace

static void FuenfEigeneGroessen(benchmark::State& state) {
    Projektdaten projekt = Durchgerechnet(ProjektMitWurf(10000));
    const Groesseneinstellungen groessen = FuenfEigene();
    const QStringList namen = BerechneteGroessennamen(groessen);
    for (auto _ : state) {
        const auto werte = GroessenWerte(projekt, 0.5, groessen, namen);
        benchmark::DoNotOptimize(werte.back().back());
    }
}
BENCHMARK(FuenfEigeneGroessen)->Unit(benchmark::kMillisecond);

// Die ausführliche Tabelle nach einem Klick: alle Spalten neu lesen, die fünf eigenen Größen als
// Spalten neu rechnen und die 20 sichtbaren Zeilen aller 17 Spalten als Text holen.
static void TabelleMitFuenfEigenenSpalten(benchmark::State& state) {
    Projektdaten projekt = Durchgerechnet(ProjektMitWurf(10000));
    GroessenSchreiben(projekt.Zusatzdaten, FuenfEigene());
    Messwertmodell modell(projekt);
    modell.SpaltenSetzen({Spalte::Nummer, Spalte::t, Spalte::x, Spalte::y, Spalte::v, Spalte::vx,
                          Spalte::vy, Spalte::a, Spalte::ax, Spalte::ay});
    modell.BerechneteSetzen({"w", "E", "r", "q", "s", "Ekin", "Eges"});
    for (auto _ : state) {
        modell.Neu();
        for (int zeile = 9980; zeile < 10000; ++zeile)
            for (int spalte = 0; spalte < modell.columnCount(); ++spalte)
                benchmark::DoNotOptimize(modell.index(zeile, spalte).data());
    }
}
BENCHMARK(TabelleMitFuenfEigenenSpalten)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
