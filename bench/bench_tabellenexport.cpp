#include "model/Kinematik.h"
#include "model/Projektdatei.h"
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
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xlsxwriter.h>

using namespace kinovark;

namespace {

using Schreiber = void (*)(const Auswahltabelle&, const QString&, const Fortschritt&);

// Ein Export, wie kinovark-cli ihn ausführt: die Tabelle mit dem füllen, was das Format liest,
// Datei schreiben.
void Export(benchmark::State& state, Schreiber schreiber, const char* endung, Zellinhalt inhalt) {
    const Projektdaten projekt = Durchgerechnet(ProjektMitWurf(static_cast<int>(state.range(0))));
    const QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("tabelle.") + QLatin1String(endung));
    for (auto _ : state) {
        Auswahltabelle tabelle;
        FuelleAuswahltabelle(tabelle, projekt, kAlleSpaltenGewaehlt, inhalt);
        schreiber(tabelle, pfad, {});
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
        SchreibeXlsxDatei(tabelle, pfad, {});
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

// Startet kinovark-cli mit `argumente`, die Ausgabe ins Leere, und wartet auf sein Ende;
// liefert den Rückgabewert und addiert die Rechenzeit des Prozesses in Sekunden. posix_spawn
// und wait4 messen den Prozess selbst, ohne die Ereignisschleife, die ein QProcess dazu braucht.
int CliAusfuehren(const std::vector<std::string>& argumente, double& rechenzeit) {
    std::vector<char*> argv;
    for (const std::string& argument : argumente) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t kind = 0;
    const int gestartet = posix_spawn(&kind, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    int status = 0;
    rusage verbrauch{};
    if (gestartet != 0 || wait4(kind, &status, 0, &verbrauch) != kind || !WIFEXITED(status)) {
        return -1;
    }
    for (const timeval& zeit : {verbrauch.ru_utime, verbrauch.ru_stime}) {
        rechenzeit += double(zeit.tv_sec) + double(zeit.tv_usec) * 1e-6;
    }
    return WEXITSTATUS(status);
}

// Ein ganzer Lauf von kinovark-cli auf einem gespeicherten Projekt, vom Start des Prozesses bis
// zu seinem Ende mit fertiger Ausgabe: was ein Skript erlebt.
void CliLauf(benchmark::State& state, const char* befehl, const char* endung) {
    const QTemporaryDir ordner;
    const QString projektdatei = ordner.filePath(QStringLiteral("wurf.Kinovark"));
    ProjektdateiSchreiben(ProjektMitWurf(static_cast<int>(state.range(0))), projektdatei);
    std::vector<std::string> argumente = {KINOVARK_CLI, befehl, projektdatei.toStdString()};
    if (endung != nullptr) {
        argumente.push_back(
            ordner.filePath(QStringLiteral("tabelle.") + QLatin1String(endung)).toStdString());
    }
    // Die Rechenzeit des Prozesses neben der Uhrzeit: auf einer belebten Maschine wartet ein
    // Lauf auch auf andere, und die Uhrzeit allein sagt dann wenig über das Programm.
    double rechenzeit = 0;
    for (auto _ : state) {
        if (CliAusfuehren(argumente, rechenzeit) != 0) {
            state.SkipWithError("kinovark-cli ist gescheitert");
            break;
        }
    }
    state.counters["ProzessCpuMs"] =
        benchmark::Counter(rechenzeit * 1000, benchmark::Counter::kAvgIterations);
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
    Export(state, SchreibeXlsDatei, "xls", Zellinhalt::TexteUndWerte);
}
void XlsxExport(benchmark::State& state) {
    Export(state, SchreibeXlsxDatei, "xlsx", Zellinhalt::TexteUndWerte);
}
void CsvExport(benchmark::State& state) {
    Export(state, SchreibeCsvDatei, "csv", Zellinhalt::NurWerte);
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
