/*
 * Lets the user choose the settings of a stroboscopic picture and hands the writing of it to the
 * base class. The constructor fills the form, Zeigen presets the arrow check boxes from the
 * project and calls Ausfuehren with file filter, suffix, progress text and a callback. That
 * callback turns the widgets into a Stroboskopauftrag through Auftrag and packs it into the
 * function that writes the picture.
 */
#include "video/DialogStroboskop.h"

#include "model/Pfeiloptionen.h"
#include "model/Projektsteuerung.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>

namespace kinovark {

TDialogStroboskop::TDialogStroboskop(const Projektsteuerung& steuerung, QWidget* eltern)
    : Ausgabeauftragsdialog(QStringLiteral("Stroboskopbild"), QStringLiteral("Speichern ..."),
                            eltern),
      steuerung_(steuerung) {
    SpinEditJedes = new QSpinBox;
    SpinEditJedes->setObjectName(QStringLiteral("SpinEditJedes"));
    // A spin box starts at 0, so this range also lifts the preset to 1, which means every picture.
    SpinEditJedes->setRange(1, 1000);
    SpinEditRadius = new QSpinBox;
    SpinEditRadius->setObjectName(QStringLiteral("SpinEditRadius"));
    SpinEditRadius->setRange(2, 1000);
    // Must follow setRange: setValue clamps to the current range, which ends at 99 by default.
    SpinEditRadius->setValue(int(kStroboskopRadius));
    SpinEditRadius->setSuffix(QStringLiteral(" Pixel"));
    CheckBoxGeschwindigkeit = new QCheckBox(QStringLiteral("Geschwindigkeit zeigen"));
    CheckBoxBeschleunigung = new QCheckBox(QStringLiteral("Beschleunigung zeigen"));
    Felder->addRow(QStringLiteral("Jedes K-te Bild, K ="), SpinEditJedes);
    Felder->addRow(QStringLiteral("Radius um jeden Punkt:"), SpinEditRadius);
    Felder->addRow(CheckBoxGeschwindigkeit);
    Felder->addRow(CheckBoxBeschleunigung);
    CheckBoxGeschwindigkeit->setObjectName(QStringLiteral("CheckBoxGeschwindigkeit"));
    CheckBoxBeschleunigung->setObjectName(QStringLiteral("CheckBoxBeschleunigung"));
}

Stroboskopauftrag TDialogStroboskop::Auftrag() const {
    Stroboskopauftrag auftrag;
    auftrag.Jedes = SpinEditJedes->value();
    auftrag.Radius = SpinEditRadius->value();
    auftrag.Geschwindigkeit = CheckBoxGeschwindigkeit->isChecked();
    auftrag.Beschleunigung = CheckBoxBeschleunigung->isChecked();
    return auftrag;
}

void TDialogStroboskop::Zeigen() {
    const Projektdaten& projekt = steuerung_.Daten();
    const Pfeiloptionen pfeile = PfeileLesen(projekt.Zusatzdaten);
    // Each call takes the check boxes from the project again, while Zeigen leaves K and the radius
    // as they are.
    CheckBoxGeschwindigkeit->setChecked(pfeile.Geschwindigkeit);
    CheckBoxBeschleunigung->setChecked(pfeile.Beschleunigung);
    Ausfuehren(projekt, QStringLiteral("PNG-Bild (*.png);;PDF-Dokument (*.pdf)"),
               QStringLiteral("png"), QStringLiteral("Das Stroboskopbild entsteht ..."), [this] {
                   // The widgets are read only when this callback runs, not when Ausfuehren is
                   // called. The writing function captures the result by value, so it needs no
                   // widget while it works.
                   const Stroboskopauftrag auftrag = Auftrag();
                   return Wahl{
                       auftrag.Geschwindigkeit || auftrag.Beschleunigung,
                       [auftrag](const Projektdaten& p, const QString& pfad, const Fortschritt& f) {
                           StroboskopbildErstellen(p, auftrag, pfad, f);
                       }};
               });
}

} // namespace kinovark
