#include "video/DialogVideoExportieren.h"

#include "common/Fehleranzeige.h"
#include "common/Fortschrittsfenster.h"
#include "common/Rueckfragen.h"
#include "model/Pfeiloptionen.h"
#include "model/Projektsteuerung.h"
#include "video/Pfeile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace kinovark {

namespace {

QDoubleSpinBox* Zeitfeld(const char* name) {
    auto* feld = new QDoubleSpinBox;
    feld->setObjectName(QLatin1String(name));
    feld->setDecimals(3);
    feld->setSuffix(QStringLiteral(" s"));
    return feld;
}

} // namespace

TDialogVideoExportieren::TDialogVideoExportieren(const Projektsteuerung& steuerung, QWidget* eltern)
    : QDialog(eltern), steuerung_(steuerung) {
    setWindowTitle(QStringLiteral("Video exportieren"));
    EditVon = Zeitfeld("EditVon");
    EditBis = Zeitfeld("EditBis");
    CheckBoxGeschwindigkeit = new QCheckBox(QStringLiteral("Geschwindigkeit zeigen"));
    CheckBoxBeschleunigung = new QCheckBox(QStringLiteral("Beschleunigung zeigen"));
    CheckBoxSpur = new QCheckBox(QStringLiteral("Spur bis zum Bild"));
    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("Von:"), EditVon);
    felder->addRow(QStringLiteral("Bis:"), EditBis);
    for (QCheckBox* schalter : {CheckBoxGeschwindigkeit, CheckBoxBeschleunigung, CheckBoxSpur})
        felder->addRow(schalter);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Save)->setText(QStringLiteral("Exportieren ..."));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(felder);
    anordnung->addWidget(knoepfe);
}

Videoexportauftrag TDialogVideoExportieren::Auftrag() const {
    Videoexportauftrag auftrag;
    auftrag.Von = int32_t(std::lround(EditVon->value() * 1000));
    auftrag.Bis = int32_t(std::lround(EditBis->value() * 1000));
    auftrag.Geschwindigkeit = CheckBoxGeschwindigkeit->isChecked();
    auftrag.Beschleunigung = CheckBoxBeschleunigung->isChecked();
    auftrag.Spur = CheckBoxSpur->isChecked();
    return auftrag;
}

void TDialogVideoExportieren::Zeigen() {
    const Projektdaten& projekt = steuerung_.Daten();
    const double dauer = projekt.Video.VideoDauer / 1000.0;
    for (QDoubleSpinBox* feld : {EditVon, EditBis})
        feld->setRange(0, dauer);
    EditVon->setValue(0);
    EditBis->setValue(dauer);
    const Pfeiloptionen pfeile = PfeileLesen(projekt.Zusatzdaten);
    CheckBoxGeschwindigkeit->setChecked(pfeile.Geschwindigkeit);
    CheckBoxBeschleunigung->setChecked(pfeile.Beschleunigung);
    if (Rueckfragen::aktuell().Modal(*this) != QDialog::Accepted)
        return;
    const Videoexportauftrag auftrag = Auftrag();
    if (auftrag.Geschwindigkeit || auftrag.Beschleunigung)
        PfeileMoeglichPruefen(projekt);
    const auto pfad = Rueckfragen::aktuell().DateiZumSpeichern(
        parentWidget(), QStringLiteral("MP4-Video (*.mp4)"), QStringLiteral("mp4"), nullptr,
        QStringLiteral("Video exportieren"));
    if (!pfad)
        return;
    ImHintergrund(parentWidget(), QStringLiteral("Video exportieren"),
                  QStringLiteral("Das Video wird mit seiner Messung geschrieben ..."),
                  [projekt, auftrag, pfad = *pfad](const Fortschritt& fortschritt) {
                      VideoExportieren(projekt, auftrag, pfad, fortschritt);
                  });
}

} // namespace kinovark
