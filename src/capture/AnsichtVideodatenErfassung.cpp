// Klicks auf das Videobild, Lupe, Kalibrierung, Zeitnullpunkt und die Wertetabelle.
#include "capture/AnsichtVideodaten.h"

#include "capture/DialogBezugslaengeSetzen2.h"
#include "capture/DialogPerspektiveEntzerren.h"
#include "capture/Erfassung.h"
#include "capture/KalibrierdialogRahmen.h"
#include "capture/Kalibrierung.h"
#include "capture/Lupe.h"
#include "common/Fehler.h"
#include "common/Fehleranzeige.h"
#include "common/Rueckfragen.h"
#include "model/Projektdaten.h"
#include "tables/Wertetabelle.h"
#include "video/Videobildkomposition.h"
#include "video/Videoquelle.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

namespace kinovark {
namespace {

Maustaste AlsMaustaste(Qt::MouseButton taste) {
    switch (taste) {
    case Qt::LeftButton:
        return Maustaste::Links;
    case Qt::RightButton:
        return Maustaste::Rechts;
    default:
        return Maustaste::Mitte;
    }
}

} // namespace

void AnsichtVideodaten::ErfassungVerbinden() {
    VideoHintergrund& flaeche = *PanelVideoBackground;
    connect(flaeche.ImageVideoScreen, &VideoBild::MausGedrueckt, this,
            &AnsichtVideodaten::ImageVideoScreenMouseDown);
    connect(flaeche.ImageVideoScreen, &VideoBild::MausBewegt, this,
            &AnsichtVideodaten::ImageVideoScreenMouseMove);
    connect(flaeche.ImageVideoScreen, &VideoBild::MausLosgelassen, this,
            &AnsichtVideodaten::ImageVideoScreenMouseUp);
    connect(flaeche.ImageLupe, &LupenBild::MausGedrueckt, this,
            &AnsichtVideodaten::ImageVideoScreenMouseDown);
    connect(flaeche.ImageLupe, &LupenBild::MausBewegt, this,
            &AnsichtVideodaten::ImageVideoScreenMouseMove);
    connect(flaeche.ImageLupe, &LupenBild::MausLosgelassen, this,
            &AnsichtVideodaten::ImageLupeMouseUp);
    connect(&flaeche, &VideoHintergrund::Geklickt, this,
            &AnsichtVideodaten::PanelVideoBackgroundClick);
    connect(flaeche.CheckBoxAutomatischerFortschritt, &QCheckBox::clicked, this,
            &AnsichtVideodaten::CheckBoxAutomatischerFortschrittClick);
    connect(flaeche.CheckBoxAlleMesspunkteZeigen, &QCheckBox::clicked, this,
            &AnsichtVideodaten::CheckBoxAlleMesspunkteZeigenClick);
    connect(SpeedButtonSkalierungSetzen, &QPushButton::clicked, this,
            &AnsichtVideodaten::SpeedButtonSkalierungSetzenClick);
    connect(SpeedButtonKoordinatenursprungSetzen, &QPushButton::clicked, this,
            &AnsichtVideodaten::SpeedButtonKoordinatenursprungSetzenClick);
    connect(SpeedButtonPerspektiveEntzerren, &QPushButton::clicked, this,
            &AnsichtVideodaten::SpeedButtonPerspektiveEntzerrenClick);
    connect(SpeedButtonLupenmodus, &QPushButton::clicked, this,
            &AnsichtVideodaten::SpeedButtonLupenmodusClick);
    connect(PanelZeitleiste->SpeedButtonT0Definieren, &QToolButton::clicked, this,
            &AnsichtVideodaten::SpeedButtonT0DefinierenClick);
    connect(StringGridWertetabelle, &Wertetabelle::ZeileGewaehlt, this,
            &AnsichtVideodaten::StringGridWertetabelleSelectCell);
    connect(StringGridWertetabelle, &Wertetabelle::LoeschenVerlangt, this,
            &AnsichtVideodaten::MenuItemMesswertLoeschenClick);
    connect(SpeedButtonMesspunktLoeschen, &QToolButton::clicked, this,
            &AnsichtVideodaten::MenuItemMesswertLoeschenClick);
}

// Die Ansicht frischt sich aus den Meldungen der Steuerung selbst auf.
void AnsichtVideodaten::SteuerungVerbinden() {
    const Projektsteuerung& s = steuerung_;
    connect(&s, &Projektsteuerung::PunkteGeaendert, this,
            &AnsichtVideodaten::NachPunktenOderKalibrierung);
    connect(&s, &Projektsteuerung::KalibrierungGeaendert, this,
            &AnsichtVideodaten::NachPunktenOderKalibrierung);
    connect(&s, &Projektsteuerung::EinstellungenGeaendert, this,
            &AnsichtVideodaten::NachEinstellungen);
    connect(&s, &Projektsteuerung::VideozeitGeaendert, this, &AnsichtVideodaten::NachVideozeit);
    connect(&s, &Projektsteuerung::ProjektErsetzt, this, &AnsichtVideodaten::NachNeuemProjekt);
    connect(&s, &Projektsteuerung::ZeitlupeGeaendert, this, &AnsichtVideodaten::NachZeitlupe);
    connect(&s, &Projektsteuerung::Gemeldet, this, [this] {
        if (bildVeraltet_)
            UpdateVideoKontrollen();
    });
    connect(&sitzung_, &Sitzung::VideoGeaendert, this, &AnsichtVideodaten::NachVideo);
    connect(&sitzung_, &Sitzung::BefehlszustandGeaendert, this,
            [this] { ErfassungSchalten(sitzung_.Zustand().Erfassung); });
}

void AnsichtVideodaten::NachPunktenOderKalibrierung() {
    FuelleWertetabelle();
    PfeileAnzeigen(); // der Maßstab aus den Daten folgt ihnen
    bildVeraltet_ = true;
}

void AnsichtVideodaten::NachEinstellungen() {
    const TProjektEinstellungen& e = projekt_.Einstellungen;
    SpeedButtonSkalierungSetzen->setChecked(SkalierungKnopfGedrueckt(projekt_.Modus));
    SpeedButtonKoordinatenursprungSetzen->setChecked(UrsprungKnopfGedrueckt(projekt_.Modus));
    SpeedButtonPerspektiveEntzerren->setChecked(PerspektiveKnopfGedrueckt(projekt_.Modus));
    if (projekt_.Modus != Klickmodus::PerspektiveSetzen)
        ecken_.clear();
    PanelVideoBackground->CheckBoxAutomatischerFortschritt->setChecked(e.AutomatischerFortschritt);
    PanelVideoBackground->CheckBoxAlleMesspunkteZeigen->setChecked(e.AlleMesspunkteZeigen);
    PfeileAnzeigen();
    SchrittweiteAnzeigen();
    bildVeraltet_ = true;
}

// Regler und Video folgen der Videozeit; das Bild dazu entsteht am Ende des Vorgangs, einmal
// für Zeit, Punkte und Einstellungen zusammen.
void AnsichtVideodaten::NachVideozeit() {
    const int32_t t = projekt_.Einstellungen.Videozeit;
    QSlider& regler = *PanelZeitleiste->TrackBarVideoTime;
    {
        const QSignalBlocker still(regler);
        regler.setValue(t);
    }
    video_.VideoPositionSetzen(t);
    bildVeraltet_ = true;
}

void AnsichtVideodaten::NachNeuemProjekt() {
    NachZeitlupe();
    NachEinstellungen();
    FuelleWertetabelle();
}

// Der Regler reicht bis zur Dauer auf der neuen Zeitachse (den Faktor der Quelle setzt die
// Sitzung); die Videozeit auf ihr kommt gleich danach.
void AnsichtVideodaten::NachZeitlupe() {
    QSlider& regler = *PanelZeitleiste->TrackBarVideoTime;
    const QSignalBlocker still(regler);
    regler.setMaximum(projekt_.Video.VideoDauer);
}

void AnsichtVideodaten::ImageVideoScreenMouseDown(Qt::MouseButton, QPoint position) {
    MausGedrueckt(steuerung_);
    ImageVideoScreenMouseMove(position);
}

// Die Rückmeldung der Maus (Achsenvorschau, Gummiband, Lupe) wird bei jedem Zusammensetzen
// an der letzten Mausposition neu gezeichnet; sie bleibt so sichtbar, wenn die Maus ruht.
void AnsichtVideodaten::ImageVideoScreenMouseMove(QPoint position) {
    letzteMausX_ = position.x();
    letzteMausY_ = position.y();
    BildZusammensetzen();
}

void AnsichtVideodaten::LupeAktualisieren() {
    LupenBild& lupe = *PanelVideoBackground->ImageLupe;
    const VideoBild& bild = *PanelVideoBackground->ImageVideoScreen;
    if (!projekt_.LupeAktiv || !isVisible()) {
        lupe.hide();
        return;
    }
    ZeichneLupe(lupe.Bild(), bild.Bild(), letzteMausX_, letzteMausY_);
    lupe.move(LupenPosition(letzteMausX_, letzteMausY_, bild.pos()));
    lupe.show();
    lupe.raise();
    lupe.update();
}

void AnsichtVideodaten::ImageVideoScreenMouseUp(Qt::MouseButton taste, QPoint position) {
    steuerung_.LupeSetzen(false);
    SpeedButtonLupenmodus->setChecked(false);
    // Das Bild setzt sich nach der Änderung neu zusammen; hier muss nur die Lupe verschwinden.
    letzteMausX_ = position.x();
    letzteMausY_ = position.y();
    LupeAktualisieren();
    if (VerfolgungsklickBehandeln(taste, position) || EckenklickBehandeln(taste, position))
        return;
    // Ein Punkt gehört zu dem Bild, auf das geklickt wurde: dessen eigene Zeit, nicht die
    // Stellung des Reglers, die zwischen zwei Bildern liegen kann.
    const int32_t bildzeit = GezeigteBildzeit();
    const auto zeigen = [this](Kalibrierdialog dialog) {
        if (dialog == Kalibrierdialog::Koordinatenursprung)
            Rueckfragen::aktuell().Modal(*DialogKoordinatenursprungSetzen);
        else
            Rueckfragen::aktuell().Modal(*DialogBezugslaengeSetzen2);
    };
    bool punkt = false;
    // Was ein Klick nicht darf (am berechneten Schwerpunkt), meldet er, statt zu scheitern.
    Absichern(this, [&] {
        punkt = MausLosgelassen(steuerung_, AlsMaustaste(taste), position.x(), position.y(),
                                bildzeit, video_.Zeiten(), zeigen);
    });
    // Die kleine Marke zeigt den Klick sofort, bis das nächste Bild sie ersetzt.
    VideoBild& bild = *PanelVideoBackground->ImageVideoScreen;
    if (punkt && !bild.Bild().isNull()) {
        ZeichneSofortmarke(bild.Bild(), position.x(), position.y());
        bild.update();
    }
}

// Über der Lupe beendet nur die rechte Taste die Lupe; andere Tasten tun dort nichts.
void AnsichtVideodaten::ImageLupeMouseUp(Qt::MouseButton taste, QPoint position) {
    if (taste != Qt::RightButton)
        return;
    steuerung_.LupeSetzen(false);
    ImageVideoScreenMouseMove(position);
}

void AnsichtVideodaten::PanelVideoBackgroundClick() {
    steuerung_.MarkierungSetzen(false, projekt_.Einstellungen.MarkierterMesspunkt);
}

void AnsichtVideodaten::SpeedButtonSkalierungSetzenClick() {
    if (SkalierungErsetztEntzerrung(projekt_) &&
        Rueckfragen::aktuell().JaNein(
            this, QStringLiteral("Die entzerrte Perspektive wird durch einen einfachen Maßstab "
                                 "ersetzt. Skalierung trotzdem neu festlegen?")) != Antwort::Ja) {
        NachEinstellungen();
        return;
    }
    SkalierungFestlegen(steuerung_);
    NachEinstellungen();
}

void AnsichtVideodaten::SpeedButtonPerspektiveEntzerrenClick() {
    PerspektiveEntzerren(steuerung_);
    NachEinstellungen();
}

// Die vierte Ecke prüft die vier und fragt nach dem Maß; schlechte Ecken melden sich, und der
// Benutzer klickt von vorn. Die mittlere Taste tut hier wie sonst nichts.
bool AnsichtVideodaten::EckenklickBehandeln(Qt::MouseButton taste, QPoint position) {
    if (projekt_.Modus != Klickmodus::PerspektiveSetzen)
        return false;
    if (taste == Qt::MiddleButton)
        return true;
    std::optional<std::array<QPointF, 4>> vier;
    try {
        vier = EckeSetzen(ecken_, position, video_.VideoGroesseLesen());
    } catch (const Fehler& fehler) {
        BildZusammensetzen();
        Rueckfragen::aktuell().Meldung(this, fehler.text(), Meldungsart::Fehler);
        return true;
    }
    BildZusammensetzen();
    if (vier) {
        vierEcken_ = *vier;
        if (Rueckfragen::aktuell().Modal(*DialogPerspektiveEntzerren) != QDialog::Accepted)
            steuerung_.ModusSetzen(Klickmodus::Messen);
        NachEinstellungen();
    }
    return true;
}

void AnsichtVideodaten::SpeedButtonKoordinatenursprungSetzenClick() {
    KoordinatenursprungSetzen(steuerung_);
    NachEinstellungen();
}

void AnsichtVideodaten::SpeedButtonLupenmodusClick(bool gedrueckt) {
    steuerung_.LupeSetzen(gedrueckt);
    BildZusammensetzen();
}

void AnsichtVideodaten::SpeedButtonT0DefinierenClick() {
    const int32_t position = video_.VideoPositionLesen();
    steuerung_.Aendern(
        QStringLiteral("Zeitnullpunkt setzen"), Merkmal::Keins,
        [position](Einstellungsstand& s) { ZeitnullpunktSetzen(s.Einstellungen, position); });
}

void AnsichtVideodaten::GefuehrteKalibrierungBeginnen() {
    VideoGeoeffnet(steuerung_);
    Rueckfragen::aktuell().Modal(*DialogBezugslaengeSetzen1);
}

// Die Tabelle meldet den Punkt ihrer Zeile (den letzten mit der Nummer in Spalte 0).
void AnsichtVideodaten::StringGridWertetabelleSelectCell(int32_t index) {
    const auto& punkte = projekt_.Messpunkte;
    if (index < 0 || size_t(index) >= punkte.size())
        return;
    TMesspunktauswahl auswahl = auswahl_;
    auswahl.AusgewaehlterMesspunkt = index;
    auswahl.MesspunktHervorgehoben = false;
    steuerung_.Gemeinsam([&] {
        steuerung_.AuswahlSetzen(auswahl);
        GeheZu(punkte[size_t(index)].t);
        steuerung_.MarkierungSetzen(true, index);
    });
}

void AnsichtVideodaten::MenuItemMesswertLoeschenClick() {
    Absichern(this, [&] { steuerung_.AusgewaehltenMesspunktLoeschen(); });
}

} // namespace kinovark
