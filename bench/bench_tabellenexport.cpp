#include "model/Projektdatei.h"
#include "model/Projektsteuerung.h"
#include "support/Projektbau.h"
#include "tables/CsvDatei.h"
#include "tables/Tabellendruck.h"
#include "tables/XlsDatei.h"
#include "tables/XlsxDatei.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>
#include <xlsxwriter.h>

using namespace kinovark;

namespace {

using Schreiber = void (*)(const Auswahltabelle&, const QString&);

// Ein Export, wie der Benutzer ihn auslöst: Punkte nachrechnen, Tabelle füllen, Datei schreiben.
void Export(benchmark::State& state, Schreiber schreiber, const char* endung) {
    const Projektdaten projekt = Durchgerechnet(ProjektMitWurf(static_cast<int>(state.range(0))));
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
    const Projektdaten projekt = Durchgerechnet(ProjektMitWurf(static_cast<int>(state.range(0))));
    Auswahltabelle tabelle;
    FuelleAuswahltabelle(tabelle, projekt, kAlleSpaltenGewaehlt);
    const QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("tabelle.xlsx"));
    for (auto _ : state) {
        SchreibeXlsxDatei(tabelle, pfad);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Dieselben Zellen allein mit libxlsxwriter, ohne Projekt und Tabelle: Überschriften, Breiten,
// Zahlen mit ihren Formaten, im sparsamen Modus in eine Datei. Daran misst sich XlsxExport.
void XlsxBibliothekAllein(benchmark::State& state) {
    const Projektdaten projekt = Durchgerechnet(ProjektMitWurf(static_cast<int>(state.range(0))));
    Auswahltabelle tabelle;
    FuelleAuswahltabelle(tabelle, projekt, kAlleSpaltenGewaehlt);
    std::vector<QByteArray> koepfe;
    for (const QString& kopf : tabelle.Koepfe) {
        koepfe.push_back(kopf.toUtf8());
    }
    const QTemporaryDir ordner;
    const QByteArray pfad = QFile::encodeName(ordner.filePath(QStringLiteral("allein.xlsx")));
    for (auto _ : state) {
        lxw_workbook_options optionen{};
        optionen.constant_memory = LXW_TRUE;
        lxw_workbook* mappe = workbook_new_opt(pfad.constData(), &optionen);
        lxw_worksheet* blatt = workbook_add_worksheet(mappe, "Messwerte");
        lxw_format* kopf = workbook_add_format(mappe);
        lxw_format* nummer = workbook_add_format(mappe);
        lxw_format* messwert = workbook_add_format(mappe);
        format_set_bold(kopf);
        format_set_num_format(nummer, "0");
        format_set_num_format(messwert, "0.0000");
        for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
            const auto c = static_cast<lxw_col_t>(spalte);
            worksheet_set_column(blatt, c, c, 12, nullptr);
            worksheet_write_string(blatt, 0, c, koepfe[size_t(spalte)].constData(), kopf);
        }
        worksheet_freeze_panes(blatt, 1, 0);
        for (int zeile = 1; zeile < tabelle.Zeilenzahl; ++zeile) {
            for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
                const double wert = tabelle.Wert(spalte, zeile);
                if (!std::isnan(wert)) {
                    worksheet_write_number(blatt, lxw_row_t(zeile), lxw_col_t(spalte), wert,
                                           spalte == 0 ? nummer : messwert);
                }
            }
        }
        workbook_close(mappe);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Ein ganzer Lauf von kinovark-cli auf einem gespeicherten Projekt, vom Start des Prozesses bis
// zur fertigen Ausgabe: was ein Skript erlebt.
void CliLauf(benchmark::State& state, const char* befehl, const char* endung) {
    const QTemporaryDir ordner;
    const QString projektdatei = ordner.filePath(QStringLiteral("wurf.Kinovark"));
    ProjektdateiSchreiben(ProjektMitWurf(static_cast<int>(state.range(0))), projektdatei);
    QStringList argumente = {QLatin1String(befehl), projektdatei};
    if (endung != nullptr) {
        argumente << ordner.filePath(QStringLiteral("tabelle.") + QLatin1String(endung));
    }
    for (auto _ : state) {
        QProcess prozess;
        prozess.setStandardOutputFile(QProcess::nullDevice());
        prozess.start(QStringLiteral(KINOVARK_CLI), argumente);
        if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0) {
            state.SkipWithError("kinovark-cli ist gescheitert");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void CliTabelle(benchmark::State& state) {
    CliLauf(state, "tabelle", nullptr);
}
void CliCsv(benchmark::State& state) {
    CliLauf(state, "export", "csv");
}
void CliXls(benchmark::State& state) {
    CliLauf(state, "export", "xls");
}
void CliXlsx(benchmark::State& state) {
    CliLauf(state, "export", "xlsx");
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
    const Projektdaten projekt = Durchgerechnet(ProjektMitWurf(static_cast<int>(state.range(0))));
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
BENCHMARK(XlsxBibliothekAllein)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CsvExport)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CliTabelle)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CliCsv)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CliXls)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(CliXlsx)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DruckAlsPdf)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
