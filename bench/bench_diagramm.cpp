// Ein vollständiges Neuzeichnen des Diagramms in voller HD-Größe, wie bei jeder Mausbewegung
// über dem großen Diagramm: Bild leeren, Achsen, Teilung, Gitter, alle Punkte, die Trendkurve
// und die Hervorhebung mit Kommentarschild. Ziel: unter 8 ms bei 10 000 Punkten.
#include "Messprogramm.h"
#include "diagrams/Diagrammzeichnung.h"
#include "diagrams/Hervorhebung.h"
#include "diagrams/Rasterung.h"
#include "model/Kinematik.h"
#include "support/Projektbau.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace kinovark;

namespace {

// Argumente: Anzahl der Punkte; 1 mit Trendkurve (gedämpfter Sinus), 0 ohne.
void Neuzeichnen(benchmark::State& state) {
    Projektdaten projekt = ProjektMitWurf(static_cast<int>(state.range(0)));
    BerechneAlleMesspunkte(projekt);
    const size_t ausgewaehlt = projekt.Messpunkte.size() / 2;
    projekt.Messpunkte[ausgewaehlt].Kommentar = QStringLiteral("Höchster Punkt");
    Kurvenfunktion kurve;
    if (state.range(1) != 0) {
        kurve = [](long double t) { return 0.5L * std::exp(-0.01L * t) * std::sin(3.0L * t); };
    }
    DiagrammSkalierung skalierung;
    const QSize groesse(1920, 1080);
    QImage bild;
    for (auto _ : state) {
        bild = NeuesDiagrammbild(groesse);
        ZeichneDiagramm(bild, skalierung, projekt, "y", "t", Qt::black, kurve);
        ZeichneHervorhebung(bild, projekt.Messpunkte, static_cast<int32_t>(ausgewaehlt),
                            QPoint(960, 540));
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(Neuzeichnen)
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Args({100000, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// Zum Vergleich: nur das Bild anlegen und weiß füllen.
void NurLeeren(benchmark::State& state) {
    for (auto _ : state) {
        QImage bild = NeuesDiagrammbild(QSize(1920, 1080));
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(NurLeeren)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return kinovark::Messprogramm<QGuiApplication>(argc, argv);
}
