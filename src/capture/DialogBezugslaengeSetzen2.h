#pragma once

#include "capture/KalibrierdialogRahmen.h"

#include <functional>

class QComboBox;
class QLineEdit;

namespace kinovark {

// Die Einheitenwahl "Meter (m)" … "Millimeter (mm)", die ihre Einträge selbst zeichnet (der
// gewählte orange hinterlegt); noch nichts gewählt.
QComboBox* NeueEinheitenwahl(QWidget* eltern);

// Fragt die reale Länge der Bezugslinie und ihre Einheit. Der Dialog lebt die ganze
// Programmlaufzeit und behält Länge und Einheit von einem Zeigen zum nächsten.
class TDialogBezugslaengeSetzen2 : public KalibrierdialogRahmen {
    Q_OBJECT
public:
    // `uebernehmen` trägt Text und Einheitenindex ins Projekt ein und wirft Fehler,
    // wenn der Text keine Zahl ist; dann bleibt der Dialog offen.
    using Uebernahme = std::function<void(const QString& laenge, int einheit)>;

    explicit TDialogBezugslaengeSetzen2(Uebernahme uebernehmen, QWidget* eltern = nullptr);

    QLineEdit* EditLaenge() const { return editLaenge_; }
    QComboBox* ComboBoxEinheit() const { return comboBoxEinheit_; }

    void ButtonOkayClick();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    Uebernahme uebernehmen_;
    QLineEdit* editLaenge_;
    QComboBox* comboBoxEinheit_;
};

} // namespace kinovark
