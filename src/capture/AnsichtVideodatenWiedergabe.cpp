// Wiedergabe, Zeitregler, Schrittweite und die Auffrischung des Videobildes.
#include "capture/AnsichtVideodaten.h"
#include "common/Fehler.h"
#include "common/Fehleranzeige.h"
#include "common/Tastaturabfrage.h"
#include "common/Zahlentext.h"
#include "model/Projektdaten.h"
#include "video/VideoBildEinpassen.h"
#include "video/Videobildkomposition.h"
#include "video/Videoquelle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace kinovark {

namespace {

int32_t SchrittweiteAusText(const QString& text) {
    // The field holds seconds and the project whole milliseconds: "0,0333" becomes 33.3 and then
    // 33.
    return Runden(LiesGleitkommawert(text) * 1000.0L);
}

// Jede Taste im Feld ist eine Änderung; aufeinanderfolgende verschmelzen zu einem Schritt.
void SchrittweiteUebernehmen(Projektsteuerung& steuerung, const QString& text) {
    // The text is parsed before Aendern is called, so unreadable input throws without touching the
    // project.
    const int32_t schrittweite = SchrittweiteAusText(text);
    steuerung.Aendern(
        QStringLiteral("Bildfortschritt"), Merkmal::Schrittweite,
        [schrittweite](Einstellungsstand& s) { s.Einstellungen.Schrittweite = schrittweite; });
}

// Ein Bild als Text für das Feld: die mittlere Bilddauer auf vier Stellen ("0,0333" bei 30
// Bildern je Sekunde), wenn sie auf dieselben ganzen ms führt wie der kürzeste Bildabstand,
// sonst dieser selbst.
QString EinBildText(const Zeitachse& achse, int32_t schritt) {
    // Frame times are in milliseconds, the result is in seconds. With 31 frames from 0 to 1000 ms
    // the mean is 1000 / 30 / 1000, rounded to 0.0333. At least two frames are needed, because the
    // divisor is the number of gaps between them.
    const long double mittel =
        static_cast<long double>(achse.Bildzeit(achse.Anzahl() - 1) - achse.Bildzeit(0)) /
        (achse.Anzahl() - 1) / 1000.0L;
    const QString text = KuerzesteDezimalform(double(std::round(mittel * 10000.0L) / 10000.0L));
    // The rounded mean has to lead back to the same step. For a step of 33, 0.0333 reads as 33 and
    // is kept; a mean of 0.0417 would read as 42, so 0.033 is written instead.
    return SchrittweiteAusText(text) == schritt ? text : KuerzesteDezimalform(schritt / 1000.0);
}

} // namespace

void AnsichtVideodaten::WiedergabeVerbinden() {
    const VideoHintergrund& flaeche = *PanelVideoBackground;
    connect(flaeche.SpeedButtonPlay, &QToolButton::clicked, this,
            &AnsichtVideodaten::ImageButtonPlayClick);
    connect(flaeche.SpeedButtonPlaying, &QToolButton::clicked, this,
            &AnsichtVideodaten::ImageButtonPlayingClick);
    connect(flaeche.SpeedButtonPos1, &QToolButton::clicked, this,
            &AnsichtVideodaten::ImageButtonPos1Click);
    connect(flaeche.SpeedButtonRew, &QToolButton::clicked, this,
            &AnsichtVideodaten::ImageButtonRewClick);
    connect(flaeche.SpeedButtonFwd, &QToolButton::clicked, this,
            &AnsichtVideodaten::ImageButtonFwdClick);
    connect(flaeche.SpeedButtonEnd, &QToolButton::clicked, this,
            &AnsichtVideodaten::ImageButtonEndClick);
    const Zeitleiste& leiste = *PanelZeitleiste;
    leiste.TrackBarVideoTime->setPageStep(10);
    connect(leiste.TrackBarVideoTime, &QSlider::valueChanged, this,
            &AnsichtVideodaten::TrackBarVideoTimeChange);
    connect(leiste.EditSchrittweite, &QLineEdit::textChanged, this,
            &AnsichtVideodaten::EditSchrittweiteChange);
    new FloatTastenfilter(leiste.EditSchrittweite, [this] { EditSchrittweiteEnter(); });
    connect(leiste.ButtonEinBild, &QToolButton::clicked, this,
            &AnsichtVideodaten::ButtonEinBildClick);
    connect(TimerVideoKontrollen, &QTimer::timeout, this,
            &AnsichtVideodaten::TimerVideoKontrollenTimer);
}

void AnsichtVideodaten::ImageButtonPlayClick() {
    if (!video_.VideoAktiv())
        return;
    Absichern(this, [this] { video_.VideoAbspielen(); });
    // The timer only keeps the picture up to date while the video runs; it does not write the
    // video time to the project.
    TimerVideoKontrollen->start();
    PanelVideoBackground->SpeedButtonPlay->hide();
    PanelVideoBackground->SpeedButtonPlaying->show();
    PanelZeitleiste->TrackBarVideoTime->setFocus();
}

void AnsichtVideodaten::ImageButtonPlayingClick() {
    if (!video_.VideoAktiv())
        return;
    Absichern(this, [this] { video_.VideoPausieren(); });
    TimerVideoKontrollen->stop();
    // During playback the project's video time stands still. Going to the position where the video
    // paused makes slider, project and picture agree again.
    GeheZu(video_.VideoPositionLesen());
    WiedergabeknoepfeZuruecksetzen();
}

void AnsichtVideodaten::WiedergabeknoepfeZuruecksetzen() {
    PanelVideoBackground->SpeedButtonPlaying->hide();
    // The play button follows the start button, which tells whether the controls are meant to be
    // shown. isHidden is asked rather than isVisible, because the latter is also false when only a
    // parent is hidden.
    PanelVideoBackground->SpeedButtonPlay->setVisible(
        !PanelVideoBackground->SpeedButtonPos1->isHidden());
}

void AnsichtVideodaten::ImageButtonPos1Click() {
    if (video_.VideoAktiv())
        GeheZu(0);
}

// Die Schritte folgen derselben Regel wie der automatische Fortschritt (Schrittziel): jeder
// Schritt zeigt ein anderes Bild, auch einer, der kürzer ist als ein Bild.
void AnsichtVideodaten::ImageButtonRewClick() {
    if (video_.VideoAktiv())
        GeheZu(std::max(0, Schrittziel(video_.Zeiten(), projekt_.Einstellungen.Videozeit,
                                       -projekt_.Einstellungen.Schrittweite, GezeigteBildzeit())));
}

void AnsichtVideodaten::ImageButtonFwdClick() {
    if (video_.VideoAktiv())
        GeheZu(std::min(projekt_.Video.VideoDauer,
                        Schrittziel(video_.Zeiten(), projekt_.Einstellungen.Videozeit,
                                    projekt_.Einstellungen.Schrittweite, GezeigteBildzeit())));
}

// A negative frame time means there is no displayed frame to go by; the project's video time then
// serves as the starting point for the step.
int32_t AnsichtVideodaten::GezeigteBildzeit() const {
    const int32_t bildzeit = video_.AngezeigteBildzeit();
    return bildzeit >= 0 ? bildzeit : projekt_.Einstellungen.Videozeit;
}

void AnsichtVideodaten::ImageButtonEndClick() {
    if (video_.VideoAktiv())
        GeheZu(projekt_.Video.VideoDauer);
}

// Der Regler zeigt die Zeit; seine Änderungsbehandlung übergibt sie der Steuerung und zeigt das
// Bild dazu.
void AnsichtVideodaten::GeheZu(int32_t t) {
    // A slider emits valueChanged only when its value really changes. If it already stands at t,
    // for instance at 400 when asked for 400, the handler is called directly so that the video is
    // still positioned and the picture refreshed.
    QSlider& regler = *PanelZeitleiste->TrackBarVideoTime;
    if (regler.value() != t)
        regler.setValue(t);
    else
        TrackBarVideoTimeChange();
}

// Die Videozeit gehört der Steuerung; der Regler ist nur ihre Anzeige und ihr Griff. Das Bild
// zu einer neuen Zeit entsteht am Ende ihrer Meldung.
void AnsichtVideodaten::TrackBarVideoTimeChange() {
    const int32_t t = PanelZeitleiste->TrackBarVideoTime->value();
    // The video is positioned before the time is passed on, because the refresh that follows
    // fetches its picture from there. If the project already has this time, there is no change to
    // report, so the refresh is called directly.
    video_.VideoPositionSetzen(t);
    if (projekt_.Einstellungen.Videozeit != t)
        steuerung_.VideozeitSetzen(t);
    else
        UpdateVideoKontrollen();
}

void AnsichtVideodaten::TimerVideoKontrollenTimer() {
    // Playback can also end without the pause button; the next tick notices this and stops the
    // timer.
    if (!video_.VideoSpielt()) {
        TimerVideoKontrollen->stop();
        return;
    }
    // Ticks that fall between two frames cost no redraw: the number is compared with the one
    // UpdateVideoKontrollen noted last.
    if (video_.AngezeigteBildnummer() != gezeigteBildnummer_)
        UpdateVideoKontrollen();
}

void AnsichtVideodaten::EditSchrittweiteChange() {
    const QString text = PanelZeitleiste->EditSchrittweite->text().trimmed();
    // A field emptied while typing is an intermediate state, so it neither changes the step nor
    // raises a message. Confirming in EditSchrittweiteEnter makes no such exception.
    if (text.isEmpty())
        return;
    Absichern(this, [&] { SchrittweiteUebernehmen(steuerung_, text); });
}

void AnsichtVideodaten::EditSchrittweiteEnter() {
    QLineEdit& feld = *PanelZeitleiste->EditSchrittweite;
    feld.selectAll();
    Absichern(this, [&] { SchrittweiteUebernehmen(steuerung_, feld.text()); });
}

void AnsichtVideodaten::ButtonEinBildClick() {
    const Zeitachse& achse = video_.Zeiten();
    const int32_t schritt = EinBildSchritt(achse);
    // Setting the text emits textChanged, and EditSchrittweiteChange then stores the step.
    // Blocking signals here would change the field but not the project. A step of 0 or less leaves
    // the field alone.
    if (schritt > 0)
        PanelZeitleiste->EditSchrittweite->setText(EinBildText(achse, schritt));
}

// Das Feld wird nur neu geschrieben, wenn es nicht schon die Schrittweite zeigt: so bleibt,
// was gerade getippt wird ("0,"), im Feld stehen.
void AnsichtVideodaten::SchrittweiteAnzeigen() {
    QLineEdit& feld = *PanelZeitleiste->EditSchrittweite;
    const int32_t schrittweite = projekt_.Einstellungen.Schrittweite;
    // Compared by value, not by spelling: with a step of 40, "0,040" stays as typed while "0,05"
    // is replaced. Text that cannot be read counts as different and is overwritten as well.
    try {
        if (SchrittweiteAusText(feld.text()) == schrittweite)
            return;
    } catch (const Fehler&) {
    }
    feld.setText(KuerzesteDezimalform(schrittweite / 1000.0));
}

// Ohne Meldung: die Videozeit 0 hat die Sitzung schon gesetzt, das Bild zeigt NachVideo.
void AnsichtVideodaten::ZeitreglerEinrichten(int32_t dauer, int32_t zeilenschritt) {
    QSlider& regler = *PanelZeitleiste->TrackBarVideoTime;
    // Range and value can both emit valueChanged, which would run TrackBarVideoTimeChange in the
    // middle of the setup.
    const QSignalBlocker still(regler);
    regler.setRange(0, dauer);
    regler.setValue(0);
    regler.setSingleStep(zeilenschritt);
    regler.setTickInterval(dauer / 8);
}

void AnsichtVideodaten::Zeitbeschriftungen() {
    const auto& e = projekt_.Einstellungen;
    // Labels count from t0, not from the start of the video. With t0 at 500, a time of 2000 ms
    // reads 1.5 and the left end reads -0.5.
    const auto sekunden = [&](int32_t ms) {
        return KurzesFormat((ms - static_cast<long double>(e.t0)) / 1000);
    };
    const Zeitleiste& leiste = *PanelZeitleiste;
    leiste.LabelMinVideoTime->setText(sekunden(0) + QStringLiteral(" s "));
    leiste.LabelCurrentVideoTime->setText(sekunden(e.Videozeit) + QStringLiteral(" s"));
    leiste.LabelMaxVideoTime->setText(u' ' + sekunden(projekt_.Video.VideoDauer) +
                                      QStringLiteral(" s"));
}

void AnsichtVideodaten::UpdateVideoKontrollen() {
    bildVeraltet_ = false;
    // Noted even while the view is hidden; the timer compares against it to decide whether a
    // redraw is due.
    gezeigteBildnummer_ = video_.AngezeigteBildnummer();
    if (isVisible()) {
        Zeitbeschriftungen();
        PanelVideoBackground->CheckBoxAutomatischerFortschritt->setChecked(
            projekt_.Einstellungen.AutomatischerFortschritt);
        // Gelingt das Holen nicht, bleibt das vorige Einzelbild stehen.
        video_.VideoBildHolen(einzelbild_);
    }
    VerfolgungFreigeben();
    BildZusammensetzen();
}

// Later drawing lies on top: first the composed frame, then the mouse feedback, the corners while
// the perspective is being set, and last the tracking marks. An empty picture area or a hidden
// view skips all of this, but the magnifier is updated in either case.
void AnsichtVideodaten::BildZusammensetzen() {
    VideoBild& bild = *PanelVideoBackground->ImageVideoScreen;
    if (isVisible() && !bild.size().isEmpty()) {
        Videobildkomposition(bild.Bild(), einzelbild_, projekt_);
        if (!bild.Bild().isNull())
            ZeichneMausRueckmeldung(bild.Bild(), projekt_, letzteMausX_, letzteMausY_);
        if (projekt_.Modus == Klickmodus::PerspektiveSetzen)
            ZeichneEckenRueckmeldung(bild.Bild(), ecken_, letzteMausX_, letzteMausY_);
        VerfolgungAnzeigen();
        bild.update();
    }
    LupeAktualisieren();
}

void AnsichtVideodaten::VideoBildEinpassen() {
    if (!video_.VideoAktiv())
        return;
    const QSize groesse = video_.VideoGroesseLesen();
    const VideoHintergrund& flaeche = *PanelVideoBackground;
    // The namespace is required, since this member hides the free function of the same name. That
    // function only supplies the corner; the picture keeps the video's own size.
    const QPoint ecke =
        kinovark::VideoBildEinpassen(flaeche.width(), flaeche.contentsRect().height(), groesse);
    flaeche.ImageVideoScreen->setGeometry(QRect(ecke, groesse));
}

void AnsichtVideodaten::NachVideo() {
    TimerVideoKontrollen->stop();
    // An empty video size stands for no video. Otherwise the picture area needs its geometry
    // before the refresh below, because BildZusammensetzen draws nothing into an area of size
    // zero.
    if (video_.VideoGroesseLesen().isEmpty()) {
        BildLeeren();
        WertetabelleVorbereiten();
    } else {
        ZeitreglerEinrichten(projekt_.Video.VideoDauer, projekt_.Einstellungen.Schrittweite);
        WiedergabeknoepfeZuruecksetzen();
        VideoBildEinpassen();
    }
    UpdateVideoKontrollen();
}

// Verborgen setzt die Ansicht ihr Bild nicht zusammen; gezeigt holt sie es nach.
void AnsichtVideodaten::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    UpdateVideoKontrollen();
}

void AnsichtVideodaten::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    VideoBildEinpassen();
}

void AnsichtVideodaten::BildLeeren() {
    PanelVideoBackground->ImageVideoScreen->setGeometry(0, 0, 0, 0);
    // Fetching a frame keeps the previous one on failure, so a frame of the closed video has to be
    // dropped explicitly.
    einzelbild_ = QImage();
}

} // namespace kinovark
