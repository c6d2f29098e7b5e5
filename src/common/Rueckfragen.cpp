/*
 * Asks the program's modal questions with real Qt windows and decides which implementation callers
 * get. Callers fetch an object through aktuell(), which yields the one installed by setze() or,
 * while none is installed, a window version that is built on first use. Both yes/no variants run
 * through one shared message box, and a cancelled file dialog comes back as an empty optional.
 */
#include "common/Rueckfragen.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kinovark {
namespace {

class FensterRueckfragen final : public Rueckfragen {
public:
    void Meldung(QWidget* eltern, const QString& text, Meldungsart art) override {
        const QString titel = QStringLiteral("Kinovark");
        switch (art) {
        case Meldungsart::Information:
            QMessageBox::information(eltern, titel, text);
            break;
        case Meldungsart::Warnung:
            QMessageBox::warning(eltern, titel, text);
            break;
        case Meldungsart::Fehler:
            QMessageBox::critical(eltern, titel, text);
            break;
        }
    }

    Antwort JaNeinAbbrechen(QWidget* eltern, const QString& frage) override {
        return Frage(eltern, frage, true);
    }

    Antwort JaNein(QWidget* eltern, const QString& frage) override {
        return Frage(eltern, frage, false);
    }

    static Antwort Frage(QWidget* eltern, const QString& frage, bool mitAbbrechen) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"), frage,
                        QMessageBox::NoButton, eltern);
        auto* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        auto* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        if (mitAbbrechen)
            box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        // The buttons carry their own texts and are added by role, so the return value of exec()
        // does not tell them apart; the clicked button is compared by pointer instead.
        box.exec();
        if (box.clickedButton() == ja)
            return Antwort::Ja;
        if (box.clickedButton() == nein)
            return Antwort::Nein;
        // Reached through the Abbrechen button or when neither Ja nor Nein was recorded; without a
        // cancel option this counts as Nein, so JaNein cannot return Abbrechen.
        return mitAbbrechen ? Antwort::Abbrechen : Antwort::Nein;
    }

    std::optional<QString> DateiZumOeffnen(QWidget* eltern, const QString& filter) override {
        const QString pfad =
            QFileDialog::getOpenFileName(eltern, QStringLiteral("Öffnen"), {}, filter);
        return pfad.isEmpty() ? std::nullopt : std::optional<QString>(pfad);
    }

    std::optional<QString> DateiZumSpeichern(QWidget* eltern, const QString& filter,
                                             const QString& endung, QString* gewaehlterFilter,
                                             const QString& titel,
                                             const QString& vorschlag) override {
        QFileDialog dialog(eltern, titel.isEmpty() ? QStringLiteral("Speichern unter") : titel,
                           vorschlag, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(endung);
        // Ein Name ohne Endung bekommt die des gewählten Filters, nicht immer die erste.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& gewaehlt) {
                             // Takes the first pattern from the last pair of parentheses: "Tabelle
                             // (*.csv *.txt)" gives "*.csv *.txt)", then "*.csv *.txt", then
                             // "*.csv", and the suffix becomes "csv". A pattern that does not
                             // start with "*." keeps the previous suffix.
                             const QString muster = gewaehlt.section(QLatin1Char('('), -1)
                                                        .section(QLatin1Char(')'), 0, 0)
                                                        .section(QLatin1Char(' '), 0, 0);
                             if (muster.startsWith(QLatin1String("*.")))
                                 dialog.setDefaultSuffix(muster.mid(2));
                         });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // Written only after acceptance, so a cancelled dialog leaves the caller's string
        // untouched.
        if (gewaehlterFilter)
            *gewaehlterFilter = dialog.selectedNameFilter();
        return dialog.selectedFiles().first();
    }

    int Modal(QDialog& dialog) override { return dialog.exec(); }
};

FensterRueckfragen& fensterFassung() {
    static FensterRueckfragen fassung;
    return fassung;
}

// Not owned: nothing here deletes the object, so whoever installs one must keep it alive until
// setze() replaces it.
Rueckfragen* eingesetzt = nullptr;

} // namespace

Rueckfragen& Rueckfragen::aktuell() {
    return eingesetzt ? *eingesetzt : fensterFassung();
}

void Rueckfragen::setze(Rueckfragen* fassung) {
    eingesetzt = fassung;
}

} // namespace kinovark
