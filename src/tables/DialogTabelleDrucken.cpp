#include "tables/DialogTabelleDrucken.h"

#include "common/Fehleranzeige.h"
#include "common/Rueckfragen.h"
#include "tables/Ausgabedatei.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>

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
    titel_ = steuerung_.Daten().Projektdatei;
    Spaltendialog::FormShow();
}

void TDialogTabelleDrucken::SpaltenGewaehlt(bool etwas) {
    ButtonDrucken->setEnabled(etwas);
    ButtonVorschau->setEnabled(etwas);
}

// Der Druckdialog ohne Seitenwahl und Kopien: Drucker, Papier und Ausrichtung (über
// "Eigenschaften"), gedruckt wird erst mit "Drucken ...". Den Dateinamen für den Druck in eine
// Datei schlägt erst "Drucken ..." vor, damit hier keine Frage nach dem Überschreiben kommt.
void TDialogTabelleDrucken::ButtonDruckerEinrichtenClick() {
    drucker_.setDocName(QFileInfo(titel_).fileName());
    QPrintDialog einrichten(&drucker_, this);
    einrichten.setWindowTitle(QStringLiteral("Drucker einrichten"));
    einrichten.setOptions(QAbstractPrintDialog::PrintToFile |
                          QAbstractPrintDialog::PrintShowPageSize);
    if (auto* knoepfe = einrichten.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok)) {
            ok->setText(QStringLiteral("OK"));
        }
    }
    Rueckfragen::aktuell().Modal(einrichten);
}

// Die Vorschau zeichnet mit demselben Druck wie der Auftrag, immer alle Seiten, und öffnet so
// groß, dass sich eine Seite lesen lässt; ein Fehler dort wird gemeldet.
void TDialogTabelleDrucken::ButtonVorschauClick() {
    QPrintPreviewDialog vorschau(&drucker_, this);
    vorschau.setWindowTitle(QStringLiteral("Vorschau"));
    vorschau.resize(screen()->availableGeometry().size() * 3 / 4);
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* drucker) { Absichern(this, [&] { Drucken(*drucker, {}); }); });
    Rueckfragen::aktuell().Modal(vorschau);
}

// Scheitert das Drucksystem, ist der Auftrag beendet, der Fehler gemeldet, und der Dialog
// bleibt offen für einen neuen Versuch.
void TDialogTabelleDrucken::ButtonDruckenClick() {
    drucker_.setDocName(QFileInfo(titel_).fileName());
    QPrintDialog auswahl(&drucker_, this);
    auswahl.setWindowTitle(QStringLiteral("Drucken"));
    DateinameVorschlagen(auswahl);
    if (Rueckfragen::aktuell().Modal(auswahl) != QDialog::Accepted) {
        return;
    }
    if (Absichern(this, [this] { Drucken(drucker_, GewaehlteSeiten()); })) {
        if (drucker_.outputFormat() == QPrinter::PdfFormat) {
            AusgabeordnerMerken(Ausgabeart::Druck, drucker_.outputFileName());
        }
        accept();
    }
}

// Der Auftrag heißt wie die Projektdatei ohne Ordner; der Druck in eine Datei schlägt eine nach
// dem Projekt benannte PDF-Datei bei ihm (oder im zuletzt benutzten Ordner) vor. Ist ein echter
// Drucker gewählt, steht der Vorschlag nur im Dateifeld des Dialogs, das Qt sonst mit dem
// Benutzerordner füllt; ein Dateiname am Drucker schaltete auf den Druck in eine Datei um.
void TDialogTabelleDrucken::DateinameVorschlagen(QPrintDialog& dialog) {
    QString vorschlag =
        Ausgabevorschlag(steuerung_.Daten(), Ausgabeart::Druck, QStringLiteral("pdf"));
    if (QFileInfo(vorschlag).isDir()) {
        vorschlag = QDir(vorschlag).filePath(QStringLiteral("Tabelle.pdf"));
    }
    if (drucker_.outputFormat() == QPrinter::PdfFormat) {
        drucker_.setOutputFileName(vorschlag);
    }
    if (auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        feld->setText(vorschlag);
    }
}

// Seiten und Kopien aus dem Druckdialog; Kopien, die das Drucksystem selbst macht, druckt das
// Programm nur einmal.
Seitenwahl TDialogTabelleDrucken::GewaehlteSeiten() const {
    Seitenwahl wahl;
    if (drucker_.printRange() == QPrinter::PageRange) {
        wahl.von = drucker_.fromPage();
        wahl.bis = drucker_.toPage();
    }
    wahl.kopien = drucker_.supportsMultipleCopies() ? 1 : drucker_.copyCount();
    wahl.sortiert = drucker_.collateCopies();
    return wahl;
}

void TDialogTabelleDrucken::Drucken(QPrinter& drucker, const Seitenwahl& wahl) {
    drucker.setDocName(QFileInfo(titel_).fileName());
    DruckeTabelle(drucker, Tabelle(), titel_, drucker.pageLayout().orientation(), true, wahl);
}

} // namespace kinovark
