// Ein Klick auf das Videobild bei vielen schon erfassten Punkten: Befehl im Verlauf, Wertetabelle
// neu füllen, Bild neu zusammensetzen. Ziel: unter 10 ms bei 10.000 Punkten. Dazu das
// Füllen der Wertetabelle allein, das mit der Zahl der Punkte höchstens linear wachsen darf, und
// ihr Auffrischen samt Malen nach einem Klick.
#include "model/Wiederherstellungskopie.h"
#include "shell/Hauptfenster.h"
#include "tables/Wertetabelle.h"
#include "video/Testvideos.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace kinovark;

namespace {

// Punkte ab 10 s, verteilt über das Bild; ein Klick bei 0 ms fügt vorne einen ein.
void PunkteAnlegen(Projektdaten& projekt, int anzahl, QSize groesse) {
    projekt.Messpunkte.clear();
    for (int i = 0; i < anzahl; ++i) {
        TMesspunkt punkt;
        punkt.Nr = i + 1;
        punkt.t = 10000 + 40 * i;
        punkt.PixelX = (i * 37) % groesse.width();
        punkt.PixelY = (i * 53) % groesse.height();
        projekt.Messpunkte.push_back(punkt);
    }
}

void Klicken(QWidget& bild, QPoint stelle) {
    const QPointF ort(stelle);
    const QPointF global(bild.mapToGlobal(stelle));
    QMouseEvent druecken(QEvent::MouseButtonPress, ort, global, Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
    QApplication::sendEvent(&bild, &druecken);
    QMouseEvent loslassen(QEvent::MouseButtonRelease, ort, global, Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&bild, &loslassen);
}

// Ein Fenster mit geöffnetem Video und `anzahl` Punkten im Messmodus, ohne automatischen
// Fortschritt: das Video bleibt stehen; der erste Klick fügt einen Punkt ein, jeder weitere
// verschiebt ihn.
struct Klickfenster {
    Klickfenster(int anzahl, testvideo::Art art) {
        const testvideo::Testvideo& video = Testvideos::Hole(art);
        fenster.resize(1600, 1000);
        fenster.show();
        QApplication::processEvents();
        fenster.Arbeitssitzung().VideoLaden(video.pfad);
        Projektdaten projekt;
        projekt.Video = fenster.Projekt().Video;
        projekt.Einstellungen.AutomatischerFortschritt = 0;
        projekt.Einstellungen.UrsprungX = 10;
        projekt.Einstellungen.UrsprungY = 10;
        projekt.Einstellungen.Skalierung = 0.01f;
        PunkteAnlegen(projekt, anzahl, video.groesse);
        Projektsteuerung& steuerung = fenster.Steuerung();
        steuerung.Ersetzen(std::move(projekt));
        steuerung.ModusSetzen(Klickmodus::Messen);
        QApplication::processEvents();
        bild = fenster.findChild<QWidget*>(QStringLiteral("ImageVideoScreen"));
    }
    void Klick(int i) {
        Klicken(*bild, QPoint(20 + i % 50, 30 + i % 40));
        // Auch das Malen von Bild und Tabelle gehört zum Klick.
        QApplication::processEvents();
    }

    Hauptfenster fenster;
    QWidget* bild = nullptr;
};

// Argumente: Zahl der Punkte, Testvideo (Art). Der Klick schließt den Befehl im Verlauf und
// die Auffrischung ein, die seine Meldungen auslösen.
void KlickMitVielenPunkten(benchmark::State& state) {
    Klickfenster k(int(state.range(0)), static_cast<testvideo::Art>(state.range(1)));
    int i = 0;
    for (auto _ : state)
        k.Klick(i++);
    state.counters["Punkte"] = double(k.fenster.Projekt().Messpunkte.size());
}
BENCHMARK(KlickMitVielenPunkten)
    ->Args({10000, int(testvideo::Art::Gross)})
    ->Args({10000, int(testvideo::Art::FullHd)})
    ->Args({0, int(testvideo::Art::FullHd)})
    ->Unit(benchmark::kMillisecond);

// Ein Klick, während die Wiederherstellungskopie von 10.000 Punkten geschrieben wird: das
// Anstoßen (die Kopie der Liste) geschieht außerhalb der Messung, das Schreiben läuft daneben.
void KlickWaehrendDieKopieEntsteht(benchmark::State& state) {
    Klickfenster k(10000, testvideo::Art::Gross);
    const QTemporaryDir ordner;
    Wiederherstellungskopie kopie(k.fenster.Steuerung(), ordner.filePath("kopie.Kinovark"));
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        kopie.Warten();
        kopie.JetztSchreiben();
        state.ResumeTiming();
        k.Klick(i++);
    }
}
BENCHMARK(KlickWaehrendDieKopieEntsteht)->Unit(benchmark::kMillisecond);

// Was die Kopie auf dem Oberflächenthread kostet (die Liste kopieren und den Auftrag
// übergeben), und das Schreiben selbst auf seinem Thread.
void KopieAnstossenUndSchreiben(benchmark::State& state) {
    Klickfenster k(10000, testvideo::Art::Gross);
    k.Klick(0);
    const QTemporaryDir ordner;
    Wiederherstellungskopie kopie(k.fenster.Steuerung(), ordner.filePath("kopie.Kinovark"));
    double oberflaeche = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        kopie.JetztSchreiben();
        const auto angestossen = std::chrono::steady_clock::now();
        kopie.Warten();
        oberflaeche += std::chrono::duration<double, std::milli>(angestossen - anfang).count();
    }
    state.counters["Oberflaeche_ms"] =
        benchmark::Counter(oberflaeche, benchmark::Counter::kAvgIterations);
}
BENCHMARK(KopieAnstossenUndSchreiben)->Unit(benchmark::kMillisecond);

// Kalibrierte Punkte für die Wertetabelle, so breit wie das Bild.
Projektdaten Tabellenprojekt(int anzahl) {
    Projektdaten projekt;
    projekt.Einstellungen.UrsprungX = 10;
    projekt.Einstellungen.UrsprungY = 10;
    projekt.Einstellungen.Skalierung = 0.01f;
    PunkteAnlegen(projekt, anzahl, QSize(1920, 1080));
    return projekt;
}

// Die Tabelle steht schon mit allen Zeilen da, wie nach jedem Klick.
void WertetabelleFuellen(benchmark::State& state) {
    Projektdaten projekt = Tabellenprojekt(int(state.range(0)));
    Wertetabelle grid(projekt);
    grid.resize(219, 600);
    grid.show();
    grid.Fuellen();
    for (auto _ : state)
        grid.Fuellen();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WertetabelleFuellen)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Nach einem Klick bei 100 000 Punkten: ein Punkt mehr, die Tabelle neu gefüllt und gemalt.
// Ziel: unter 10 ms.
void WertetabelleNachKlick(benchmark::State& state) {
    Projektdaten projekt = Tabellenprojekt(int(state.range(0)));
    Wertetabelle grid(projekt);
    grid.resize(219, 600);
    grid.show();
    grid.Fuellen();
    QApplication::processEvents();
    for (auto _ : state) {
        TMesspunkt punkt = projekt.Messpunkte.back();
        ++punkt.Nr;
        punkt.t += 40;
        projekt.Messpunkte.push_back(punkt);
        grid.Fuellen();
        grid.repaint();
    }
}
BENCHMARK(WertetabelleNachKlick)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
