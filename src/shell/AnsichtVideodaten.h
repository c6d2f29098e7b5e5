#pragma once

#include "shell/Messpunktauswahl.h"
#include "shell/VideoHintergrund.h"
#include "shell/Zeitleiste.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <tuple>

class QPushButton;
class QTimer;
class QToolButton;

namespace kinovark {

struct Projektdaten;
class Videoquelle;
class Wertetabelle;
class TDialogBezugslaengeSetzen1;
class TDialogBezugslaengeSetzen2;
class TDialogKoordinatenursprungSetzen;

// Die Ansicht "Videodaten": links die Kalibrierschaltflächen, die Wertetabelle und die
// Löschschaltfläche; rechts die Bildfläche mit den Wiedergabeschaltflächen und darunter die
// Zeitleiste. Die Ansicht trägt die Behandlung ihrer Bedienelemente: Wiedergabe und Zeit
// (AnsichtVideodatenWiedergabe.cpp), Klicks, Kalibrierung und Wertetabelle
// (AnsichtVideodatenErfassung.cpp).
class AnsichtVideodaten : public QWidget {
    Q_OBJECT
public:
    AnsichtVideodaten(Projektdaten& projekt, TMesspunktauswahl& auswahl, Videoquelle& video,
                      QWidget* eltern = nullptr);
    ~AnsichtVideodaten() override;

    QPushButton* SpeedButtonKoordinatenursprungSetzen;
    QPushButton* SpeedButtonSkalierungSetzen;
    QPushButton* SpeedButtonLupenmodus;
    Wertetabelle* StringGridWertetabelle;
    QToolButton* SpeedButtonMesspunktLoeschen;
    VideoHintergrund* PanelVideoBackground;
    Zeitleiste* PanelZeitleiste;
    QTimer* TimerVideoKontrollen;
    // Die Kalibrierdialoge leben so lange wie die Ansicht und behalten ihre Eingaben.
    TDialogBezugslaengeSetzen1* DialogBezugslaengeSetzen1;
    TDialogBezugslaengeSetzen2* DialogBezugslaengeSetzen2;
    TDialogKoordinatenursprungSetzen* DialogKoordinatenursprungSetzen;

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
    // Nach dem Löschen eines Punktes in irgendeiner Ansicht: Tabelle, Markierung, Bild.
    void NachDemLoeschen();

    int32_t LetzteMausX = 0;
    int32_t LetzteMausY = 0;

public slots:
    // Wiedergabe und Zeit
    void ImageButtonPlayClick();
    void ImageButtonPlayingClick();
    void ImageButtonPos1Click();
    void ImageButtonRewClick();
    void ImageButtonFwdClick();
    void ImageButtonEndClick();
    void TrackBarVideoTimeChange();
    void TimerVideoKontrollenTimer();
    void EditSchrittweiteChange();
    void EditSchrittweiteEnter();

    // Klicks, Kalibrierung, Wertetabelle
    void ImageVideoScreenMouseDown(Qt::MouseButton taste, QPoint position);
    void ImageVideoScreenMouseMove(QPoint position);
    void ImageVideoScreenMouseUp(Qt::MouseButton taste, QPoint position);
    void ImageLupeMouseUp(Qt::MouseButton taste, QPoint position);
    void PanelVideoBackgroundClick();
    void SpeedButtonSkalierungSetzenClick();
    void SpeedButtonKoordinatenursprungSetzenClick();
    void SpeedButtonLupenmodusClick(bool gedrueckt);
    void SpeedButtonT0DefinierenClick();
    void StringGridWertetabelleSelectCell(int zeile);
    void MenuItemMesswertLoeschenClick();
    void CheckBoxAutomatischerFortschrittClick(bool an);
    void CheckBoxAlleMesspunkteZeigenClick(bool an);

signals:
    void MesswertGeloescht();

private:
    QWidget* LinkeSpalte();
    QPushButton* Kalibrierschaltflaeche(const QString& text, const QString& hinweis);
    void WiedergabeVerbinden();
    void ErfassungVerbinden();

    void GeheZu(int32_t t);
    void Zeitbeschriftungen();
    // Setzt das Bild aus dem letzten Einzelbild, den Überlagerungen und der Rückmeldung der
    // Maus zusammen und zeigt oder verbirgt die Lupe.
    void BildZusammensetzen();
    void LupeAktualisieren();
    void KlickfolgeAusfuehren(const struct Klickfolge& folge, QPoint position);

    // Was das Bild zeigt; ändert sich nichts davon, spart der Takt das Zusammensetzen.
    using Bildzustand = std::tuple<int, int32_t, float, int32_t, uint8_t, size_t, bool>;
    Bildzustand AktuellerBildzustand() const;

    Projektdaten& projekt_;
    Videoquelle& video_;
    TMesspunktauswahl& auswahl_;
    QImage einzelbild_;
    Bildzustand gezeigterZustand_{};
};

} // namespace kinovark
