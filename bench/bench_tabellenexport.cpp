#include "support/Projektbau.h"
#include "tables/CsvDatei.h"
#include "tables/Tabellendruck.h"
#include "tables/XlsDatei.h"
#include "tables/XlsxDatei.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLocale>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kinovark;

namespace {

using Schreiber = void (*)(const Auswahltabelle&, const QString&);

// Ein Export, wie der Benutzer ihn auslöst: Punkte nachrechnen, Tabelle füllen, Datei schreiben.
void Export(benchmark::State& state, Schreiber schreiber, const char* endung) {
    Projektdaten projekt = ProjektMitWurf(static_cast<int>(state.range(0)));
    const QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("tabelle.") + QLatin1String(endung));
    for (auto _ : state) {
        Auswahltabelle tabelle;
        FuelleAuswahltabelle(tabelle, projekt, kAlleSpaltenGewaehlt);
        schreiber(tabelle, pfad);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Nur das Schreiben einer schon gefüllten Tabelle, um die Zeit der Datei von der des Füllens
// zu trennen.
void XlsxNurSchreiben(benchmark::State& state) {
    Projektdaten projekt = ProjektMitWurf(static_cast<int>(state.range(0)));
    Auswahltabelle tabelle;
    FuelleAuswahltabelle(tabelle, projekt, kAlleSpaltenGewaehlt);
    const QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("tabelle.xlsx"));
    for (auto _ : state) {
        SchreibeXlsxDatei(tabelle, pfad);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void XlsExport(benchmark::State& state) {
    Export(state, SchreibeXlsDatei, "xls");
}
void XlsxExport(benchmark::State& state) {
    Export(state, SchreibeXlsxDatei, "xlsx");
}
void CsvExport(benchmark::State& state) {
    Export(state, SchreibeCsvDatei, "csv");
}

// Der Ausdruck aller Spalten auf A4 hoch in ein PDF im Speicher.
void DruckAlsPdf(benchmark::State& state) {
    Projektdaten projekt = ProjektMitWurf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Auswahltabelle tabelle;
        FuelleAuswahltabelle(tabelle, projekt, kAlleSpaltenGewaehlt);
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        DruckeTabelle(pdf, tabelle, QStringLiteral("/home/lehrer/Wurf.Kinovark"),
                      QPageLayout::Portrait, true);
        benchmark::DoNotOptimize(puffer.data().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(XlsExport)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(XlsxExport)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(XlsxNurSchreiben)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CsvExport)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DruckAlsPdf)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
