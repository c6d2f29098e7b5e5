// Eine Änderung eines Trendparameters, wie sie beim Ziehen eines Reglers viele Male in der
// Sekunde vorkommt: Wert speichern, Diagramm in voller HD-Größe mit der Kurve neu zeichnen,
// Formel und Gütezeile. Ziel: unter 16 ms.
#include "Messprogramm.h"
#include "diagrams/Diagrammzeichnung.h"
#include "diagrams/Rasterung.h"
#include "model/Projektsteuerung.h"
#include "support/Projektbau.h"
#include "trend/Trendbedienung.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

using namespace kinovark;

namespace {

// Argument: Anzahl der Punkte.
void Parameteraenderung(benchmark::State& state) {
    Projektsteuerung steuerung;
    Projektdaten projekt = ProjektMitWurf(static_cast<int>(state.range(0)));
    projekt.Diagramm.Abszisse = 0;
    projekt.Diagramm.Ordinate = 2;
    steuerung.Ersetzen(std::move(projekt));
    Trendbedienung bedienung(steuerung);
    bedienung.TrendkurveWaehlen(int32_t(Trendmodell::Quadratisch));

    // Das Diagramm zeichnet sich, wie im Hauptfenster, auf jede Diagrammänderung neu.
    DiagrammSkalierung skalierung;
    QImage bild;
    QObject::connect(&steuerung, &Projektsteuerung::DiagrammGeaendert, [&] {
        bild = NeuesDiagrammbild(QSize(1920, 1080));
        ZeichneDiagramm(bild, skalierung, steuerung.Daten(), "y", "t", Qt::black,
                        TrendfunktionAus(steuerung.Daten().Diagramm));
    });
    auto* feld = bedienung.findChild<QLineEdit*>(QStringLiteral("EditQuadratischeRegressionA"));
    bool umschalten = false;
    for (auto _ : state) {
        umschalten = !umschalten;
        feld->setText(umschalten ? QStringLiteral("-4,9") : QStringLiteral("-4,8"));
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(Parameteraenderung)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return kinovark::Messprogramm<QApplication>(argc, argv);
}
