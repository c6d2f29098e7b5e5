#pragma once

#include "model/Groessen.h"
#include "model/Projektsteuerung.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kinovark {

// "Eigene Größen": g und y₀ des Projekts und die Größen des Benutzers mit Name, Einheit und
// Formel. Die Formel wird beim Tippen geprüft; der Fehler steht unter dem Feld, und erst eine
// gültige Größe lässt sich hinzufügen. "Okay" übernimmt alles als einen Schritt.
class TDialogEigeneGroessen : public QDialog {
    Q_OBJECT
public:
    explicit TDialogEigeneGroessen(Projektsteuerung& steuerung, QWidget* eltern = nullptr);

    // Füllt die Felder aus dem Projekt und zeigt den Dialog modal.
    void Zeigen();
    void ButtonHinzufuegenClick();
    void ButtonEntfernenClick();
    void ButtonOkayClick();

    QLineEdit* EditG;
    QLineEdit* EditY0;
    QListWidget* ListBoxGroessen;
    QLineEdit* EditName;
    QLineEdit* EditEinheit;
    QLineEdit* EditFormel;
    QLabel* LabelFormelfehler;
    QPushButton* ButtonHinzufuegen;
    QPushButton* ButtonEntfernen;

private:
    void FormelPruefen();
    void ListeFuellen();

    Projektsteuerung& steuerung_;
    Groesseneinstellungen groessen_;
};

} // namespace kinovark
