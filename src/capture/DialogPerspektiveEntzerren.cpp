/*
 * Asks for the real width and height of a rectangle, with one unit for both, as the measure for
 * correcting the perspective. Enter in either field and the OK button take the same path: both
 * texts and the unit index go to the callback given at construction. The dialog closes only when
 * the callback returns without throwing Fehler.
 */
#include "capture/DialogPerspektiveEntzerren.h"

#include "capture/DialogBezugslaengeSetzen2.h"
#include "common/Fehleranzeige.h"
#include "common/Tastaturabfrage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kinovark {

TDialogPerspektiveEntzerren::TDialogPerspektiveEntzerren(Uebernahme uebernehmen, QWidget* eltern)
    : KalibrierdialogRahmen(
          QStringLiteral("Perspektive entzerren"),
          QStringLiteral("Perspektive entzerren: Maß des Rechtecks"),
          QStringLiteral("Bitte geben Sie die reale Breite und Höhe des Rechtecks an. Die Breite "
                         "ist die Seite, die im Bild oben liegt; an ihr entlang läuft die "
                         "x-Achse."),
          eltern),
      uebernehmen_(std::move(uebernehmen)) {
    editBreite_ = new QLineEdit(QStringLiteral("1"), this);
    editBreite_->setObjectName(QStringLiteral("EditBreite"));
    editHoehe_ = new QLineEdit(QStringLiteral("1"), this);
    editHoehe_->setObjectName(QStringLiteral("EditHoehe"));
    comboBoxEinheit_ = NeueEinheitenwahl(this);
    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("Breite:"), editBreite_);
    felder->addRow(QStringLiteral("Höhe:"), editHoehe_);
    felder->addRow(QStringLiteral("Einheit:"), comboBoxEinheit_);
    Eingabebereich()->addLayout(felder);
    GroesseFestlegen();

    new FloatTastenfilter(editBreite_, [this] { ButtonOkayClick(); });
    new FloatTastenfilter(editHoehe_, [this] { ButtonOkayClick(); });
    connect(ButtonOkay(), &QPushButton::clicked, this, [this] { ButtonOkayClick(); });
}

void TDialogPerspektiveEntzerren::showEvent(QShowEvent* ereignis) {
    // The selector starts without a choice, so the first showing selects metres; later showings
    // keep the unit last used.
    if (comboBoxEinheit_->currentIndex() < 0)
        comboBoxEinheit_->setCurrentIndex(0);
    editBreite_->setFocus();
    // With the old width selected, typing replaces it at once.
    editBreite_->selectAll();
    KalibrierdialogRahmen::showEvent(ereignis);
}

void TDialogPerspektiveEntzerren::ButtonOkayClick() {
    try {
        // Width comes before height. Both are plain text of the same type, so swapping them would
        // compile unnoticed and exchange the sides.
        uebernehmen_(editBreite_->text(), editHoehe_->text(), comboBoxEinheit_->currentIndex());
    } catch (const Fehler& fehler) {
        Rueckfragen::aktuell().Meldung(this, fehler.text(), Meldungsart::Fehler);
        return;
    }
    // Reached only after the callback has returned; a caught error leaves through the return
    // above, with the input still in the fields.
    accept();
}

} // namespace kinovark
