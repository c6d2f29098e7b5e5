#include "Verfolgungsszene.h"
#include "capture/Verfolgung.h"
#include "video/Videoquelle.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

// Die automatische Verfolgung an einem Full-HD-H.264-Video gegen das bloße Weiterschalten
// durch dieselben Bilder, wie es ein Klick mit automatischem Fortschritt tut: Position setzen
// und das Bild holen. Beides läuft im selben Durchgang; gemeldet werden beide Bildraten und
// ihr Verhältnis.
namespace {

using namespace kinovark;
using Uhr = std::chrono::steady_clock;

QPointF Bahn(double n) {
    return {100 + 6.5 * n, 900 - 7.0 * n + 0.025 * n * n};
}

constexpr int kBilder = 250;

// Das Video entsteht einmal je Lauf: ein Körper auf strukturiertem, verrauschtem Hintergrund,
// damit der Decoder so viel zu tun hat wie bei einer Aufnahme aus einer Kamera.
const testvideo::Testvideo& Video() {
    static QTemporaryDir ordner;
    static const testvideo::Testvideo video = testvideo::SchreibeSzene(
        {.groesse = {1920, 1080}, .bilder = kBilder, .bahn = Bahn, .rauschen = 3},
        ordner.filePath("verfolgung1080.mp4"));
    return video;
}

double Sekunden(Uhr::duration dauer) {
    return std::chrono::duration<double>(dauer).count();
}

double Weiterschalten() {
    Videoquelle quelle;
    quelle.VideoOeffnen(Video().pfad);
    QImage bild;
    quelle.VideoBildHolen(bild);
    const auto anfang = Uhr::now();
    for (int i = 1; i < kBilder; ++i) {
        quelle.VideoPositionSetzen(Video().bildzeiten[size_t(i)]);
        quelle.VideoBildHolen(bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
    return Sekunden(Uhr::now() - anfang);
}

double Verfolgen(int& gefunden) {
    Videoquelle quelle;
    quelle.VideoOeffnen(Video().pfad);
    Verfolgungsauftrag auftrag;
    auftrag.Punkt = Bahn(0);
    Verfolgung lauf(quelle, auftrag);
    gefunden = 1;
    const auto anfang = Uhr::now();
    while (const auto schritt = lauf.Weiter()) {
        if (schritt->treffer.befund != Befund::Gefunden) {
            break;
        }
        ++gefunden;
    }
    return Sekunden(Uhr::now() - anfang);
}

void VerfolgenGegenWeiterschalten(benchmark::State& state) {
    double schalten = 0, verfolgen = 0;
    int gefunden = 0;
    for (auto _ : state) {
        schalten += Weiterschalten();
        const double dieses = Verfolgen(gefunden);
        verfolgen += dieses;
        state.SetIterationTime(dieses);
    }
    const double n = double(state.iterations());
    state.counters["Schalten_Bilder_je_s"] = (kBilder - 1) * n / schalten;
    state.counters["Verfolgen_Bilder_je_s"] = (gefunden - 1) * n / verfolgen;
    state.counters["Anteil"] = ((gefunden - 1) / verfolgen) / ((kBilder - 1) / schalten);
    state.counters["gefunden"] = gefunden;
}
BENCHMARK(VerfolgenGegenWeiterschalten)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    Video();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
