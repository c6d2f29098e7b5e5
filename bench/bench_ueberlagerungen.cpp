// Eine Auffrischung des Videobildes in voller HD-Größe: Einzelbild kopieren, Rahmen, Achsen mit
// Beschriftungen und 1000 Punkte mit Markierung. Ziel: unter 4 ms je Auffrischung.
#include "support/Testmuster.h"
#include "video/Videobildkomposition.h"

#include <QGuiApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

using namespace kinovark;

namespace {

Projektdaten ProjektMitPunkten(int anzahl, float skalierung) {
    Projektdaten projekt;
    TProjektEinstellungen& e = projekt.Einstellungen;
    e.Skalierung = skalierung;
    e.Laengeneinheit = QStringLiteral("m");
    e.UrsprungX = 200;
    e.UrsprungY = 900;
    e.MesspunktMarkiert = 1;
    e.MarkierterMesspunkt = anzahl / 2;
    for (int i = 0; i < anzahl; ++i) {
        TMesspunkt p;
        p.t = 40 * i;
        p.PixelX = 20 + (i * 37) % 1880;
        p.PixelY = 20 + (i * 53) % 1040;
        projekt.Messpunkte.push_back(p);
    }
    return projekt;
}

// Argument: Skalierung in Millionstel Längeneinheiten je Pixel (1000: 1 m = 1000 Pixel mit
// Strichen alle 100 Pixel; 66600: Striche alle 15 Pixel, die dichteste Teilung).
void Auffrischung(benchmark::State& state) {
    const Projektdaten projekt =
        ProjektMitPunkten(static_cast<int>(state.range(1)), state.range(0) / 1e6f);
    const QImage einzelbild = Testmusterbild();
    QImage ziel;
    for (auto _ : state) {
        Videobildkomposition(ziel, einzelbild, projekt);
        ZeichneMausRueckmeldung(ziel, projekt, 500, 500);
        benchmark::DoNotOptimize(ziel.constBits());
    }
}
BENCHMARK(Auffrischung)
    ->Args({1000, 1000})
    ->Args({66600, 1000})
    ->Args({1000, 0})
    ->Args({1000, 10000})
    ->Unit(benchmark::kMillisecond);

// Zum Vergleich: nur das Einzelbild in den Bildspeicher kopieren.
void NurKopieren(benchmark::State& state) {
    const QImage einzelbild = Testmusterbild();
    QImage ziel;
    const Projektdaten leer;
    for (auto _ : state) {
        Videobildkomposition(ziel, einzelbild, leer);
        benchmark::DoNotOptimize(ziel.constBits());
    }
}
BENCHMARK(NurKopieren)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
