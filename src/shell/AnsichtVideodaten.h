#pragma once

#include "shell/Messpunktauswahl.h"
#include "shell/VideoHintergrund.h"
#include "shell/Zeitleiste.h"

#include <QWidget>

class QPushButton;
class QTableWidget;
class QToolButton;

namespace kinovark {

struct Projektdaten;

// Die Ansicht "Videodaten": links die Kalibrierschaltflächen, die Wertetabelle und die
// Löschschaltfläche; rechts die Bildfläche mit den Wiedergabeschaltflächen und darunter die
// Zeitleiste.
class AnsichtVideodaten : public QWidget {
    Q_OBJECT
public:
    AnsichtVideodaten(Projektdaten& projekt, TMesspunktauswahl& auswahl, QWidget* eltern = nullptr);

    QPushButton* SpeedButtonKoordinatenursprungSetzen;
    QPushButton* SpeedButtonSkalierungSetzen;
    QPushButton* SpeedButtonLupenmodus;
    QTableWidget* StringGridWertetabelle;
    QToolButton* SpeedButtonMesspunktLoeschen;
    VideoHintergrund* PanelVideoBackground;
    Zeitleiste* PanelZeitleiste;

    // Zeigt oder verbirgt die Bedienelemente, die ein geladenes Video brauchen.
    void ErfassungSchalten(bool an);
    // Kopfzeile "t", "x", "y", eine leere Zeile und die Spaltenbreiten der Wertetabelle.
    void WertetabelleVorbereiten();

public slots:
    void MenuItemMesswertLoeschenClick();
    void CheckBoxAutomatischerFortschrittClick(bool an);
    void CheckBoxAlleMesspunkteZeigenClick(bool an);

signals:
    void MesswertGeloescht();
    void VideobildGeaendert();

private:
    QWidget* LinkeSpalte();
    QPushButton* Kalibrierschaltflaeche(const QString& text, const QString& hinweis);

    Projektdaten& projekt_;
    TMesspunktauswahl& auswahl_;
};

} // namespace kinovark
