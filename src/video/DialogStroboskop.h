#pragma once

#include "video/Ausgabeauftragsdialog.h"
#include "video/Stroboskop.h"

class QCheckBox;
class QSpinBox;

namespace kinovark {

class Projektsteuerung;

// "Stroboskopbild ...": jedes K-te Bild, Radius der Scheiben, Pfeile für v und a; dann die
// Datei (PNG oder PDF), die im Hintergrund mit Fortschritt und "Abbrechen" entsteht.
class TDialogStroboskop : public Ausgabeauftragsdialog {
    Q_OBJECT
public:
    TDialogStroboskop(const Projektsteuerung& steuerung, QWidget* eltern);
    // Zeigt den Dialog; nach "Speichern ..." fragt es nach der Datei und schreibt sie.
    void Zeigen();
    Stroboskopauftrag Auftrag() const;

    QSpinBox* SpinEditJedes;
    QSpinBox* SpinEditRadius;
    QCheckBox* CheckBoxGeschwindigkeit;
    QCheckBox* CheckBoxBeschleunigung;

private:
    const Projektsteuerung& steuerung_;
};

} // namespace kinovark
