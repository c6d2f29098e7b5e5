// Die Projektbefehle des Hauptfensters: neues Projekt, Video laden, Projekt öffnen und
// speichern, und wie das Fenster nach dem Lesen eines Projekts nachgezogen wird.
#include "capture/Erfassung.h"
#include "common/Fehleranzeige.h"
#include "common/Rueckfragen.h"
#include "model/Projektdatei.h"
#include "shell/Hauptfenster.h"
#include "shell/Indizierdialog.h"
#include "shell/Videosuche.h"
#include "video/ActiveMovieFensterSchliessen.h"

#include <QToolButton>

namespace kinovark {

namespace {
const QString Projektfilter = QStringLiteral("Kinovark Projektdatei (*.Kinovark)");
const QString Projektendung = QStringLiteral("Kinovark");
// Qt liest die Muster aus der Klammer und trennt sie an Leerzeichen, daher ohne Semikolon.
const QString Videofilter =
    QStringLiteral("alle Videodateien (*.mpeg *.mpg *.m1v *.avi *.wmv *.mp4 *.mov *.mkv);;"
                   "alle Dateien (*)");

// Setzt Ladevorgang für die Dauer eines Schritts und stellt danach den vorigen Wert wieder
// her, auch wenn der Schritt mit einem Fehler endet.
class Ladevorgang {
public:
    explicit Ladevorgang(Projektdaten& projekt) : projekt_(projekt), vorher_(projekt.Ladevorgang) {
        projekt_.Ladevorgang = true;
    }
    ~Ladevorgang() { projekt_.Ladevorgang = vorher_; }
    Ladevorgang(const Ladevorgang&) = delete;
    Ladevorgang& operator=(const Ladevorgang&) = delete;

private:
    Projektdaten& projekt_;
    bool vorher_;
};

QString Fenstertitel(const QString& projektdatei) {
    return QStringLiteral("Kinovark - [") + projektdatei + QLatin1Char(']');
}

void VideoOeffnen(Hauptfenster& fenster, const QString& pfad) {
    const Indizierdialog fortschritt(fenster.Video(), &fenster);
    fenster.Video().VideoOeffnen(pfad);
}

// Kurz abspielen und gleich anhalten, damit das erste Bild decodiert ist.
void ErstesBildZeigen(Hauptfenster& fenster) {
    fenster.Video().VideoAbspielen();
    fenster.Video().VideoPausieren();
    fenster.PanelMainVideodaten->WiedergabeknoepfeZuruecksetzen();
    fenster.VideoBildEinpassen();
}

// Was nach dem Öffnen eines neuen Videos geschieht; bricht beim ersten Fehler ab, und was bis
// dahin getan ist, bleibt.
void VideoEinrichten(Hauptfenster& fenster, const QString& pfad) {
    VideoOeffnen(fenster, pfad);
    Projektdaten& projekt = fenster.Projekt();
    AnsichtVideodaten& ansicht = *fenster.PanelMainVideodaten;
    ResetProjektdaten(projekt);
    ansicht.FuelleWertetabelle();

    projekt.Video.VideoDatei = pfad;
    projekt.Einstellungen.Videozeit = 0;
    projekt.Einstellungen.Bildnummer = 0;
    projekt.Video.VideoDauer = fenster.Video().VideoDauerLesen();
    ansicht.ZeitreglerEinrichten(projekt.Video.VideoDauer, projekt.Einstellungen.Schrittweite);
    fenster.UpdateVideoKontrollen();
    ErstesBildZeigen(fenster);
    fenster.UpdateVideoKontrollen();

    fenster.MenueintraegeEinschalten();
    ansicht.GefuehrteKalibrierungBeginnen();
}

void VideoLaden(Hauptfenster& fenster, const QString& pfad) {
    Videoquelle& video = fenster.Video();
    video.VideoDeaktivieren();
    video.VideoAktivieren();
    video.VideoStoppen();
    video.VideoLeeren();
    try {
        VideoEinrichten(fenster, pfad);
    } catch (const std::exception&) {
        Rueckfragen::aktuell().Meldung(
            &fenster, QStringLiteral("Die ausgewählte Datei kann nicht wiedergegeben werden."),
            Meldungsart::Fehler);
        video.VideoLeeren();
    }
}

// Das Video des gerade gelesenen Projekts: am gespeicherten Pfad, sonst neben der Projektdatei
// (dann gilt fortan dieser Pfad).
bool VideoSuchen(Hauptfenster& fenster, const QString& projektpfad) {
    const auto geoeffnet = [&fenster](const QString& pfad) {
        try {
            VideoOeffnen(fenster, pfad);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    fenster.Video().VideoLeeren();
    QString& videodatei = fenster.Projekt().Video.VideoDatei;
    if (geoeffnet(videodatei))
        return true;
    const QString daneben = PfadNebenProjektdatei(projektpfad, videodatei);
    if (!geoeffnet(daneben))
        return false;
    videodatei = daneben;
    return true;
}

void GeladenesVideoZeigen(Hauptfenster& fenster) {
    Projektdaten& projekt = fenster.Projekt();
    AnsichtVideodaten& ansicht = *fenster.PanelMainVideodaten;
    ansicht.ZeitreglerEinrichten(projekt.Video.VideoDauer, projekt.Einstellungen.Schrittweite);
    ansicht.SchrittweiteAnzeigen();
    fenster.UpdateVideoKontrollen();
    ErstesBildZeigen(fenster);
    fenster.MenueintraegeEinschalten();
    fenster.UpdateVideoKontrollen();
    fenster.UpdateSchaltflaechen();
    ProjektGeladen(projekt);
}

void ProjektLesen(Hauptfenster& fenster, const QString& pfad) {
    const Ladevorgang laden(fenster.Projekt());
    ProjektdateiLesen(fenster.Projekt(), pfad);
    fenster.UpdateControlsAfterLoad(pfad);
}

// Der Videopfad geht so in die Datei, dass er wiedergefunden wird (siehe
// SpeicherbarerVideopfad); im laufenden Projekt bleibt er, wie er ist.
void ProjektSchreiben(Hauptfenster& fenster, const QString& pfad) {
    Projektdaten& projekt = fenster.Projekt();
    Projektdaten abbild = projekt;
    abbild.Video.VideoDatei = SpeicherbarerVideopfad(projekt.Video.VideoDatei);
    ProjektdateiSchreiben(abbild, pfad);
    projekt.Projektdatei = pfad;
    fenster.setWindowTitle(Fenstertitel(pfad));
}
} // namespace

void Hauptfenster::NeuClick() {
    Absichern(this, [this] { CreateNewProject(); });
}

bool Hauptfenster::CreateNewProject() {
    if (!projekt_.Messpunkte.empty()) {
        const Antwort antwort = Rueckfragen::aktuell().JaNeinAbbrechen(
            this, QStringLiteral("Soll das Projekt zuerst gespeichert werden?"));
        // Wird das Speichern abgebrochen oder misslingt es, bleibt das Projekt, wie es ist.
        if (antwort == Antwort::Abbrechen || (antwort == Antwort::Ja && !SpeichernClick()))
            return true;
    }
    video_.VideoDeaktivieren();
    video_.VideoAktivieren();
    video_.VideoLeeren();
    ResetProjektdaten(projekt_);

    setWindowTitle(QStringLiteral("Kinovark - []"));
    AnsichtVideodaten& ansicht = *PanelMainVideodaten;
    ansicht.SchrittweiteAnzeigen();
    ansicht.WertetabelleVorbereiten();
    ansicht.BildLeeren();

    MenueintraegeAusschalten();
    // Die vergrößerte Ansicht verbirgt die Kopfleiste; das neue Projekt beginnt mit ihr.
    PanelWindows->show();
    SpeedButtonVideodatenClick();
    PopupMenuProgramm->VideoLaden->setEnabled(true);
    UpdateVideoKontrollen();

    const Ladevorgang laden(projekt_);
    UpdateSchaltflaechen();
    return false;
}

void Hauptfenster::SpeedButtonVideoLadenClick() {
    Absichern(this, [this] {
        const auto pfad = Rueckfragen::aktuell().DateiZumOeffnen(this, Videofilter);
        if (pfad && !CreateNewProject())
            VideoLaden(*this, *pfad);
    });
    // Auch nach einem abgebrochenen Dialog: fremde Wiedergabefenster verschwinden.
    ActiveMovieFensterSchliessen();
}

void Hauptfenster::OeffnenClick() {
    Absichern(this, [this] {
        const auto pfad = Rueckfragen::aktuell().DateiZumOeffnen(this, Projektfilter);
        if (!pfad || CreateNewProject())
            return;
        ProjektLesen(*this, *pfad);
        projekt_.Dateiversion = 120;
    });
}

void Hauptfenster::LoadProject(const QString& pfad) {
    Absichern(this, [this, &pfad] { ProjektLesen(*this, pfad); });
    ActiveMovieFensterSchliessen();
}

void Hauptfenster::UpdateControlsAfterLoad(const QString& pfad) {
    video_.VideoAktivieren();
    video_.VideoDeaktivieren();
    video_.VideoAktivieren();
    video_.VideoStoppen();
    video_.VideoLeeren();
    if (VideoSuchen(*this, pfad)) {
        GeladenesVideoZeigen(*this);
        setWindowTitle(Fenstertitel(pfad));
        projekt_.Projektdatei = pfad;
    } else {
        Rueckfragen::aktuell().Meldung(
            this,
            QStringLiteral("Die zum Projekt gehörende Videodatei konnte nicht gefunden werden."),
            Meldungsart::Warnung);
        projekt_.Messpunkte.clear();
        CreateNewProject();
    }
    PanelMainVideodaten->FuelleWertetabelle();
    FuelleAusfuehrlicheTabelle();
    UpdateDiagramm(true);
    if (!PanelMainZoomedDiagramm->isHidden())
        SpeedButtonZoomDiagrammClick();
    if (PanelWindows->SpeedButtonTabelle->isChecked())
        SpeedButtonTabelleClick();
}

bool Hauptfenster::SpeichernClick() {
    if (projekt_.Projektdatei.isEmpty())
        return SpeichernUnterClick();
    return Absichern(this, [this] { ProjektSchreiben(*this, projekt_.Projektdatei); });
}

bool Hauptfenster::SpeichernUnterClick() {
    bool geschrieben = false;
    Absichern(this, [this, &geschrieben] {
        const auto pfad =
            Rueckfragen::aktuell().DateiZumSpeichern(this, Projektfilter, Projektendung);
        if (!pfad)
            return;
        ProjektSchreiben(*this, *pfad);
        geschrieben = true;
    });
    return geschrieben;
}

void Hauptfenster::TabelleExportierenClick() {}

void Hauptfenster::Diagrammexportieren1Click() {}

void Hauptfenster::TabelleDruckenClick() {}

void Hauptfenster::UpdateDiagramm(bool) {}

void Hauptfenster::FuelleAusfuehrlicheTabelle() {}

} // namespace kinovark
