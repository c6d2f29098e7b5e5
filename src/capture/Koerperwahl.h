#pragma once

#include "model/Projektsteuerung.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace kinovark {

// Name, Farbe und Masse eines Körpers.
class DialogKoerper : public QDialog {
    Q_OBJECT
public:
    explicit DialogKoerper(QWidget* eltern = nullptr);
    void Zeigen(const TKoerper& koerper);
    QString Name() const;
    uint32_t Farbe() const;
    // Die eingetragene Masse in kg, 0 bei leerem Feld; wirft Fehler bei ungültiger Zahl.
    double Masse() const;

    QLineEdit* EditName;
    QComboBox* ComboBoxFarbe;
    QLineEdit* EditMasse;
};

// Die Körperwahl über der Wertetabelle: welcher Körper (oder der Schwerpunkt) geklickt, verfolgt
// und in Tabellen und Diagrammen gezeigt wird, dazu Anlegen, Bearbeiten und Löschen der Körper
// und der Schalter "alle Körper je Bild". Frischt sich aus den Meldungen der Steuerung auf.
class Koerperwahl : public QWidget {
    Q_OBJECT
public:
    explicit Koerperwahl(Projektsteuerung& steuerung, QWidget* eltern = nullptr);

    QComboBox* ComboBoxKoerper;
    QToolButton* SpeedButtonKoerperBearbeiten;
    QCheckBox* CheckBoxAlleKoerperJeBild;

public slots:
    void ComboBoxKoerperChange(int eintrag);
    void MenuItemNeuerKoerperClick();
    void MenuItemKoerperEigenschaftenClick();
    void MenuItemKoerperLoeschenClick();
    void CheckBoxAlleKoerperJeBildClick(bool an);

private:
    void Auffrischen();
    // Der gewählte Körper; beim Schwerpunkt der erste.
    int BearbeiteterKoerper() const;

    Projektsteuerung& steuerung_;
    DialogKoerper* dialog_;
};

} // namespace kinovark
