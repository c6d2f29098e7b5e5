/*
 * Builds the view from a fixed-width left column and a picture area with the timeline below it,
 * and shows or hides the controls that need a loaded video. The constructor first creates and
 * places the widgets, then the dialogs and the timer, then makes the connections, and finally
 * applies the session's current state. User changes do not touch the project directly: they go as
 * named changes through steuerung_, and the view refreshes itself from the signals that steuerung_
 * sends.
 */
#include "capture/AnsichtVideodaten.h"

#include "capture/DialogBezugslaengeSetzen2.h"
#include "capture/DialogPerspektiveEntzerren.h"
#include "capture/Erfassung.h"
#include "capture/KalibrierdialogRahmen.h"
#include "capture/Kalibrierung.h"
#include "capture/Koerperwahl.h"
#include "common/Schaltflaechenbilder.h"
#include "model/Projektdaten.h"
#include "tables/Wertetabelle.h"
#include "video/Videoquelle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kinovark {

namespace {
constexpr int SpaltenBreite = 239;
constexpr int Rand = 10;
// Wie oft das Bild während der Wiedergabe nachsieht, ob ein neues Einzelbild dran ist.
constexpr int Wiedergabetakt = 10;

// Die Kalibrierschaltflächen rasten ein, immer nur eine zugleich, und lassen sich durch einen
// zweiten Klick wieder lösen.
void LoesbarExklusiv(const QList<QPushButton*>& knoepfe) {
    // Each lambda keeps its own copy of the list, since the caller passes a temporary one. With
    // the button as context, the connection ends when the button is destroyed.
    for (QPushButton* knopf : knoepfe)
        QObject::connect(knopf, &QPushButton::toggled, knopf, [knopf, knoepfe](bool gedrueckt) {
            // Releasing a button returns here, so the setChecked(false) calls below do not set off
            // a chain. They emit toggled but not clicked, so slots bound to clicked stay quiet.
            if (!gedrueckt)
                return;
            for (QPushButton* anderer : knoepfe)
                if (anderer != knopf)
                    anderer->setChecked(false);
        });
}
} // namespace

// The members are references, so the session must outlive the view. The header declares steuerung_
// before projekt_ and auswahl_, whose initialisers already read it; that order has to stay.
AnsichtVideodaten::AnsichtVideodaten(Sitzung& sitzung, QWidget* eltern)
    : QWidget(eltern), sitzung_(sitzung), steuerung_(sitzung.Steuerung()),
      projekt_(steuerung_.Daten()), auswahl_(steuerung_.Auswahl()), video_(sitzung.Video()) {
    setObjectName(QStringLiteral("PanelMainVideodaten"));
    PanelVideoBackground = new VideoHintergrund;
    PanelZeitleiste = new Zeitleiste;
    PanelZeitleiste->VorratZeigen(video_);

    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(0);
    rechts->addWidget(PanelVideoBackground, 1);
    rechts->addWidget(PanelZeitleiste);

    auto* anordnung = new QHBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    // LinkeSpalte also assigns the button and table members, so it must run before the connections
    // and ErfassungSchalten use them.
    anordnung->addWidget(LinkeSpalte());
    anordnung->addLayout(rechts, 1);

    DialogBezugslaengeSetzen1 = new TDialogBezugslaengeSetzen1(this);
    DialogBezugslaengeSetzen2 = new TDialogBezugslaengeSetzen2(
        [this](const QString& laenge, int einheit) {
            steuerung_.Aendern(QStringLiteral("Skalierung festlegen"), Merkmal::Kalibrierung,
                               [&](Einstellungsstand& s) {
                                   BezugslaengeUebernehmen(s.Einstellungen, laenge, einheit);
                               });
        },
        this);
    DialogKoordinatenursprungSetzen = new TDialogKoordinatenursprungSetzen(this);
    DialogPerspektiveEntzerren = new TDialogPerspektiveEntzerren(
        [this](const QString& breite, const QString& hoehe, int einheit) {
            // The corners are read only when the dialog calls back, not when it is built.
            // EckenklickBehandeln stores them in vierEcken_ just before it opens the dialog.
            PerspektiveFestlegen(steuerung_, vierEcken_, breite, hoehe, einheit,
                                 video_.VideoGroesseLesen());
        },
        this);

    TimerVideoKontrollen = new QTimer(this);
    // The interval is in milliseconds and shorter than a usual frame: at 25 frames per second a
    // frame lasts 40 ms, so about four ticks fall on each. The timer is only set up here, not
    // started.
    TimerVideoKontrollen->setInterval(Wiedergabetakt);
    WiedergabeVerbinden();
    ErfassungVerbinden();
    SteuerungVerbinden();
    VerfolgungVerbinden();
    PfeileVerbinden();
    // This comes last because the widgets need their parents by now: setVisible(true) on a widget
    // without a parent would open it as a window of its own. Later changes arrive through
    // BefehlszustandGeaendert.
    ErfassungSchalten(sitzung_.Zustand().Erfassung);
}

// Nothing is deleted by hand: the timer and the widgets placed in the layouts are Qt children and
// go with the QWidget base.
AnsichtVideodaten::~AnsichtVideodaten() = default;

QWidget* AnsichtVideodaten::LinkeSpalte() {
    auto* spalte = new QWidget;
    spalte->setFixedWidth(SpaltenBreite);
    SpeedButtonKoordinatenursprungSetzen = Kalibrierschaltflaeche(
        QStringLiteral("SpeedButtonKoordinatenursprungSetzen"),
        QStringLiteral("Koordinatenursprung setzen"), QStringLiteral("Koordinatenursprung setzen"));
    SpeedButtonSkalierungSetzen = Kalibrierschaltflaeche(
        QStringLiteral("SpeedButtonSkalierungSetzen"), QStringLiteral("Skalierung festlegen"),
        QStringLiteral("Skalierung setzen"));
    SpeedButtonPerspektiveEntzerren = Kalibrierschaltflaeche(
        QStringLiteral("SpeedButtonPerspektiveEntzerren"),
        QStringLiteral("Perspektive entzerren ..."),
        QStringLiteral("Schräg gefilmte Ebene über die vier Ecken eines Rechtecks entzerren"));
    SpeedButtonLupenmodus = Kalibrierschaltflaeche(QStringLiteral("SpeedButtonLupenmodus"),
                                                   QStringLiteral("Lupe einschalten"),
                                                   QStringLiteral("Lupe ein-/ausschalten"));
    // All four buttons must exist by now, because their pointers are copied. The magnifier belongs
    // to the group too, so switching it on releases a pressed calibration button and the other way
    // round.
    LoesbarExklusiv({SpeedButtonKoordinatenursprungSetzen, SpeedButtonSkalierungSetzen,
                     SpeedButtonPerspektiveEntzerren, SpeedButtonLupenmodus});

    PanelKoerperwahl = new Koerperwahl(steuerung_);
    PanelKoerperwahl->setObjectName(QStringLiteral("PanelKoerperwahl"));
    // The column's margins take 10 on each side, which leaves 239 - 20 = 219 for the content.
    PanelKoerperwahl->setFixedWidth(SpaltenBreite - 2 * Rand);
    StringGridWertetabelle = new Wertetabelle(projekt_);
    StringGridWertetabelle->setObjectName(QStringLiteral("StringGridWertetabelle"));
    StringGridWertetabelle->setFixedWidth(SpaltenBreite - 2 * Rand);

    SpeedButtonMesspunktLoeschen = new QToolButton;
    SpeedButtonMesspunktLoeschen->setObjectName(QStringLiteral("SpeedButtonMesspunktLoeschen"));
    SpeedButtonMesspunktLoeschen->setAutoRaise(true);
    SpeedButtonMesspunktLoeschen->setToolTip(QStringLiteral("Messpunkt löschen"));
    SpeedButtonMesspunktLoeschen->setIcon(Schaltflaechenbild(Bildart::Loeschen, 32));
    SpeedButtonMesspunktLoeschen->setIconSize(QSize(32, 32));
    SpeedButtonMesspunktLoeschen->setFixedSize(40, 40);

    auto* anordnung = new QVBoxLayout(spalte);
    anordnung->setContentsMargins(Rand, Rand, Rand, Rand);
    anordnung->addWidget(SpeedButtonKoordinatenursprungSetzen);
    anordnung->addWidget(SpeedButtonSkalierungSetzen);
    anordnung->addWidget(SpeedButtonPerspektiveEntzerren);
    anordnung->addWidget(SpeedButtonLupenmodus);
    anordnung->addWidget(Verfolgungsleiste());
    anordnung->addSpacing(Rand);
    anordnung->addWidget(PanelKoerperwahl);
    // The table is the only entry with a stretch factor, so it takes the spare height.
    anordnung->addWidget(StringGridWertetabelle, 1);
    anordnung->addWidget(SpeedButtonMesspunktLoeschen, 0, Qt::AlignRight);
    return spalte;
}

QPushButton* AnsichtVideodaten::Kalibrierschaltflaeche(const QString& name, const QString& text,
                                                       const QString& hinweis) {
    auto* knopf = new QPushButton(text);
    knopf->setObjectName(name);
    // Without this the button would never emit toggled, on which LoesbarExklusiv relies.
    knopf->setCheckable(true);
    knopf->setFlat(true);
    knopf->setToolTip(hinweis);
    knopf->setMinimumHeight(30);
    return knopf;
}

void AnsichtVideodaten::ErfassungSchalten(bool an) {
    const QList<QWidget*> erfassung{SpeedButtonKoordinatenursprungSetzen,
                                    SpeedButtonSkalierungSetzen,
                                    SpeedButtonPerspektiveEntzerren,
                                    PanelZeitleiste->SpeedButtonT0Definieren,
                                    SpeedButtonMesspunktLoeschen,
                                    SpeedButtonLupenmodus,
                                    SpeedButtonAutomatischVerfolgen,
                                    PanelKoerperwahl,
                                    StringGridWertetabelle};
    for (QWidget* element : erfassung)
        element->setVisible(an);
    // Die Pause-Schaltfläche erscheint erst beim Abspielen.
    for (QToolButton* knopf : PanelVideoBackground->Wiedergabeschaltflaechen())
        knopf->setVisible(an && knopf != PanelVideoBackground->SpeedButtonPlaying);
    const Zeitleiste& leiste = *PanelZeitleiste;
    const QList<QWidget*> zeitelemente{leiste.LabelBildfortschritt, leiste.LabelMinVideoTime,
                                       leiste.LabelMaxVideoTime,    leiste.LabelCurrentVideoTime,
                                       leiste.EditSchrittweite,     leiste.ButtonEinBild,
                                       leiste.TrackBarVideoTime};
    // The time controls are only disabled, not hidden, so the timeline keeps its shape without a
    // video; its button for the time origin is hidden above.
    for (QWidget* element : zeitelemente)
        element->setEnabled(an);
}

void AnsichtVideodaten::WertetabelleVorbereiten() {
    StringGridWertetabelle->Vorbereiten();
    StringGridWertetabelle->SpaltenbreitenSetzen();
}

void AnsichtVideodaten::FuelleWertetabelle() {
    StringGridWertetabelle->Fuellen();
}

void AnsichtVideodaten::OptionenUmschalten() {
    QWidget* optionen = PanelVideoBackground->PanelOptionen;
    // isHidden reports the panel's own state. isVisible would also be false while a parent is
    // hidden, and the switch would then show the panel every time.
    optionen->setVisible(optionen->isHidden());
}

void AnsichtVideodaten::CheckBoxAutomatischerFortschrittClick(bool an) {
    // The checkbox is connected through clicked, not toggled, so when NachEinstellungen sets it
    // from the project this method does not run again.
    steuerung_.Aendern(
        QStringLiteral("Automatischer Fortschritt"), Merkmal::Keins,
        [an](Einstellungsstand& s) { s.Einstellungen.AutomatischerFortschritt = an ? 1 : 0; });
}

void AnsichtVideodaten::CheckBoxAlleMesspunkteZeigenClick(bool an) {
    // NachEinstellungen marks the picture as stale when the settings are reported as changed; it
    // is redrawn once, after Gemeldet, so no drawing is needed here.
    steuerung_.Aendern(
        QStringLiteral("Alle Messpunkte zeigen"), Merkmal::Keins,
        [an](Einstellungsstand& s) { s.Einstellungen.AlleMesspunkteZeigen = an ? 1 : 0; });
}

} // namespace kinovark
