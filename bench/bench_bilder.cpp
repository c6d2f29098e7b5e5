// Die Bilder für den Unterricht in voller HD-Größe:
// - eine Auffrischung des Videobildes mit 2000 Punkten, ohne Pfeile, mit dem Pfeil für v und
//   mit den Pfeilen für v und a samt Komponenten an jedem Punkt;
// - das Video mit seiner Messung: 300 Bilder 1920 x 1080 decodieren, überlagern und als H.264
//   schreiben, neben ffmpeg, das dieselben 300 Bilder mit denselben Einstellungen von x264
//   umcodiert. Ziel: höchstens doppelt so lange wie ffmpeg.
#include "Projektbau.h"
#include "Testvideo.h"
#include "model/Kinematik.h"
#include "model/Pfeiloptionen.h"
#include "support/Testmuster.h"
#include "video/Videobildkomposition.h"
#include "video/Videoexport.h"

#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace kinovark;

namespace {

// Argument: 0 ohne Pfeile, 1 mit dem Pfeil für v, 2 mit v und a samt Komponenten (sechs Pfeile
// je Punkt).
void AuffrischungMitPfeilen(benchmark::State& state) {
    Projektdaten projekt = ProjektMitWurf(2000);
    Pfeiloptionen pfeile;
    pfeile.Geschwindigkeit = state.range(0) >= 1;
    pfeile.Beschleunigung = pfeile.Komponenten = state.range(0) == 2;
    PfeileSchreiben(projekt.Zusatzdaten, pfeile);
    projekt = Durchgerechnet(std::move(projekt));
    const QImage einzelbild = Testmusterbild();
    QImage ziel;
    for (auto _ : state) {
        Videobildkomposition(ziel, einzelbild, projekt);
        benchmark::DoNotOptimize(ziel.constBits());
    }
}
BENCHMARK(AuffrischungMitPfeilen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

struct Exportvideo {
    QTemporaryDir ordner;
    testvideo::Testvideo video;
    Exportvideo() : video(testvideo::Schreibe(testvideo::Art::FullHd, ordner.path())) {}
};
const Exportvideo& Video() {
    static const Exportvideo video;
    return video;
}

constexpr int kExportbilder = 300;

// Das Projekt: ein Punkt je Bild der ersten 300, kalibriert, mit Pfeilen für v.
Projektdaten Exportprojekt() {
    Projektdaten projekt = ProjektMitWurf(kExportbilder);
    projekt.Video.VideoDatei = Video().video.pfad;
    return Durchgerechnet(std::move(projekt));
}

void VideoMitMessung(benchmark::State& state) {
    const Projektdaten projekt = Exportprojekt();
    Videoexportauftrag auftrag;
    auftrag.Bis = Video().video.bildzeiten[kExportbilder - 1];
    auftrag.Geschwindigkeit = auftrag.Beschleunigung = true;
    auftrag.Spur = true;
    const QString ausgabe = Video().ordner.filePath("export.mp4");
    for (auto _ : state)
        VideoExportieren(projekt, auftrag, ausgabe);
    state.counters["Bilder/s"] =
        benchmark::Counter(double(kExportbilder) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(VideoMitMessung)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// ffmpeg decodiert dieselben 300 Bilder und codiert sie mit den Einstellungen des Exports.
void FfmpegUmcodieren(benchmark::State& state) {
    const QString ausgabe = Video().ordner.filePath("ffmpeg.mp4");
    const QStringList argumente{"-v",
                                "error",
                                "-y",
                                "-i",
                                Video().video.pfad,
                                "-frames:v",
                                QString::number(kExportbilder),
                                "-c:v",
                                "libx264",
                                "-preset",
                                "veryfast",
                                "-crf",
                                "20",
                                "-x264-params",
                                "keyint=50:min-keyint=50:scenecut=0:bframes=0",
                                "-pix_fmt",
                                "yuv420p",
                                ausgabe};
    for (auto _ : state) {
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", argumente);
        if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0)
            state.SkipWithError("ffmpeg scheitert");
    }
    state.counters["Bilder/s"] =
        benchmark::Counter(double(kExportbilder) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(FfmpegUmcodieren)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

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
