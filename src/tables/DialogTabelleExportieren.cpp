#include "tables/DialogTabelleExportieren.h"

#include "common/Fehler.h"
#include "common/Fehleranzeige.h"
#include "common/Fortschrittsfenster.h"
#include "common/Rueckfragen.h"
#include "tables/Ausgabedatei.h"
#include "tables/CsvDatei.h"
#include "tables/XlsDatei.h"
#include "tables/XlsxDatei.h"

#include <QPushButton>
#include <exception>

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
    static const QStringList eintraege = {QStringLiteral("Excel-Datei (*.xls)"),
                                          QStringLiteral("Excel-Arbeitsmappe (*.xlsx)"),
                                          QStringLiteral("CSV (*.csv)")};
    return eintraege;
}

void TDialogTabelleExportieren::SpaltenGewaehlt(bool etwas) {
    ButtonExportieren->setEnabled(etwas);
}

// Die Arbeit bekommt eine Kopie der Tabelle: der Benutzer kann die Haken ändern, bevor das
// Fortschrittsfenster erscheint, und jeder Haken füllt die Tabelle des Dialogs neu.
bool TDialogTabelleExportieren::Exportieren(int art, const QString& pfad) {
    static constexpr void (*kSchreiber[])(const Auswahltabelle&, const QString&,
                                          const Fortschritt&) = {
        SchreibeXlsDatei, SchreibeXlsxDatei, SchreibeCsvDatei};
    const auto schreiber = kSchreiber[art >= 0 && art < 3 ? art : 0];
    return ImHintergrund(this, QStringLiteral("Tabelle exportieren"),
                         QStringLiteral("Die Tabelle wird exportiert ..."),
                         [tabelle = Tabelle(), pfad, schreiber](const Fortschritt& fortschritt) {
                             schreiber(tabelle, pfad, fortschritt);
                         });
}

// Misslingt das Schreiben, bleibt der Dialog mit seinen Haken offen, und es bleibt keine halbe
// Datei zurück; die Meldung sagt auch, woran es lag (etwa zu viele Zeilen für .xls). Nach einem
// Abbruch bleibt der Dialog ebenso offen, ohne Meldung.
void TDialogTabelleExportieren::ButtonExportierenClick() {
    QString filter;
    const auto pfad = Rueckfragen::aktuell().DateiZumSpeichern(
        this, Filtereintraege().join(QStringLiteral(";;")), QStringLiteral("xls"), &filter,
        QStringLiteral("Tabelle exportieren"),
        Ausgabevorschlag(steuerung_.Daten(), Ausgabeart::Tabelle, QStringLiteral("xls")));
    if (!pfad) {
        return;
    }
    const Ausgabedatei datei = AusgabedateiWaehlen(Filtereintraege(), filter, *pfad);
    try {
        if (!Exportieren(datei.art, datei.pfad)) {
            return;
        }
    } catch (const Fehler& fehler) {
        ExportFehlerMelden(fehler.text());
        return;
    } catch (const std::exception& fehler) {
        ExportFehlerMelden(QString::fromLocal8Bit(fehler.what()));
        return;
    }
    AusgabeordnerMerken(Ausgabeart::Tabelle, datei.pfad);
    accept();
}

void TDialogTabelleExportieren::ExportFehlerMelden(const QString& text) {
    Rueckfragen::aktuell().Meldung(this, QStringLiteral("Fehler beim Exportieren!\n\n") + text,
                                   Meldungsart::Fehler);
}

} // namespace kinovark
