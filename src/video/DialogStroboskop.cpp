#include "video/DialogStroboskop.h"

#include "common/Fehleranzeige.h"
#include "common/Fortschrittsfenster.h"
#include "common/Rueckfragen.h"
#include "model/Pfeiloptionen.h"
#include "model/Projektsteuerung.h"
#include "video/Pfeile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kinovark {

TDialogStroboskop::TDialogStroboskop(const Projektsteuerung& steuerung, QWidget* eltern)
    : QDialog(eltern), steuerung_(steuerung) {
    setWindowTitle(QStringLiteral("Stroboskopbild"));
    SpinEditJedes = new QSpinBox;
    SpinEditJedes->setObjectName(QStringLiteral("SpinEditJedes"));
    SpinEditJedes->setRange(1, 1000);
    SpinEditRadius = new QSpinBox;
    SpinEditRadius->setObjectName(QStringLiteral("SpinEditRadius"));
    SpinEditRadius->setRange(2, 1000);
    SpinEditRadius->setValue(int(kStroboskopRadius));
    SpinEditRadius->setSuffix(QStringLiteral(" Pixel"));
    CheckBoxGeschwindigkeit = new QCheckBox(QStringLiteral("Geschwindigkeit zeigen"));
    CheckBoxBeschleunigung = new QCheckBox(QStringLiteral("Beschleunigung zeigen"));
    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("Jedes K-te Bild, K ="), SpinEditJedes);
    felder->addRow(QStringLiteral("Radius um jeden Punkt:"), SpinEditRadius);
    felder->addRow(CheckBoxGeschwindigkeit);
    felder->addRow(CheckBoxBeschleunigung);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Save)->setText(QStringLiteral("Speichern ..."));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(felder);
    anordnung->addWidget(knoepfe);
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
    CheckBoxGeschwindigkeit->setChecked(pfeile.Geschwindigkeit);
    CheckBoxBeschleunigung->setChecked(pfeile.Beschleunigung);
    if (Rueckfragen::aktuell().Modal(*this) != QDialog::Accepted)
        return;
    const Stroboskopauftrag auftrag = Auftrag();
    if (auftrag.Geschwindigkeit || auftrag.Beschleunigung)
        PfeileMoeglichPruefen(projekt);
    const auto pfad = Rueckfragen::aktuell().DateiZumSpeichern(
        parentWidget(), QStringLiteral("PNG-Bild (*.png);;PDF-Dokument (*.pdf)"),
        QStringLiteral("png"), nullptr, QStringLiteral("Stroboskopbild speichern"));
    if (!pfad)
        return;
    // Die Arbeit bekommt eine Kopie des durchgerechneten Projekts und öffnet das Video selbst:
    // die Ansicht behält ihre Stelle im Video.
    ImHintergrund(parentWidget(), QStringLiteral("Stroboskopbild"),
                  QStringLiteral("Das Stroboskopbild entsteht ..."),
                  [projekt, auftrag, pfad = *pfad](const Fortschritt& fortschritt) {
                      StroboskopbildErstellen(projekt, auftrag, pfad, fortschritt);
                  });
}

} // namespace kinovark
