/*
 * Times reading and writing a project file of 100 000 points beside plain stream access to the
 * same number of bytes. The benchmarks share one Vorrat, which Daten builds on the first call,
 * with the computed points, their serialized bytes and a project file in a temporary folder. Both
 * reading benchmarks need that file; the stream writers use a second one and leave it untouched.
 */
#include "model/Kinematik.h"
#include "model/Projektdatei.h"
#include "support/Projektbau.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>
#include <vector>

using namespace kinovark;

namespace {

// 100 000 Punkte ergeben eine Datei von 32,8 MB. Jede Messung hat ihr Gegenstück: dieselben
// Bytes mit einem einzigen Aufruf eines einfachen Dateistroms.
constexpr int kPunkte = 100000;

struct Vorrat {
    // The points are computed before they are serialized and saved, so bytes and the file come
    // from the same state.
    Vorrat() : projekt(ProjektMitWurf(kPunkte)) {
        BerechneAlleMesspunkte(projekt);
        bytes = ProjektAlsBytes(projekt);
        ProjektdateiSchreiben(projekt, Pfad());
    }
    QString Pfad() const { return ordner.filePath(QStringLiteral("gross.Kinovark")); }
    std::string Strompfad() const {
        return ordner.filePath(QStringLiteral("strom.bin")).toStdString();
    }

    QTemporaryDir ordner;
    Projektdaten projekt;
    QByteArray bytes;
};

Vorrat& Daten() {
    static Vorrat vorrat;
    return vorrat;
}

void DateiLesenProjekt(benchmark::State& state) {
    // Fetched before the loop, so that building the data once stays out of the measured time.
    auto& daten = Daten();
    for (auto _ : state) {
        Projektdaten projekt;
        ProjektdateiLesen(projekt, daten.Pfad());
        benchmark::DoNotOptimize(projekt.Messpunkte.data());
    }
    state.SetBytesProcessed(state.iterations() * daten.bytes.size());
}

void DateiLesenStrom(benchmark::State& state) {
    auto& daten = Daten();
    const std::string pfad = daten.Pfad().toStdString();
    for (auto _ : state) {
        // Created anew in each pass, so allocating and zeroing the buffer count too, just as the
        // project reader starts with an empty Projektdaten.
        std::vector<char> puffer(static_cast<size_t>(daten.bytes.size()));
        std::ifstream strom(pfad, std::ios::binary);
        strom.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        benchmark::DoNotOptimize(puffer.data());
    }
    state.SetBytesProcessed(state.iterations() * daten.bytes.size());
}

void DateiSchreibenProjekt(benchmark::State& state) {
    auto& daten = Daten();
    for (auto _ : state) {
        ProjektdateiSchreiben(daten.projekt, daten.Pfad());
    }
    state.SetBytesProcessed(state.iterations() * daten.bytes.size());
}

void DateiSchreibenStrom(benchmark::State& state) {
    auto& daten = Daten();
    const std::string pfad = daten.Strompfad();
    for (auto _ : state) {
        std::ofstream strom(pfad, std::ios::binary | std::ios::trunc);
        strom.write(daten.bytes.constData(), daten.bytes.size());
    }
    state.SetBytesProcessed(state.iterations() * daten.bytes.size());
}

// Wie oben, aber danach auf die Platte gebracht: so viel Sicherheit bietet das Speichern des
// Projekts, das erst nach dem Sync die alte Datei ersetzt.
void DateiSchreibenStromMitSync(benchmark::State& state) {
    auto& daten = Daten();
    const std::string pfad = daten.Strompfad();
    for (auto _ : state) {
        {
            // The inner block closes the stream before the sync, which would otherwise miss bytes
            // still in the stream's buffer.
            std::ofstream strom(pfad, std::ios::binary | std::ios::trunc);
            strom.write(daten.bytes.constData(), daten.bytes.size());
        }
        // A new descriptor is enough, because fdatasync acts on the file and not on the descriptor
        // that wrote it.
        const int fd = ::open(pfad.c_str(), O_WRONLY);
        ::fdatasync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * daten.bytes.size());
}

} // namespace

BENCHMARK(DateiLesenProjekt)->Unit(benchmark::kMillisecond);
BENCHMARK(DateiLesenStrom)->Unit(benchmark::kMillisecond);
BENCHMARK(DateiSchreibenProjekt)->Unit(benchmark::kMillisecond);
BENCHMARK(DateiSchreibenStrom)->Unit(benchmark::kMillisecond);
BENCHMARK(DateiSchreibenStromMitSync)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
