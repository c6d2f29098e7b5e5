/*
 * Lets the user pick table columns and print them, with page setup and preview beforehand. Page
 * setup, preview and print dialog all work on the one printer object drucker_, so settings made in
 * one carry over to the next. Preview and real job both end in Drucken, which takes the table from
 * the column choice of the base class.
 */
#include "shell/DialogTabelleDrucken.h"

#include "common/Fehleranzeige.h"
#include "common/Rueckfragen.h"
#include "tables/Tabellendruck.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>

namespace kinovark {

TDialogTabelleDrucken::TDialogTabelleDrucken(const Projektsteuerung& steuerung, QWidget* eltern)
    : Spaltendialog(steuerung, QStringLiteral("Tabelle drucken"),
                    QStringLiteral("Bitte wählen Sie die Spalten, die gedruckt werden sollen"), 446,
                    eltern),
      drucker_(QPrinter::HighResolution) {
    ButtonDruckerEinrichten =
        Knopf(QStringLiteral("Drucker einrichten ..."), "ButtonDruckerEinrichten", 10);
    ButtonVorschau = Knopf(QStringLiteral("Vorschau ..."), "ButtonVorschau", 300, 227);
    ButtonDrucken = Knopf(QStringLiteral("Drucken ..."), "ButtonDrucken", 164);
    ButtonAbbrechen = Knopf(QStringLiteral("Abbrechen"), "ButtonAbbrechen", 300);
    connect(ButtonDruckerEinrichten, &QPushButton::clicked, this,
            &TDialogTabelleDrucken::ButtonDruckerEinrichtenClick);
    connect(ButtonVorschau, &QPushButton::clicked, this,
            &TDialogTabelleDrucken::ButtonVorschauClick);
    connect(ButtonDrucken, &QPushButton::clicked, this, &TDialogTabelleDrucken::ButtonDruckenClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// Der Titel ist die Projektdatei, wie sie beim Öffnen des Dialogs heißt.
void TDialogTabelleDrucken::FormShow() {
    // Kept as a copy, so preview and job carry the same title while the dialog is shown.
    titel_ = steuerung_.Daten().Projektdatei;
    Spaltendialog::FormShow();
}

// Without a chosen column there is nothing to print or preview; page setup stays available because
// it does not depend on the choice.
void TDialogTabelleDrucken::SpaltenGewaehlt(bool etwas) {
    ButtonDrucken->setEnabled(etwas);
    ButtonVorschau->setEnabled(etwas);
}

void TDialogTabelleDrucken::ButtonDruckerEinrichtenClick() {
    QPageSetupDialog einrichten(&drucker_, this);
    Rueckfragen::aktuell().Modal(einrichten);
}

// Die Vorschau zeichnet mit demselben Druck wie der Auftrag; ein Fehler dort wird gemeldet.
void TDialogTabelleDrucken::ButtonVorschauClick() {
    QPrintPreviewDialog vorschau(&drucker_, this);
    vorschau.setWindowTitle(QStringLiteral("Vorschau"));
    // The preview requests its pages anew whenever its layout changes, so this can run several
    // times per preview. It must draw on the printer handed over by the signal.
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* drucker) { Absichern(this, [&] { Drucken(*drucker); }); });
    Rueckfragen::aktuell().Modal(vorschau);
}

// Scheitert das Drucksystem, ist der Auftrag beendet, der Fehler gemeldet, und der Dialog
// bleibt offen für einen neuen Versuch.
void TDialogTabelleDrucken::ButtonDruckenClick() {
    QPrintDialog auswahl(&drucker_, this);
    auswahl.setWindowTitle(QStringLiteral("Drucken"));
    // Cancelling the print dialog leads back to the column choice and leaves this dialog open.
    if (Rueckfragen::aktuell().Modal(auswahl) != QDialog::Accepted) {
        return;
    }
    // Only a job that ran without an error closes the dialog.
    if (Absichern(this, [this] { Drucken(drucker_); })) {
        accept();
    }
}

void TDialogTabelleDrucken::Drucken(QPrinter& drucker) {
    drucker.setDocName(titel_);
    // The orientation is read from the printer at this moment, so a change made in page setup or
    // in the preview reaches the table layout.
    DruckeTabelle(drucker, Tabelle(), titel_, drucker.pageLayout().orientation(), true);
}

} // namespace kinovark
