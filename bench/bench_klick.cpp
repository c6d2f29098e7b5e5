// Ein Klick auf das Videobild bei vielen schon erfassten Punkten: Punkt setzen, Wertetabelle
// neu füllen, Bild neu zusammensetzen. Ziel: unter 20 ms bei 10.000 Punkten. Dazu das
// Füllen der Wertetabelle allein, das mit der Zahl der Punkte höchstens linear wachsen darf.
#include "shell/Hauptfenster.h"
#include "tables/Wertetabelle.h"
#include "video/Testvideos.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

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

// Argumente: Zahl der Punkte, Testvideo (Art). Ohne automatischen Fortschritt bleibt das
// Video stehen; der erste Klick fügt einen Punkt ein, jeder weitere verschiebt ihn.
void KlickMitVielenPunkten(benchmark::State& state) {
    const auto art = static_cast<testvideo::Art>(state.range(1));
    const testvideo::Testvideo& video = Testvideos::Hole(art);
    Hauptfenster fenster;
    fenster.resize(1600, 1000);
    fenster.show();
    QApplication::processEvents();
    AnsichtVideodaten& ansicht = *fenster.PanelMainVideodaten;
    Projektdaten& projekt = fenster.Projekt();
    fenster.Video().VideoOeffnen(video.pfad);
    ResetProjektdaten(projekt);
    projekt.Video.VideoDauer = fenster.Video().VideoDauerLesen();
    projekt.Modus = Klickmodus::Messen;
    projekt.Einstellungen.AutomatischerFortschritt = 0;
    projekt.Einstellungen.UrsprungX = 10;
    projekt.Einstellungen.UrsprungY = 10;
    projekt.Einstellungen.Skalierung = 0.01f;
    PunkteAnlegen(projekt, int(state.range(0)), video.groesse);
    fenster.MenueintraegeEinschalten();
    ansicht.ZeitreglerEinrichten(projekt.Video.VideoDauer, 40);
    ansicht.VideoBildEinpassen();
    ansicht.FuelleWertetabelle();
    ansicht.UpdateVideoKontrollen();
    QApplication::processEvents();

    VideoBild& bild = *ansicht.PanelVideoBackground->ImageVideoScreen;
    int i = 0;
    for (auto _ : state) {
        Klicken(bild, QPoint(20 + i % 50, 30 + i % 40));
        // Auch das Malen von Bild und Tabelle gehört zum Klick.
        QApplication::processEvents();
        ++i;
    }
    state.counters["Punkte"] = double(projekt.Messpunkte.size());
}
BENCHMARK(KlickMitVielenPunkten)
    ->Args({10000, int(testvideo::Art::Gross)})
    ->Args({10000, int(testvideo::Art::FullHd)})
    ->Args({0, int(testvideo::Art::FullHd)})
    ->Unit(benchmark::kMillisecond);

// Die Tabelle steht schon mit allen Zeilen da, wie nach jedem Klick.
void WertetabelleFuellen(benchmark::State& state) {
    Projektdaten projekt;
    projekt.Einstellungen.UrsprungX = 10;
    projekt.Einstellungen.UrsprungY = 10;
    projekt.Einstellungen.Skalierung = 0.01f;
    PunkteAnlegen(projekt, int(state.range(0)), QSize(1920, 1080));
    Wertetabelle grid;
    grid.resize(219, 600);
    grid.show();
    FuelleWertetabelle(grid, projekt);
    for (auto _ : state)
        FuelleWertetabelle(grid, projekt);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WertetabelleFuellen)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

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
