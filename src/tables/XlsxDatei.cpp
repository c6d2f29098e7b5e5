#include "tables/XlsxDatei.h"

#include "common/DateiSchreiben.h"
#include "common/Fehler.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <locale.h>
#include <memory>
#include <xlsxwriter.h>

namespace kinovark {

namespace {

struct ArbeitsmappeSchliessen {
    void operator()(lxw_workbook* mappe) const { workbook_close(mappe); }
};
using Arbeitsmappe = std::unique_ptr<lxw_workbook, ArbeitsmappeSchliessen>;

Fehler NichtErstellt(const QString& dateiname) {
    return Fehler(MitPlatzhalter(QStringLiteral("Datei %s kann nicht erstellt werden"), dateiname));
}

void Pruefe(lxw_error ergebnis, const QString& dateiname) {
    if (ergebnis != LXW_NO_ERROR) {
        throw NichtErstellt(dateiname);
    }
}

// Breite in Zeichen: so breit wie der längste Text der Spalte, mit etwas Luft.
double Zeichenbreite(const Auswahltabelle& tabelle, int spalte) {
    size_t laengster = static_cast<size_t>(tabelle.Koepfe[spalte].size());
    for (int zeile = 1; zeile < tabelle.Zeilenzahl; ++zeile) {
        laengster = std::max(laengster, tabelle.Zeichenfolge(spalte, zeile).size());
    }
    return static_cast<double>(laengster) + 2.0;
}

struct Formate {
    lxw_format* kopf;
    lxw_format* nummer;
    lxw_format* messwert;
};

// Die Messwerte zeigen die vier Nachkommastellen der Tabelle, die Zelle hält den vollen Wert.
Formate LegeFormateAn(lxw_workbook* mappe) {
    Formate formate{workbook_add_format(mappe), workbook_add_format(mappe),
                    workbook_add_format(mappe)};
    format_set_bold(formate.kopf);
    format_set_num_format(formate.nummer, "0");
    format_set_num_format(formate.messwert, "0.0000");
    return formate;
}

// Das Füllen des Blatts und das Packen der Mappe beim Schließen dauern etwa gleich lang; das
// Füllen zählt darum als die erste Hälfte des Fortschritts.
constexpr double kFuellanteil = 0.5;
// Nach so vielen Zeilen fragt das Füllen den Fortschritt.
constexpr int kZeilenJeMeldung = 1024;

void FuelleBlatt(lxw_worksheet* blatt, const Auswahltabelle& tabelle, const Formate& formate,
                 const QString& dateiname, const Fortschritt& fortschritt) {
    for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
        const auto c = static_cast<lxw_col_t>(spalte);
        Pruefe(worksheet_set_column(blatt, c, c, Zeichenbreite(tabelle, spalte), nullptr),
               dateiname);
        Pruefe(worksheet_write_string(blatt, 0, c, tabelle.Koepfe[spalte].toUtf8().constData(),
                                      formate.kopf),
               dateiname);
    }
    worksheet_freeze_panes(blatt, 1, 0);
    // Zeilenweise, weil die Mappe im sparsamen Modus jede fertige Zeile gleich wegschreibt.
    // Ein fehlender Wert bleibt eine leere Zelle.
    for (int zeile = 1; zeile < tabelle.Zeilenzahl; ++zeile) {
        if (zeile % kZeilenJeMeldung == 0) {
            FortschrittMelden(fortschritt, kFuellanteil * zeile / tabelle.Zeilenzahl);
        }
        for (int spalte = 0; spalte < tabelle.Spaltenzahl(); ++spalte) {
            const double wert = tabelle.Wert(spalte, zeile);
            if (std::isnan(wert)) {
                continue;
            }
            lxw_format* format = tabelle.Nummernspalte(spalte) ? formate.nummer : formate.messwert;
            Pruefe(worksheet_write_number(blatt, static_cast<lxw_row_t>(zeile),
                                          static_cast<lxw_col_t>(spalte), wert, format),
                   dateiname);
        }
    }
}

// Die Bibliothek schreibt Zahlen mit printf; unter einem deutschen Gebietsschema des Systems
// stünde dort ein Komma, das keine Tabellenkalkulation als Zahl liest. Für die Dauer des
// Schreibens gilt in diesem Thread darum das Gebietsschema C für Zahlen.
class ZahlenImGebietsschemaC {
public:
    ZahlenImGebietsschemaC()
        : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))),
          vorher_(c_ ? uselocale(c_) : static_cast<locale_t>(nullptr)) {}
    ~ZahlenImGebietsschemaC() {
        if (c_) {
            uselocale(vorher_);
            freelocale(c_);
        }
    }
    ZahlenImGebietsschemaC(const ZahlenImGebietsschemaC&) = delete;
    ZahlenImGebietsschemaC& operator=(const ZahlenImGebietsschemaC&) = delete;

private:
    locale_t c_;
    locale_t vorher_;
};

// Erzeugt die Mappe in einer Datei im temporären Ordner und liefert ihren Inhalt.
QByteArray ErzeugeMappe(const Auswahltabelle& tabelle, const QTemporaryDir& ordner,
                        const QString& dateiname, const Fortschritt& fortschritt) {
    const QByteArray pfad = QFile::encodeName(ordner.filePath(QStringLiteral("Tabelle.xlsx")));
    const QByteArray zwischenablage = QFile::encodeName(ordner.path());
    lxw_workbook_options optionen{};
    optionen.constant_memory = LXW_TRUE;
    optionen.tmpdir = const_cast<char*>(zwischenablage.constData());
    Arbeitsmappe mappe(workbook_new_opt(pfad.constData(), &optionen));
    if (!mappe) {
        throw NichtErstellt(dateiname);
    }
    lxw_worksheet* blatt = workbook_add_worksheet(mappe.get(), "Messwerte");
    if (blatt == nullptr) {
        throw NichtErstellt(dateiname);
    }
    const ZahlenImGebietsschemaC zahlen;
    FuelleBlatt(blatt, tabelle, LegeFormateAn(mappe.get()), dateiname, fortschritt);
    Pruefe(workbook_close(mappe.release()), dateiname);
    FortschrittMelden(fortschritt, 1.0);

    QFile datei(ordner.filePath(QStringLiteral("Tabelle.xlsx")));
    if (!datei.open(QIODevice::ReadOnly)) {
        throw NichtErstellt(dateiname);
    }
    return datei.readAll();
}

} // namespace

void SchreibeXlsxDatei(const Auswahltabelle& tabelle, const QString& dateiname,
                       const Fortschritt& fortschritt) {
    if (tabelle.Zeilenzahl > kXlsxZeilenHoechstens) {
        throw Fehler(QStringLiteral("Die Tabelle hat %1 Zeilen, eine Excel-Arbeitsmappe fasst "
                                    "aber höchstens 1.048.576 Zeilen.")
                         .arg(tabelle.Zeilenzahl));
    }
    const QTemporaryDir ordner;
    if (!ordner.isValid()) {
        throw NichtErstellt(dateiname);
    }
    DateiSicherSchreiben(dateiname, ErzeugeMappe(tabelle, ordner, dateiname, fortschritt));
}

} // namespace kinovark
