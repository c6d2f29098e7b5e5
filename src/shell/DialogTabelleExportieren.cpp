/*
 * Exports the chosen table columns to a file in one of three formats. The click handler asks for a
 * file name, lets AusgabedateiWaehlen turn the chosen filter into an index and a full path, and
 * Exportieren picks the writer by that index. The order of Filtereintraege and the cases in
 * Exportieren therefore belong together.
 */
#include "shell/DialogTabelleExportieren.h"

#include "common/Fehler.h"
#include "common/Fehleranzeige.h"
#include "common/Rueckfragen.h"
#include "shell/Ausgabedatei.h"
#include "tables/CsvDatei.h"
#include "tables/XlsDatei.h"
#include "tables/XlsxDatei.h"

#include <QPushButton>

namespace kinovark {

TDialogTabelleExportieren::TDialogTabelleExportieren(const Projektsteuerung& steuerung,
                                                     QWidget* eltern)
    : Spaltendialog(steuerung, QStringLiteral("Tabelle exportieren"),
                    QStringLiteral("Bitte wählen Sie die Spalten, die exportiert werden sollen"),
                    442, eltern) {
    ButtonExportieren = Knopf(QStringLiteral("Exportieren ..."), "ButtonExportieren", 164);
    ButtonAbbrechen = Knopf(QStringLiteral("Abbrechen"), "ButtonAbbrechen", 300);
    connect(ButtonExportieren, &QPushButton::clicked, this,
            &TDialogTabelleExportieren::ButtonExportierenClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// Die .xls steht vorn und ist die Vorgabe; die Arbeitsmappe und CSV rechnen mit Zahlen.
const QStringList& TDialogTabelleExportieren::Filtereintraege() {
    // The position in this list is the format number used in Exportieren: 0 is .xls, 1 is .xlsx, 2
    // is .csv. Whoever reorders or extends the list must adapt the switch too.
    static const QStringList eintraege = {QStringLiteral("Excel-Datei (*.xls)"),
                                          QStringLiteral("Excel-Arbeitsmappe (*.xlsx)"),
                                          QStringLiteral("CSV (*.csv)")};
    return eintraege;
}

void TDialogTabelleExportieren::SpaltenGewaehlt(bool etwas) {
    ButtonExportieren->setEnabled(etwas);
}

void TDialogTabelleExportieren::Exportieren(int art, const QString& pfad) const {
    switch (art) {
    case 1:
        SchreibeXlsxDatei(Tabelle(), pfad);
        break;
    case 2:
        SchreibeCsvDatei(Tabelle(), pfad);
        break;
    // Takes index 0, which also stands for a filter text that is not in the list.
    default:
        SchreibeXlsDatei(Tabelle(), pfad);
        break;
    }
}

// Misslingt das Schreiben, bleibt der Dialog mit seinen Haken offen, und es bleibt keine halbe
// Datei zurück; die Meldung sagt auch, woran es lag (etwa zu viele Zeilen für .xls).
void TDialogTabelleExportieren::ButtonExportierenClick() {
    QString filter;
    // Qt expects the filters of a file dialog in one string, separated by ";;".
    const auto pfad = Rueckfragen::aktuell().DateiZumSpeichern(
        this, Filtereintraege().join(QStringLiteral(";;")), QStringLiteral("xls"), &filter,
        QStringLiteral("Tabelle exportieren"),
        Ausgabevorschlag(steuerung_.Daten(), Ausgabeart::Tabelle, QStringLiteral("xls")));
    if (!pfad) {
        return;
    }
    // The filter "CSV (*.csv)" with the path "messung" gives format 2 and "messung.csv", so
    // SchreibeCsvDatei runs.
    const Ausgabedatei datei = AusgabedateiWaehlen(Filtereintraege(), filter, *pfad);
    try {
        Exportieren(datei.art, datei.pfad);
    } catch (const Fehler& fehler) {
        Rueckfragen::aktuell().Meldung(
            this, QStringLiteral("Fehler beim Exportieren!\n\n") + fehler.text(),
            Meldungsart::Fehler);
        return;
    }
    AusgabeordnerMerken(Ausgabeart::Tabelle, datei.pfad);
    accept();
}

} // namespace kinovark
