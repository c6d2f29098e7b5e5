#pragma once

#include "capture/VideoHintergrund.h"
#include "capture/Zeitleiste.h"
#include "video/Sitzung.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;

namespace kinovark {

class Videoquelle;
class Koerperwahl;
class Verfolgungsablauf;
class Wertetabelle;
class TDialogBezugslaengeSetzen1;
class TDialogBezugslaengeSetzen2;
class TDialogKoordinatenursprungSetzen;
class TDialogPerspektiveEntzerren;

// Die Ansicht "Videodaten": links die Kalibrierschaltflächen, die Wertetabelle und die
// Löschschaltfläche; rechts die Bildfläche mit den Wiedergabeschaltflächen und darunter die
// Zeitleiste. Die Ansicht trägt die Behandlung ihrer Bedienelemente: Wiedergabe und Zeit
// (AnsichtVideodatenWiedergabe.cpp), Klicks, Kalibrierung und Wertetabelle
// (AnsichtVideodatenErfassung.cpp).
class AnsichtVideodaten : public QWidget {
    Q_OBJECT
public:
    explicit AnsichtVideodaten(Sitzung& sitzung, QWidget* eltern = nullptr);
    ~AnsichtVideodaten() override;

    // Klickmodus SkalierungSchritt1 und der erste Dialog der geführten Kalibrierung, modal: der
    // erste Schritt nach dem Laden eines Videos.
    void GefuehrteKalibrierungBeginnen();
    // Die verborgenen Anzeigeschalter unter dem Bild zeigen oder verbergen.
    void OptionenUmschalten();

public slots:
    // Wiedergabe und Zeit
    void ImageButtonPlayClick();
    void ImageButtonPlayingClick();
    void ImageButtonPos1Click();
    void ImageButtonRewClick();
    void ImageButtonFwdClick();
    void ImageButtonEndClick();
    void TrackBarVideoTimeChange();
    // Während der Wiedergabe: ein neues Einzelbild zeigen, sobald seine Zeit gekommen ist.
    void TimerVideoKontrollenTimer();
    void EditSchrittweiteChange();
    void EditSchrittweiteEnter();
    void ButtonEinBildClick();

    // Klicks, Kalibrierung, Wertetabelle
    void ImageVideoScreenMouseDown(Qt::MouseButton taste, QPoint position);
    void ImageVideoScreenMouseMove(QPoint position);
    void ImageVideoScreenMouseUp(Qt::MouseButton taste, QPoint position);
    void ImageLupeMouseUp(Qt::MouseButton taste, QPoint position);
    void PanelVideoBackgroundClick();
    void SpeedButtonSkalierungSetzenClick();
    void SpeedButtonKoordinatenursprungSetzenClick();
    void SpeedButtonPerspektiveEntzerrenClick();
    void SpeedButtonLupenmodusClick(bool gedrueckt);
    void SpeedButtonT0DefinierenClick();
    void StringGridWertetabelleSelectCell(int32_t index);
    void MenuItemMesswertLoeschenClick();
    void CheckBoxAutomatischerFortschrittClick(bool an);
    void CheckBoxAlleMesspunkteZeigenClick(bool an);
    // Pfeile für v und a (AnsichtVideodatenPfeile.cpp)
    void PfeilschalterClick();
    void EditMassstabEnter();

    // Automatische Verfolgung (AnsichtVideodatenVerfolgung.cpp)
    void SpeedButtonAutomatischVerfolgenClick(bool gedrueckt);
    void ButtonVerfolgungAbbrechenClick();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // Zeigt oder verbirgt die Bedienelemente, die ein geladenes Video brauchen.
    void ErfassungSchalten(bool an);
    // Kopfzeile "t", "x", "y", eine leere Zeile und die Spaltenbreiten der Wertetabelle.
    void WertetabelleVorbereiten();
    void VideoBildEinpassen();
    void UpdateVideoKontrollen();
    // Regler von 0 bis `dauer`, Stellung 0, Zeilenschritt in ms, Teilung dauer / 8.
    void ZeitreglerEinrichten(int32_t dauer, int32_t zeilenschritt);
    // Das Videobild bekommt Breite und Höhe 0 (kein Video).
    void BildLeeren();
    // Abspielen sichtbar, Pause verborgen.
    void WiedergabeknoepfeZuruecksetzen();
    // Nach einem geöffneten oder geschlossenen Video (Sitzung::VideoGeaendert).
    void NachVideo();
    QWidget* LinkeSpalte();
    QPushButton* Kalibrierschaltflaeche(const QString& name, const QString& text,
                                        const QString& hinweis);
    void WiedergabeVerbinden();
    void ErfassungVerbinden();
    void SteuerungVerbinden();
    QWidget* Verfolgungsleiste();
    void VerfolgungVerbinden();
    void PfeileVerbinden();
    // Schalter und Maßstäbe der Pfeile aus dem Projekt (leerer Maßstab: der aus den Daten).
    void PfeileAnzeigen();
    int PfeilBildbreite() const;
    void VerfolgungAnzeigen();
    void VerfolgungFreigeben();
    // Ein Klick, der der Verfolgung gilt (Körper wählen, Punkt berichtigen); true: behandelt.
    bool VerfolgungsklickBehandeln(Qt::MouseButton taste, QPoint position);
    // Ein Klick auf eine Ecke des Rechtecks beim Entzerren; true: behandelt.
    bool EckenklickBehandeln(Qt::MouseButton taste, QPoint position);

    // Auffrischungen nach den Meldungen der Steuerung.
    void FuelleWertetabelle();
    void NachPunktenOderKalibrierung();
    void NachEinstellungen();
    void NachVideozeit();
    void NachNeuemProjekt();
    void NachZeitlupe();
    void SchrittweiteAnzeigen();

    void GeheZu(int32_t t);
    // Zeit des Bildes, das zu sehen ist; ohne Video die Videozeit.
    int32_t GezeigteBildzeit() const;
    void Zeitbeschriftungen();
    // Setzt das Bild aus dem letzten Einzelbild, den Überlagerungen und der Rückmeldung der
    // Maus zusammen und zeigt oder verbirgt die Lupe.
    void BildZusammensetzen();
    void LupeAktualisieren();

    Sitzung& sitzung_;
    Projektsteuerung& steuerung_;
    const Projektdaten& projekt_;
    const TMesspunktauswahl& auswahl_;
    Videoquelle& video_;
    QImage einzelbild_;
    // Die Nummer des zuletzt geholten Einzelbildes; der Wiedergabetakt holt erst das nächste.
    int gezeigteBildnummer_ = -1;
    // Eine Meldung hat das Bild verändert; es entsteht neu, wenn der Vorgang ausgemeldet hat.
    bool bildVeraltet_ = false;
    int32_t letzteMausX_ = 0;
    int32_t letzteMausY_ = 0;
    // Die Ecken, die beim Entzerren schon geklickt sind, und die vier fertigen für den Maßdialog.
    std::vector<QPoint> ecken_;
    std::array<QPointF, 4> vierEcken_;

    QPushButton* SpeedButtonKoordinatenursprungSetzen;
    QPushButton* SpeedButtonSkalierungSetzen;
    QPushButton* SpeedButtonPerspektiveEntzerren;
    QPushButton* SpeedButtonLupenmodus;
    Koerperwahl* PanelKoerperwahl;
    Wertetabelle* StringGridWertetabelle;
    QToolButton* SpeedButtonMesspunktLoeschen;
    QPushButton* SpeedButtonAutomatischVerfolgen;
    QWidget* PanelVerfolgung;
    QProgressBar* ProgressBarVerfolgung;
    QPushButton* ButtonVerfolgungAbbrechen;
    QLabel* LabelVerfolgung;
    Verfolgungsablauf* verfolgung_;
    VideoHintergrund* PanelVideoBackground;
    Zeitleiste* PanelZeitleiste;
    QTimer* TimerVideoKontrollen;
    // Die Kalibrierdialoge leben so lange wie die Ansicht und behalten ihre Eingaben.
    TDialogBezugslaengeSetzen1* DialogBezugslaengeSetzen1;
    TDialogBezugslaengeSetzen2* DialogBezugslaengeSetzen2;
    TDialogKoordinatenursprungSetzen* DialogKoordinatenursprungSetzen;
    TDialogPerspektiveEntzerren* DialogPerspektiveEntzerren;
};

} // namespace kinovark
