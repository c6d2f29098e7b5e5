#pragma once

#include "video/Ausgabeauftragsdialog.h"
#include "video/Videoexport.h"

class QCheckBox;
class QDoubleSpinBox;

namespace kinovark {

class Projektsteuerung;

// "Video exportieren ...": Zeitspanne, Pfeile und Spur; dann die MP4-Datei, die im Hintergrund
// mit Fortschritt und "Abbrechen" entsteht.
class TDialogVideoExportieren : public Ausgabeauftragsdialog {
    Q_OBJECT
public:
    TDialogVideoExportieren(const Projektsteuerung& steuerung, QWidget* eltern);
    void Zeigen();
    Videoexportauftrag Auftrag() const;

    QDoubleSpinBox* EditVon;
    QDoubleSpinBox* EditBis;
    QCheckBox* CheckBoxGeschwindigkeit;
    QCheckBox* CheckBoxBeschleunigung;
    QCheckBox* CheckBoxSpur;

private:
    const Projektsteuerung& steuerung_;
};

} // namespace kinovark
