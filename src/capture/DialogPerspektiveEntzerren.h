#pragma once

#include "capture/KalibrierdialogRahmen.h"

#include <functional>

class QComboBox;
class QLineEdit;

namespace kinovark {

// Fragt nach den vier Eckenklicks Breite und Höhe des Rechtecks und die Einheit. Lebt wie die
// übrigen Kalibrierdialoge die ganze Laufzeit und behält seine Eingaben.
class TDialogPerspektiveEntzerren : public KalibrierdialogRahmen {
    Q_OBJECT
public:
    // `uebernehmen` trägt das Maß ins Projekt ein und wirft Fehler, wenn es nicht passt; dann
    // bleibt der Dialog offen.
    using Uebernahme =
        std::function<void(const QString& breite, const QString& hoehe, int einheit)>;

    explicit TDialogPerspektiveEntzerren(Uebernahme uebernehmen, QWidget* eltern = nullptr);

    QLineEdit* EditBreite() const { return editBreite_; }
    QLineEdit* EditHoehe() const { return editHoehe_; }
    QComboBox* ComboBoxEinheit() const { return comboBoxEinheit_; }

    void ButtonOkayClick();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    Uebernahme uebernehmen_;
    QLineEdit* editBreite_;
    QLineEdit* editHoehe_;
    QComboBox* comboBoxEinheit_;
};

} // namespace kinovark
