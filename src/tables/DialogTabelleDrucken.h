#pragma once

#include "tables/Spaltendialog.h"
#include "tables/Tabellendruck.h"

#include <QPrinter>

class QPrintDialog;

namespace kinovark {

// Druckt die gewählten Spalten mit Titel, Seitenzeile und Fußzeile; vorher lässt sich der
// Drucker einrichten und der Ausdruck in der Vorschau ansehen. Die Einstellungen des Druckers
// bleiben, solange das Programm läuft.
class TDialogTabelleDrucken : public Spaltendialog {
    Q_OBJECT
public:
    TDialogTabelleDrucken(const Projektsteuerung& steuerung, QWidget* eltern);

    QPrinter& Drucker() { return drucker_; }

protected:
    void FormShow() override;

private:
    void SpaltenGewaehlt(bool etwas) override;
    void ButtonDruckerEinrichtenClick();
    void ButtonVorschauClick();
    void ButtonDruckenClick();
    void DateinameVorschlagen(QPrintDialog& dialog);
    Seitenwahl GewaehlteSeiten() const;
    void Drucken(QPrinter& drucker, const Seitenwahl& wahl);

    QPrinter drucker_;
    QString titel_;
    QPushButton* ButtonDruckerEinrichten;
    QPushButton* ButtonVorschau;
    QPushButton* ButtonDrucken;
    QPushButton* ButtonAbbrechen;
};

} // namespace kinovark
