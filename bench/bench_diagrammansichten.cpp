// Die Diagrammansichten, wie ein Benutzer sie erlebt: das Fadenkreuz folgt der Maus über dem
// großen Diagramm (Ziel: unter 16 ms je Bewegung bei 1920 × 1080 und 10 000 Punkten), und der
// Wechsel zur Tabellenansicht füllt Tabelle und Diagramm je einmal (Ziel: unter 50 ms bei 100 000
// Punkten).
#include "Messprogramm.h"
#include "diagrams/Diagrammflaeche.h"
#include "diagrams/AnsichtZoomedDiagramm.h"
#include "shell/Hauptfenster.h"
#include "support/Projektbau.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

using namespace kinovark;

namespace {

Projektdaten Wurf(benchmark::State& state) {
    Projektdaten projekt = ProjektMitWurf(static_cast<int>(state.range(0)));
    projekt.Diagramm.Abszisse = 0;
    projekt.Diagramm.Ordinate = 2;
    return projekt;
}

// Eine Mausbewegung: Diagramm neu zeichnen, Fadenkreuz und Ablesung darüber, sofort zeigen.
void MausUeberGrossemDiagramm(benchmark::State& state) {
    Projektsteuerung steuerung;
    steuerung.Ersetzen(Wurf(state));
    AnsichtZoomedDiagramm ansicht(steuerung);
    ansicht.Oeffnen(Trendmodell::Quadratisch);
    ansicht.show();
    auto* flaeche = ansicht.findChild<Diagrammflaeche*>(QStringLiteral("ImageZoomedDiagramm"));
    for (int versuch = 0; versuch < 3 && flaeche->size() != QSize(1920, 1080); ++versuch) {
        ansicht.resize(ansicht.size() + QSize(1920, 1080) - flaeche->size());
        QApplication::processEvents();
    }
    if (flaeche->size() != QSize(1920, 1080)) {
        state.SkipWithError("Das Diagramm hat nicht die Größe 1920 × 1080.");
        return;
    }
    int schritt = 0;
    for (auto _ : state) {
        const QPointF lage(200 + schritt % 1500, 300 + schritt % 500);
        ++schritt;
        QMouseEvent bewegung(QEvent::MouseMove, lage, flaeche->mapToGlobal(lage), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(flaeche, &bewegung);
        benchmark::DoNotOptimize(flaeche->Bild().constBits());
    }
}
BENCHMARK(MausUeberGrossemDiagramm)->Arg(10000)->Unit(benchmark::kMillisecond);

// Von der Videoansicht zur Tabellenansicht: ausführliche Tabelle, Diagramm und Trendbereich,
// bis das Fenster gezeichnet ist.
void WechselZurTabellenansicht(benchmark::State& state) {
    Hauptfenster fenster{QString()};
    fenster.resize(1280, 800);
    fenster.show();
    QApplication::processEvents();
    fenster.Steuerung().Ersetzen(Wurf(state));
    for (auto _ : state) {
        state.PauseTiming();
        fenster.SpeedButtonVideodatenClick();
        QApplication::processEvents();
        state.ResumeTiming();
        fenster.SpeedButtonTabelleClick();
        fenster.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(WechselZurTabellenansicht)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return kinovark::Messprogramm<QApplication>(argc, argv);
}
