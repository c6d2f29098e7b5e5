/*
 * Times how fast table cells and plain numbers are turned into text, once with a separate result
 * per value and once through a char buffer that is used again. The four benchmarks share one
 * project, built by Berechnet on its first call, so their figures rest on the same points. Each
 * fetches it before its timing loop, which keeps the building out of the measured time, then walks
 * every point per iteration and reports the texts as items.
 */
#include "common/Zahlentext.h"
#include "model/Kinematik.h"
#include "support/Projektbau.h"
#include "tables/Tabellenspalten.h"

#include <QLocale>
#include <benchmark/benchmark.h>
#include <string>

using namespace kinovark;

namespace {

Projektdaten& Berechnet() {
    static Projektdaten projekt = [] {
        // The German default locale is set before the data is built and before a benchmark creates
        // its Dezimaltrennzeichen, because each of them calls Berechnet first.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Projektdaten p = ProjektMitWurf(100000);
        BerechneAlleMesspunkte(p);
        return p;
    }();
    return projekt;
}

// Alle Zellen einer Tabelle mit 100 000 Zeilen: Nr und neun Zahlen je Zeile.
void TabellenzellenLang(benchmark::State& state) {
    auto& projekt = Berechnet();
    for (auto _ : state) {
        for (const auto& punkt : projekt.Messpunkte) {
            for (Spalte spalte : kAlleSpalten) {
                benchmark::DoNotOptimize(
                    Zellentext(spalte, punkt, projekt.Einstellungen, {}, Zahlformat::Lang));
            }
        }
    }
    // The 10 is written by hand and must match the number of entries in kAlleSpalten: 100 000
    // points give 1 000 000 items per iteration.
    state.SetItemsProcessed(state.iterations() * 10 * int64_t(projekt.Messpunkte.size()));
}

// 1,1 Millionen Zahlentexte im langen Format, aus den gespeicherten Größen der Punkte.
void ElfHundertTausendZahlentexte(benchmark::State& state) {
    auto& projekt = Berechnet();
    for (auto _ : state) {
        for (const auto& p : projekt.Messpunkte) {
            for (float wert :
                 {p.x, p.y, p.Deltat, p.Deltax, p.Deltay, p.s, p.vx, p.vy, p.v, p.ax, p.ay}) {
                benchmark::DoNotOptimize(LangesFormat(wert));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 11 * int64_t(projekt.Messpunkte.size()));
}

// Dieselben Zellen ohne QString je Zelle in einen wiederverwendeten Puffer, wie Export und
// kinovark-cli sie schreiben.
void TabellenzellenLangImPuffer(benchmark::State& state) {
    auto& projekt = Berechnet();
    const Dezimaltrennzeichen trenner;
    std::string text;
    char puffer[kZahlzeichenHoechstens];
    for (auto _ : state) {
        text.clear();
        for (const auto& punkt : projekt.Messpunkte) {
            for (Spalte spalte : kAlleSpalten) {
                const long double wert = Spaltenwert(spalte, punkt, projekt.Einstellungen, {});
                // The returned value bounds what is appended, so no terminating null is needed.
                // The copy must happen here, as the next cell overwrites the buffer.
                text.append(puffer, WertzeichenSchreiben(puffer, spalte, wert, Zahlformat::Lang,
                                                         trenner.Text()));
            }
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * 10 * int64_t(projekt.Messpunkte.size()));
}

void ElfHundertTausendZahlentexteImPuffer(benchmark::State& state) {
    auto& projekt = Berechnet();
    const Dezimaltrennzeichen trenner;
    char puffer[kZahlzeichenHoechstens];
    for (auto _ : state) {
        for (const auto& p : projekt.Messpunkte) {
            for (float wert :
                 {p.x, p.y, p.Deltat, p.Deltax, p.Deltay, p.s, p.vx, p.vy, p.v, p.ax, p.ay}) {
                // The texts are not collected; each one overwrites the last in the buffer.
                benchmark::DoNotOptimize(FestkommaSchreiben(puffer, wert, 5, 4, trenner.Text()));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 11 * int64_t(projekt.Messpunkte.size()));
}

} // namespace

BENCHMARK(TabellenzellenLangImPuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(ElfHundertTausendZahlentexteImPuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(TabellenzellenLang)->Unit(benchmark::kMillisecond);
BENCHMARK(ElfHundertTausendZahlentexte)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
