/*
 * Lets the user choose a time span, arrows and a track, and hands the export of the video to the
 * base class. Zeigen fits the time fields to the project's duration and frame rate, presets the
 * arrows and calls Ausfuehren with a callback. The callback reads the form through Auftrag, which
 * converts seconds to the milliseconds of the export order, and binds that order into the writing
 * function.
 */
#include "video/DialogVideoExportieren.h"

#include "model/Pfeiloptionen.h"
#include "model/Projektsteuerung.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <cmath>

namespace kinovark {

namespace {

QDoubleSpinBox* Zeitfeld(const char* name) {
    auto* feld = new QDoubleSpinBox;
    feld->setObjectName(QLatin1String(name));
    // Three decimals give the field millisecond steps. They are set before Zeigen assigns ranges,
    // because the spin box rounds its limits and values to its decimals.
    feld->setDecimals(3);
    feld->setSuffix(QStringLiteral(" s"));
    return feld;
}

} // namespace

TDialogVideoExportieren::TDialogVideoExportieren(const Projektsteuerung& steuerung, QWidget* eltern)
    : Ausgabeauftragsdialog(QStringLiteral("Video exportieren"), QStringLiteral("Exportieren ..."),
                            eltern),
      steuerung_(steuerung) {
    EditVon = Zeitfeld("EditVon");
    EditBis = Zeitfeld("EditBis");
    CheckBoxGeschwindigkeit = new QCheckBox(QStringLiteral("Geschwindigkeit zeigen"));
    CheckBoxBeschleunigung = new QCheckBox(QStringLiteral("Beschleunigung zeigen"));
    CheckBoxSpur = new QCheckBox(QStringLiteral("Spur bis zum Bild"));
    Felder->addRow(QStringLiteral("Von:"), EditVon);
    Felder->addRow(QStringLiteral("Bis:"), EditBis);
    for (QCheckBox* schalter : {CheckBoxGeschwindigkeit, CheckBoxBeschleunigung, CheckBoxSpur})
        Felder->addRow(schalter);
    CheckBoxGeschwindigkeit->setObjectName(QStringLiteral("CheckBoxGeschwindigkeit"));
    CheckBoxBeschleunigung->setObjectName(QStringLiteral("CheckBoxBeschleunigung"));
    CheckBoxSpur->setObjectName(QStringLiteral("CheckBoxSpur"));
}

Videoexportauftrag TDialogVideoExportieren::Auftrag() const {
    Videoexportauftrag auftrag;
    // Rounding is needed because decimal seconds are rarely exact in binary: 1.005 * 1000 comes
    // out just below 1005, and a plain cast would give 1004. Even the substitute limit of 1e6 s
    // becomes 1e9 ms, which still fits int32_t.
    auftrag.Von = int32_t(std::lround(EditVon->value() * 1000));
    auftrag.Bis = int32_t(std::lround(EditBis->value() * 1000));
    auftrag.Geschwindigkeit = CheckBoxGeschwindigkeit->isChecked();
    auftrag.Beschleunigung = CheckBoxBeschleunigung->isChecked();
    auftrag.Spur = CheckBoxSpur->isChecked();
    return auftrag;
}

// Die Zeiten gelten in Sekunden wie der Zeitregler, von 0 bis zur Dauer des Videos.
void TDialogVideoExportieren::Zeigen() {
    const Projektdaten& projekt = steuerung_.Daten();
    // Ein Projekt ohne bekannte Dauer exportiert anfangs alles bis zum Ende.
    const double dauer = projekt.Video.VideoDauer > 0 ? projekt.Video.VideoDauer / 1000.0 : 1e6;
    const int32_t rate = projekt.Video.BilderProSekunde;
    for (QDoubleSpinBox* feld : {EditVon, EditBis}) {
        feld->setRange(0, dauer);
        // At 25 frames per second one step is 0.04 s; with an unknown rate it is 0.1 s.
        feld->setSingleStep(rate > 0 ? 1.0 / rate : 0.1); // ein Bild je Pfeiltaste
    }
    // The values come after the ranges, since a new field would otherwise cut the end time to its
    // default maximum. Each call selects the whole span again, but CheckBoxSpur is not touched
    // here.
    EditVon->setValue(0);
    EditBis->setValue(dauer);
    const Pfeiloptionen pfeile = PfeileLesen(projekt.Zusatzdaten);
    CheckBoxGeschwindigkeit->setChecked(pfeile.Geschwindigkeit);
    CheckBoxBeschleunigung->setChecked(pfeile.Beschleunigung);
    Ausfuehren(projekt, QStringLiteral("MP4-Video (*.mp4)"), QStringLiteral("mp4"),
               QStringLiteral("Das Video wird mit seiner Messung geschrieben ..."), [this] {
                   // The order is fixed at this point and copied into the writing function, so
                   // later changes to the form do not reach it.
                   const Videoexportauftrag auftrag = Auftrag();
                   return Wahl{
                       auftrag.Geschwindigkeit || auftrag.Beschleunigung,
                       [auftrag](const Projektdaten& p, const QString& pfad, const Fortschritt& f) {
                           VideoExportieren(p, auftrag, pfad, f);
                       }};
               });
}

} // namespace kinovark
