// Die Projektbefehle des Hauptfensters: Dialog, Vorgang der Sitzung, Meldung. Dazu, was das
// Fenster selbst nach einem neuen oder gelesenen Projekt zeigt.
#include "capture/DialogAufnahmerate.h"
#include "common/Fehleranzeige.h"
#include "common/Rueckfragen.h"
#include "diagrams/DialogDiagrammExportieren.h"
#include "shell/Hauptfenster.h"
#include "tables/DialogEigeneGroessen.h"
#include "tables/DialogTabelleDrucken.h"
#include "tables/DialogTabelleExportieren.h"
#include "video/ActiveMovieFensterSchliessen.h"
#include "video/DialogStroboskop.h"
#include "video/DialogVideoExportieren.h"
#include "video/Indizierdialog.h"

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
const QString VideoFehlt =
    QStringLiteral("Die zum Projekt gehörende Videodatei konnte nicht gefunden werden.");
} // namespace

void Hauptfenster::NeuClick() {
    Absichern(this, [this] { CreateNewProject(); });
}

bool Hauptfenster::CreateNewProject() {
    if (!Projekt().Messpunkte.empty()) {
        const Antwort antwort = Rueckfragen::aktuell().JaNeinAbbrechen(
            this, QStringLiteral("Soll das Projekt zuerst gespeichert werden?"));
        // Wird das Speichern abgebrochen oder misslingt es, bleibt das Projekt, wie es ist.
        if (antwort == Antwort::Abbrechen || (antwort == Antwort::Ja && !SpeichernClick()))
            return true;
    }
    sitzung_.NeuesProjekt();
    NeuesProjektZeigen();
    return false;
}

// Das neue Projekt beginnt in der Videoansicht mit der Kopfleiste (die vergrößerte Ansicht
// verbirgt sie) und mit den Vorgaben in den Achsenwählern und Trendfeldern.
void Hauptfenster::NeuesProjektZeigen() {
    PanelWindows->show();
    SpeedButtonVideodatenClick();
    SchaltflaechenLaden();
}

// Die Wähler übernehmen gespeicherte Werte, ohne sie als Eingabe zurückzuschreiben.
void Hauptfenster::SchaltflaechenLaden() {
    const Ladevorgang laden(sitzung_.Steuerung());
    UpdateSchaltflaechen();
}

void Hauptfenster::SpeedButtonVideoLadenClick() {
    if (speicherVorbereiten_)
        Videoquelle::SpeicherVorbereiten();
    Absichern(this, [this] {
        const auto pfad = Rueckfragen::aktuell().DateiZumOeffnen(this, Videofilter);
        if (!pfad || CreateNewProject())
            return;
        {
            const Indizierdialog fortschritt(sitzung_.Video(), this);
            sitzung_.VideoLaden(*pfad);
        }
        PanelMainVideodaten->GefuehrteKalibrierungBeginnen();
    });
    // Auch nach einem abgebrochenen Dialog: fremde Wiedergabefenster verschwinden.
    ActiveMovieFensterSchliessen();
}

void Hauptfenster::EigeneGroessenClick() {
    Absichern(this, [this] {
        auto* dialog = findChild<TDialogEigeneGroessen*>(QString(), Qt::FindDirectChildrenOnly);
        if (!dialog)
            dialog = new TDialogEigeneGroessen(sitzung_.Steuerung(), this);
        dialog->Zeigen();
    });
}

void Hauptfenster::AufnahmerateClick() {
    Absichern(this, [this] {
        auto* dialog = findChild<TDialogAufnahmerate*>(QString(), Qt::FindDirectChildrenOnly);
        if (!dialog)
            dialog = new TDialogAufnahmerate(sitzung_.Steuerung(), sitzung_.Video(), this);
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
        ProjektLesen(*pfad, true);
    });
}

void Hauptfenster::LoadProject(const QString& pfad) {
    Absichern(this, [this, &pfad] { ProjektLesen(pfad, false); });
    ActiveMovieFensterSchliessen();
}

void Hauptfenster::ProjektLesen(const QString& pfad, bool eigeneVersion) {
    bool gefunden = false;
    {
        const Indizierdialog fortschritt(sitzung_.Video(), this);
        gefunden = sitzung_.ProjektOeffnen(pfad, eigeneVersion);
    }
    UpdateControlsAfterLoad(gefunden);
}

// Was das Fenster nach dem Lesen eines Projekts selbst nachzieht; Bild, Tabellen und Diagramme
// frischen sich aus den Meldungen der Sitzung auf.
void Hauptfenster::UpdateControlsAfterLoad(bool videoGefunden) {
    if (videoGefunden) {
        SchaltflaechenLaden();
    } else {
        Rueckfragen::aktuell().Meldung(this, VideoFehlt, Meldungsart::Warnung);
        NeuesProjektZeigen();
    }
    if (!PanelMainZoomedDiagramm->isHidden())
        SpeedButtonZoomDiagrammClick();
    if (PanelWindows->SpeedButtonTabelle->isChecked())
        SpeedButtonTabelleClick();
}

// Beim Start: eine lesbare Kopie wird angeboten, eine beschädigte gemeldet und beiseitegelegt.
void Hauptfenster::WiederherstellungAnbieten() {
    Wiederherstellungskopie& kopie = sitzung_.Wiederherstellung();
    if (!kopie.Vorhanden())
        return;
    Projektdaten projekt;
    try {
        projekt = kopie.Lesen();
    } catch (const Fehler& fehler) {
        Rueckfragen::aktuell().Meldung(
            this,
            QStringLiteral("Die Wiederherstellungskopie ist beschädigt und wurde beiseitegelegt "
                           "(%1).")
                .arg(fehler.text()),
            Meldungsart::Warnung);
        kopie.BeiseiteLegen();
        return;
    }
    if (Rueckfragen::aktuell().JaNein(this, Wiederherstellungsfrage) != Antwort::Ja) {
        kopie.Entfernen();
        return;
    }
    Absichern(this, [&] {
        bool gefunden = false;
        {
            const Indizierdialog fortschritt(sitzung_.Video(), this);
            gefunden = sitzung_.WiederhergestelltesUebernehmen(std::move(projekt));
        }
        // Ohne Video lässt sich nicht weitermessen, aber die Punkte lassen sich speichern.
        if (!gefunden)
            Rueckfragen::aktuell().Meldung(this, VideoFehlt, Meldungsart::Warnung);
        else
            SchaltflaechenLaden();
    });
}

bool Hauptfenster::SpeichernClick() {
    const QString datei = Projekt().Projektdatei;
    if (datei.isEmpty())
        return SpeichernUnterClick();
    return Absichern(this, [this, &datei] { sitzung_.Speichern(datei); });
}

bool Hauptfenster::SpeichernUnterClick() {
    bool geschrieben = false;
    Absichern(this, [this, &geschrieben] {
        const auto pfad =
            Rueckfragen::aktuell().DateiZumSpeichern(this, Projektfilter, Projektendung);
        if (!pfad)
            return;
        sitzung_.Speichern(*pfad);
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

void Hauptfenster::StroboskopbildClick() {
    Absichern(this,
              [this] { Ausgabedialog<TDialogStroboskop>(*this, "DialogStroboskop").Zeigen(); });
}

void Hauptfenster::VideoExportierenClick() {
    Absichern(this, [this] {
        Ausgabedialog<TDialogVideoExportieren>(*this, "DialogVideoExportieren").Zeigen();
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
