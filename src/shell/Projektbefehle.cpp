// Die Projektbefehle des Hauptfensters: neues Projekt, Video laden, Projekt öffnen und
// speichern, wiederhergestellte Punkte, und wie das Fenster nach dem Lesen eines Projekts
// nachgezogen wird.
#include "capture/Erfassung.h"
#include "common/Fehler.h"
#include "common/Fehleranzeige.h"
#include "common/Rueckfragen.h"
#include "model/Projektdatei.h"
#include "shell/DialogAufnahmerate.h"
#include "shell/DialogDiagrammExportieren.h"
#include "shell/DialogTabelleDrucken.h"
#include "shell/DialogTabelleExportieren.h"
#include "shell/Hauptfenster.h"
#include "shell/Indizierdialog.h"
#include "model/Videosuche.h"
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
const QString Wiederherstellungsfrage =
    QStringLiteral("Kinovark wurde nicht ordnungsgemäß beendet. Sollen die nicht gespeicherten "
                   "Messpunkte wiederhergestellt werden?");

// Setzt Ladevorgang für die Dauer eines Schritts und stellt danach den vorigen Wert wieder
// her, auch wenn der Schritt mit einem Fehler endet.
class Ladevorgang {
public:
    explicit Ladevorgang(Projektsteuerung& steuerung)
        : steuerung_(steuerung), vorher_(steuerung.Daten().Ladevorgang) {
        steuerung_.LadevorgangSetzen(true);
    }
    ~Ladevorgang() { steuerung_.LadevorgangSetzen(vorher_); }
    Ladevorgang(const Ladevorgang&) = delete;
    Ladevorgang& operator=(const Ladevorgang&) = delete;

private:
    Projektsteuerung& steuerung_;
    bool vorher_;
};
} // namespace

// Die Schritte der Befehle, die Video, Ansicht und Steuerung des Fensters brauchen.
struct Projektbefehle {
    static void VideoOeffnen(Hauptfenster& fenster, const QString& pfad) {
        const Indizierdialog fortschritt(fenster.video_, &fenster);
        fenster.video_.VideoOeffnen(pfad);
    }

    // Kurz abspielen und gleich anhalten, damit das erste Bild decodiert ist.
    static void ErstesBildZeigen(Hauptfenster& fenster) {
        fenster.video_.VideoAbspielen();
        fenster.video_.VideoPausieren();
        fenster.PanelMainVideodaten->WiedergabeknoepfeZuruecksetzen();
        fenster.PanelMainVideodaten->VideoBildEinpassen();
    }

    // Was nach dem Öffnen eines neuen Videos geschieht; bricht beim ersten Fehler ab, und was
    // bis dahin getan ist, bleibt.
    static void VideoEinrichten(Hauptfenster& fenster, const QString& pfad) {
        VideoOeffnen(fenster, pfad);
        Projektsteuerung& steuerung = fenster.steuerung_;
        AnsichtVideodaten& ansicht = *fenster.PanelMainVideodaten;
        steuerung.Zuruecksetzen();
        steuerung.VideoSetzen(pfad, fenster.video_.VideoDauerLesen());
        steuerung.VideozeitSetzen(0);
        const Projektdaten& projekt = steuerung.Daten();
        ansicht.ZeitreglerEinrichten(projekt.Video.VideoDauer, projekt.Einstellungen.Schrittweite);
        ansicht.UpdateVideoKontrollen();
        ErstesBildZeigen(fenster);
        ansicht.UpdateVideoKontrollen();

        fenster.MenueintraegeEinschalten();
        ansicht.GefuehrteKalibrierungBeginnen();
    }

    static void VideoLaden(Hauptfenster& fenster, const QString& pfad) {
        Videoquelle& video = fenster.video_;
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

    // Das Video des gerade gelesenen Projekts: am gespeicherten Pfad, sonst neben der
    // Projektdatei (dann gilt fortan dieser Pfad).
    static bool VideoSuchen(Hauptfenster& fenster, const QString& projektpfad) {
        const auto geoeffnet = [&fenster](const QString& pfad) {
            try {
                VideoOeffnen(fenster, pfad);
                return true;
            } catch (const std::exception&) {
                return false;
            }
        };
        fenster.video_.VideoLeeren();
        const TVideoDaten& video = fenster.steuerung_.Daten().Video;
        if (geoeffnet(video.VideoDatei))
            return true;
        const QString daneben = PfadNebenProjektdatei(projektpfad, video.VideoDatei);
        if (!geoeffnet(daneben))
            return false;
        fenster.steuerung_.VideoSetzen(daneben, video.VideoDauer);
        return true;
    }

    static void GeladenesVideoZeigen(Hauptfenster& fenster) {
        const Projektdaten& projekt = fenster.steuerung_.Daten();
        AnsichtVideodaten& ansicht = *fenster.PanelMainVideodaten;
        ansicht.ZeitreglerEinrichten(projekt.Video.VideoDauer, projekt.Einstellungen.Schrittweite);
        ansicht.UpdateVideoKontrollen();
        ErstesBildZeigen(fenster);
        fenster.MenueintraegeEinschalten();
        ansicht.UpdateVideoKontrollen();
        fenster.UpdateSchaltflaechen();
        ProjektGeladen(fenster.steuerung_);
    }

    // Liest die Datei in eine Kopie; erst ein gelungenes Lesen ersetzt das Projekt. "Projekt
    // öffnen" setzt die Dateiversion auf die eigene.
    static void ProjektLesen(Hauptfenster& fenster, const QString& pfad, bool eigeneVersion) {
        const Ladevorgang laden(fenster.steuerung_);
        Projektdaten gelesen = fenster.steuerung_.Daten();
        ProjektdateiLesen(gelesen, pfad);
        if (eigeneVersion)
            gelesen.Dateiversion = 120;
        fenster.steuerung_.Ersetzen(std::move(gelesen));
        fenster.UpdateControlsAfterLoad(pfad);
    }

    // Der Videopfad geht so in die Datei, dass er wiedergefunden wird (siehe
    // SpeicherbarerVideopfad); im laufenden Projekt bleibt er, wie er ist.
    static void ProjektSchreiben(Hauptfenster& fenster, const QString& pfad) {
        Projektdaten abbild = fenster.steuerung_.Daten();
        abbild.Video.VideoDatei = SpeicherbarerVideopfad(abbild.Video.VideoDatei);
        ProjektdateiSchreiben(abbild, pfad);
        fenster.steuerung_.Gespeichert(pfad);
        fenster.TitelSetzen();
    }

    // Die wiederhergestellten Punkte kommen als ungespeichertes Projekt unter dem Namen, den es
    // vor dem Absturz hatte; das Video wird auch neben dieser Projektdatei gesucht.
    static void WiederhergestelltesProjektZeigen(Hauptfenster& fenster, Projektdaten projekt) {
        const Ladevorgang laden(fenster.steuerung_);
        const QString ort = projekt.Projektdatei.isEmpty() ? fenster.wiederherstellung_.Pfad()
                                                           : projekt.Projektdatei;
        fenster.steuerung_.Ersetzen(std::move(projekt), true);
        Videoquelle& video = fenster.video_;
        video.VideoAktivieren();
        video.VideoStoppen();
        video.VideoLeeren();
        if (VideoSuchen(fenster, ort)) {
            GeladenesVideoZeigen(fenster);
        } else {
            // Ohne Video lässt sich nicht weitermessen, aber die Punkte lassen sich speichern.
            Rueckfragen::aktuell().Meldung(
                &fenster,
                QStringLiteral(
                    "Die zum Projekt gehörende Videodatei konnte nicht gefunden werden."),
                Meldungsart::Warnung);
            fenster.PopupMenuProgramm->ProjektSpeichern->setEnabled(true);
            fenster.PopupMenuProgramm->ProjektSpeichernUnter->setEnabled(true);
        }
        fenster.TitelSetzen();
        // Das Ersetzen hat die alte Kopie entfernt; die Punkte sind bis zum Speichern nur hier.
        fenster.wiederherstellung_.JetztSchreiben();
    }
};

void Hauptfenster::NeuClick() {
    Absichern(this, [this] { CreateNewProject(); });
}

bool Hauptfenster::CreateNewProject() {
    if (!steuerung_.Daten().Messpunkte.empty()) {
        const Antwort antwort = Rueckfragen::aktuell().JaNeinAbbrechen(
            this, QStringLiteral("Soll das Projekt zuerst gespeichert werden?"));
        // Wird das Speichern abgebrochen oder misslingt es, bleibt das Projekt, wie es ist.
        if (antwort == Antwort::Abbrechen || (antwort == Antwort::Ja && !SpeichernClick()))
            return true;
    }
    video_.VideoDeaktivieren();
    video_.VideoAktivieren();
    video_.VideoLeeren();
    steuerung_.Zuruecksetzen();

    TitelSetzen();
    AnsichtVideodaten& ansicht = *PanelMainVideodaten;
    ansicht.WertetabelleVorbereiten();
    ansicht.BildLeeren();

    MenueintraegeAusschalten();
    // Die vergrößerte Ansicht verbirgt die Kopfleiste; das neue Projekt beginnt mit ihr.
    PanelWindows->show();
    SpeedButtonVideodatenClick();
    PopupMenuProgramm->VideoLaden->setEnabled(true);
    ansicht.UpdateVideoKontrollen();

    const Ladevorgang laden(steuerung_);
    UpdateSchaltflaechen();
    return false;
}

void Hauptfenster::SpeedButtonVideoLadenClick() {
    if (speicherVorbereiten_)
        Videoquelle::SpeicherVorbereiten();
    Absichern(this, [this] {
        const auto pfad = Rueckfragen::aktuell().DateiZumOeffnen(this, Videofilter);
        if (pfad && !CreateNewProject())
            Projektbefehle::VideoLaden(*this, *pfad);
    });
    // Auch nach einem abgebrochenen Dialog: fremde Wiedergabefenster verschwinden.
    ActiveMovieFensterSchliessen();
}

void Hauptfenster::AufnahmerateClick() {
    Absichern(this, [this] {
        auto* dialog = findChild<TDialogAufnahmerate*>(QString(), Qt::FindDirectChildrenOnly);
        if (!dialog)
            dialog = new TDialogAufnahmerate(steuerung_, video_, this);
        dialog->Zeigen();
    });
}

void Hauptfenster::OeffnenClick() {
    if (speicherVorbereiten_)
        Videoquelle::SpeicherVorbereiten();
    Absichern(this, [this] {
        const auto pfad = Rueckfragen::aktuell().DateiZumOeffnen(this, Projektfilter);
        if (!pfad || CreateNewProject())
            return;
        Projektbefehle::ProjektLesen(*this, *pfad, true);
    });
}

void Hauptfenster::LoadProject(const QString& pfad) {
    Absichern(this, [this, &pfad] { Projektbefehle::ProjektLesen(*this, pfad, false); });
    ActiveMovieFensterSchliessen();
}

void Hauptfenster::UpdateControlsAfterLoad(const QString& pfad) {
    video_.VideoAktivieren();
    video_.VideoDeaktivieren();
    video_.VideoAktivieren();
    video_.VideoStoppen();
    video_.VideoLeeren();
    if (Projektbefehle::VideoSuchen(*this, pfad)) {
        Projektbefehle::GeladenesVideoZeigen(*this);
        steuerung_.Gespeichert(pfad);
        TitelSetzen();
    } else {
        Rueckfragen::aktuell().Meldung(
            this,
            QStringLiteral("Die zum Projekt gehörende Videodatei konnte nicht gefunden werden."),
            Meldungsart::Warnung);
        // Ohne Video gibt es nichts zu messen; das neue Projekt fragt nicht nach dem Speichern.
        steuerung_.Zuruecksetzen();
        CreateNewProject();
    }
    FuelleAusfuehrlicheTabelle();
    UpdateDiagramm(true);
    if (!PanelMainZoomedDiagramm->isHidden())
        SpeedButtonZoomDiagrammClick();
    if (PanelWindows->SpeedButtonTabelle->isChecked())
        SpeedButtonTabelleClick();
}

// Beim Start: eine lesbare Kopie wird angeboten, eine beschädigte gemeldet und beiseitegelegt.
void Hauptfenster::WiederherstellungAnbieten() {
    if (!wiederherstellung_.Vorhanden())
        return;
    Projektdaten projekt;
    try {
        projekt = wiederherstellung_.Lesen();
    } catch (const Fehler& fehler) {
        Rueckfragen::aktuell().Meldung(
            this,
            QStringLiteral("Die Wiederherstellungskopie ist beschädigt und wurde beiseitegelegt "
                           "(%1).")
                .arg(fehler.text()),
            Meldungsart::Warnung);
        wiederherstellung_.BeiseiteLegen();
        return;
    }
    if (Rueckfragen::aktuell().JaNein(this, Wiederherstellungsfrage) != Antwort::Ja) {
        wiederherstellung_.Entfernen();
        return;
    }
    Absichern(this, [&] { Projektbefehle::WiederhergestelltesProjektZeigen(*this, projekt); });
}

bool Hauptfenster::SpeichernClick() {
    const QString datei = steuerung_.Daten().Projektdatei;
    if (datei.isEmpty())
        return SpeichernUnterClick();
    return Absichern(this, [this, &datei] { Projektbefehle::ProjektSchreiben(*this, datei); });
}

bool Hauptfenster::SpeichernUnterClick() {
    bool geschrieben = false;
    Absichern(this, [this, &geschrieben] {
        const auto pfad =
            Rueckfragen::aktuell().DateiZumSpeichern(this, Projektfilter, Projektendung);
        if (!pfad)
            return;
        Projektbefehle::ProjektSchreiben(*this, *pfad);
        geschrieben = true;
    });
    return geschrieben;
}

namespace {
// Die Ausgabedialoge entstehen beim ersten Gebrauch und leben dann mit dem Fenster: so bleiben
// Druckereinstellungen und Diagrammgröße von einem Aufruf zum nächsten.
template <class D> D& Ausgabedialog(Hauptfenster& fenster, const char* name) {
    if (auto* dialog = fenster.findChild<D*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        return *dialog;
    auto* dialog = new D(fenster.Steuerung(), &fenster);
    dialog->setObjectName(QLatin1String(name));
    return *dialog;
}
} // namespace

void Hauptfenster::TabelleExportierenClick() {
    Absichern(this, [this] {
        Ausgabedialog<TDialogTabelleExportieren>(*this, "DialogTabelleExportieren").Zeigen();
    });
}

void Hauptfenster::Diagrammexportieren1Click() {
    Absichern(this, [this] {
        Ausgabedialog<TDialogDiagrammExportieren>(*this, "DialogDiagrammExportieren").Zeigen();
    });
}

void Hauptfenster::TabelleDruckenClick() {
    Absichern(this, [this] {
        Ausgabedialog<TDialogTabelleDrucken>(*this, "DialogTabelleDrucken").Zeigen();
    });
}

// Die Ansichten zeichnen sich selbst; hier nur der Anstoß für die sichtbare.
void Hauptfenster::UpdateDiagramm(bool tabelleNeuZeichnen) {
    PanelMainAusfuehrlicheWertetabelle->UpdateDiagramm(tabelleNeuZeichnen);
    PanelMainZoomedDiagramm->UpdateDiagramm();
}

void Hauptfenster::FuelleAusfuehrlicheTabelle() {
    PanelMainAusfuehrlicheWertetabelle->FuelleAusfuehrlicheTabelle();
}

} // namespace kinovark
