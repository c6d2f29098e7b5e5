// Die automatische Verfolgung in der Ansicht: Schaltfläche, Fortschritt, Abbrechen, Meldung.
#include "capture/AnsichtVideodaten.h"
#include "capture/Verfolgungsablauf.h"
#include "capture/Verfolgungsbild.h"
#include "common/Fehleranzeige.h"
#include "video/Videoquelle.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kinovark {

namespace {

const QString kUnsicher = QStringLiteral(
    "Der Körper wurde in diesem Bild nicht sicher gefunden. Bitte klicken Sie ihn an, um die "
    "Verfolgung fortzusetzen.");
const QString kKoerperWaehlen = QStringLiteral("Bitte klicken Sie den Körper an.");

void FortschrittSetzen(QProgressBar& balken, int bilder) {
    // The progress bar replaces %v with its current value, so 1 gives "1 Bild" while 0 and 5 give
    // "0 Bilder" and "5 Bilder".
    balken.setFormat(bilder == 1 ? QStringLiteral("%v Bild") : QStringLiteral("%v Bilder"));
    balken.setValue(bilder);
}

} // namespace

// Has to run before VerfolgungVerbinden, which connects the widgets created here. They start
// without a parent and are adopted through the layouts; the returned strip itself has no parent
// yet, so the caller must place it in a layout or give it one.
QWidget* AnsichtVideodaten::Verfolgungsleiste() {
    SpeedButtonAutomatischVerfolgen = Kalibrierschaltflaeche(
        QStringLiteral("SpeedButtonAutomatischVerfolgen"), QStringLiteral("Automatisch verfolgen"),
        QStringLiteral("Den Körper ab diesem Bild automatisch verfolgen"));
    PanelVerfolgung = new QWidget;
    PanelVerfolgung->setObjectName(QStringLiteral("PanelVerfolgung"));
    ProgressBarVerfolgung = new QProgressBar;
    ProgressBarVerfolgung->setObjectName(QStringLiteral("ProgressBarVerfolgung"));
    ButtonVerfolgungAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    ButtonVerfolgungAbbrechen->setObjectName(QStringLiteral("ButtonVerfolgungAbbrechen"));
    LabelVerfolgung = new QLabel;
    LabelVerfolgung->setObjectName(QStringLiteral("LabelVerfolgung"));
    LabelVerfolgung->setWordWrap(true);

    auto* innen = new QVBoxLayout(PanelVerfolgung);
    innen->setContentsMargins(0, 0, 0, 0);
    innen->addWidget(LabelVerfolgung);
    innen->addWidget(ProgressBarVerfolgung);
    innen->addWidget(ButtonVerfolgungAbbrechen, 0, Qt::AlignRight);
    PanelVerfolgung->hide();

    auto* leiste = new QWidget;
    auto* anordnung = new QVBoxLayout(leiste);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(SpeedButtonAutomatischVerfolgen);
    anordnung->addWidget(PanelVerfolgung);
    return leiste;
}

void AnsichtVideodaten::VerfolgungVerbinden() {
    // Must exist before the first UpdateVideoKontrollen or BildZusammensetzen, because both reach
    // methods that dereference verfolgung_ without testing it.
    verfolgung_ = new Verfolgungsablauf(steuerung_, video_, this);
    connect(SpeedButtonAutomatischVerfolgen, &QPushButton::clicked, this,
            &AnsichtVideodaten::SpeedButtonAutomatischVerfolgenClick);
    connect(ButtonVerfolgungAbbrechen, &QPushButton::clicked, this,
            &AnsichtVideodaten::ButtonVerfolgungAbbrechenClick);
    // GeheZu carries the new position through the slider to the video and the project. Clearing
    // the label removes a request to click the body that has been answered by now.
    connect(verfolgung_, &Verfolgungsablauf::Weitergegangen, this, [this](int32_t position) {
        FortschrittSetzen(*ProgressBarVerfolgung, verfolgung_->Bilder());
        LabelVerfolgung->clear();
        GeheZu(position);
    });
    // A run refers to the frames of one video in one project, so replacing either discards it.
    connect(&steuerung_, &Projektsteuerung::ProjektErsetzt, verfolgung_,
            &Verfolgungsablauf::Verwerfen);
    connect(&steuerung_, &Projektsteuerung::VideoGeaendert, verfolgung_,
            &Verfolgungsablauf::Verwerfen);
    connect(verfolgung_, &Verfolgungsablauf::Unsicher, this,
            [this] { LabelVerfolgung->setText(kUnsicher); });
    connect(verfolgung_, &Verfolgungsablauf::Fehlgeschlagen, this,
            [this](const QString& text) { ZeigeFehler(this, text); });
    // Button and panel take their look from the state here, not from the click that caused it, so
    // a run that ends by itself also releases the button. setChecked does not emit clicked and
    // therefore starts nothing.
    connect(verfolgung_, &Verfolgungsablauf::ZustandGeaendert, this, [this] {
        using Z = Verfolgungsablauf::Zustand;
        const Z zustand = verfolgung_->Stand();
        SpeedButtonAutomatischVerfolgen->setChecked(zustand != Z::Aus);
        PanelVerfolgung->setVisible(zustand != Z::Aus);
        if (zustand == Z::WartetAufKoerper) {
            LabelVerfolgung->setText(kKoerperWaehlen);
            // So viele Bilder, wie die Schrittweite bis zum Ende des Videos erreicht.
            const int32_t schritt = std::max<int32_t>(1, projekt_.Einstellungen.Schrittweite);
            // With 1000 ms left and a step of 40 ms the maximum is 1000 / 40 + 1 = 26, the current
            // frame included. The step is at least 1 to avoid dividing by zero. The maximum is at
            // least 1 because a range from 0 to 0 turns the bar into a busy indicator.
            const int32_t rest = video_.VideoDauerLesen() - video_.VideoPositionLesen();
            ProgressBarVerfolgung->setRange(0, std::max(1, rest / schritt + 1));
            FortschrittSetzen(*ProgressBarVerfolgung, 0);
        }
        // Recomposes the picture so that the tracking marks appear or vanish together with the
        // state.
        BildZusammensetzen();
    });
}

void AnsichtVideodaten::SpeedButtonAutomatischVerfolgenClick(bool gedrueckt) {
    if (gedrueckt) {
        // Playback is paused first, which also brings the project's video time to the frame where
        // the video stopped. Tracking then begins on a standing picture.
        ImageButtonPlayingClick();
        verfolgung_->Bereitmachen();
    } else {
        verfolgung_->Abbrechen();
    }
}

void AnsichtVideodaten::ButtonVerfolgungAbbrechenClick() {
    verfolgung_->Abbrechen();
}

// The return value says whether the click was used up. It is true even if Klick reports an error,
// so the caller does not also treat that click as an ordinary one. The middle button is left to
// the caller during a run as well.
bool AnsichtVideodaten::VerfolgungsklickBehandeln(Qt::MouseButton taste, QPoint position) {
    if (verfolgung_->Stand() == Verfolgungsablauf::Zustand::Aus || taste == Qt::MiddleButton)
        return false;
    Absichern(this, [&] { verfolgung_->Klick(position); });
    return true;
}

void AnsichtVideodaten::VerfolgungAnzeigen() {
    if (verfolgung_->Stand() == Verfolgungsablauf::Zustand::Aus)
        return;
    ZeichneVerfolgung(PanelVideoBackground->ImageVideoScreen->Bild(), verfolgung_->Orte(),
                      verfolgung_->Vorlagenfeld(), verfolgung_->Suchfeld());
}

// Verfolgen lässt sich, sobald ein Video offen und kalibriert ist (Maßstab und Ursprung).
void AnsichtVideodaten::VerfolgungFreigeben() {
    const TProjektEinstellungen& e = projekt_.Einstellungen;
    const bool kalibriert = e.BezugX2 != KeinWert && e.UrsprungX != KeinWert;
    // During a run the button stays enabled whatever the calibration says, since it is also the
    // way to switch tracking off.
    SpeedButtonAutomatischVerfolgen->setEnabled(
        verfolgung_->Stand() != Verfolgungsablauf::Zustand::Aus ||
        (video_.VideoAktiv() && video_.VideoDauerLesen() > 0 && kalibriert));
}

} // namespace kinovark
