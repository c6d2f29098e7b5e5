#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace kinovark {

class Projektsteuerung;
class Videoquelle;

// "Aufnahmerate": mit wie vielen Bildern je Sekunde das Video aufgenommen wurde, und ob das
// Programm mit dieser Rate statt der Bildrate der Datei rechnet (Zeitlupe). Vorgabe ist die
// gespeicherte Aufnahmerate, ohne Zeitlupe die Bildrate der Datei.
class TDialogAufnahmerate : public QDialog {
    Q_OBJECT
public:
    TDialogAufnahmerate(Projektsteuerung& steuerung, Videoquelle& video, QWidget* eltern = nullptr);

    // Füllt die Felder aus dem Projekt und zeigt den Dialog modal.
    void Zeigen();
    // Übernimmt die Eingabe; bei einer ungültigen Rate bleibt der Dialog mit einer Meldung offen.
    void ButtonOkayClick();

private:
    QString DateirateText() const;

    Projektsteuerung& steuerung_;
    Videoquelle& video_;
    QLineEdit* EditAufnahmerate;
    QCheckBox* CheckBoxZeitlupe;
};

} // namespace kinovark
