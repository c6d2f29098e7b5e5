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
class Videoquelle;

// Die Ansicht "Videodaten": links die Kalibrierschaltflächen, die Wertetabelle und die
// Löschschaltfläche; rechts die Bildfläche mit den Wiedergabeschaltflächen und darunter die
// Zeitleiste.
class AnsichtVideodaten : public QWidget {
    Q_OBJECT
public:
    AnsichtVideodaten(Projektdaten& projekt, TMesspunktauswahl& auswahl, Videoquelle& video,
                      QWidget* eltern = nullptr);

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

    // Für die Projektbefehle: Bild, Zeitregler, Schrittweite und Kalibrierung nach dem
    // Öffnen eines Videos oder Projekts.
    void VideoBildEinpassen();
    void UpdateVideoKontrollen();
    void FuelleWertetabelle();
    // Regler von 0 bis `dauer`, Stellung 0, Zeilenschritt in ms, Teilung dauer / 8.
    void ZeitreglerEinrichten(int32_t dauer, int32_t zeilenschritt);
    // Das Feld "Bildfortschritt (in s)" zeigt die Schrittweite des Projekts ("0,04").
    void SchrittweiteAnzeigen();
    // Das Videobild bekommt Breite und Höhe 0 (kein Video).
    void BildLeeren();
    // Abspielen sichtbar, Pause verborgen.
    void WiedergabeknoepfeZuruecksetzen();
    // Klickmodus SkalierungSchritt1 und der erste Dialog der geführten Kalibrierung, modal.
    void GefuehrteKalibrierungBeginnen();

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
    Videoquelle& video_;
    TMesspunktauswahl& auswahl_;
};

} // namespace kinovark
