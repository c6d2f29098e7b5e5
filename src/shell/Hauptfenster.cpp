#include "shell/Hauptfenster.h"

#include "common/Rueckfragen.h"
#include "shell/UseHTMLHelp.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kinovark {

namespace {
constexpr int Hilfekontext = 1001;
} // namespace

Hauptfenster::Hauptfenster(const QString& ersterParameter, QWidget* eltern)
    : QMainWindow(eltern), ersterParameter_(ersterParameter) {
    setWindowTitle(QStringLiteral("Kinovark"));
    resize(992, 687);

    PanelWindows = new Kopfleiste;
    PanelMainVideodaten = new AnsichtVideodaten(projekt_, auswahl_, video_);
    PanelMainAusfuehrlicheWertetabelle = new AnsichtTabelle(projekt_, auswahl_);
    PanelMainZoomedDiagramm = new AnsichtZoomedDiagramm(projekt_, auswahl_);
    PanelMainAusfuehrlicheWertetabelle->hide();
    PanelMainZoomedDiagramm->hide();

    auto* flaeche = new QWidget;
    auto* anordnung = new QVBoxLayout(flaeche);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->addWidget(PanelWindows);
    for (QWidget* ansicht : Ansichten())
        anordnung->addWidget(ansicht, 1);
    setCentralWidget(flaeche);

    PopupMenuProgramm = new Programmmenue(this);
    Messwertlschen2 = new QAction(QStringLiteral("Messwert löschen"), this);
    Messwertlschen2->setShortcut(QKeySequence(Qt::Key_Delete));
    KinovarkHilfe = new QAction(QStringLiteral("Kinovark Hilfe"), this);
    KinovarkHilfe->setShortcut(QKeySequence(Qt::Key_F1));
    // Das Fenster trägt die Einträge mit Tastenkürzel selbst: so wirken die Kürzel, ohne dass
    // das Menü offen ist, und nur solange der Eintrag eingeschaltet ist.
    const Programmmenue& menue = *PopupMenuProgramm;
    addActions({menue.NeuesProjekt, menue.ProjektOeffnen, menue.ProjektSpeichern, Messwertlschen2,
                KinovarkHilfe});
    DialogUeberKinovark = new DialogInfo(this);

    BefehleVerbinden();
    FormCreate();
}

void Hauptfenster::BefehleVerbinden() {
    const Programmmenue& menue = *PopupMenuProgramm;
    connect(menue.NeuesProjekt, &QAction::triggered, this, &Hauptfenster::NeuClick);
    connect(menue.ProjektOeffnen, &QAction::triggered, this, &Hauptfenster::OeffnenClick);
    connect(menue.VideoLaden, &QAction::triggered, this, &Hauptfenster::SpeedButtonVideoLadenClick);
    connect(menue.ProjektSpeichern, &QAction::triggered, this, &Hauptfenster::SpeichernClick);
    connect(menue.ProjektSpeichernUnter, &QAction::triggered, this,
            &Hauptfenster::SpeichernUnterClick);
    connect(menue.TabelleExportieren, &QAction::triggered, this,
            &Hauptfenster::TabelleExportierenClick);
    connect(menue.DiagrammExportieren, &QAction::triggered, this,
            &Hauptfenster::Diagrammexportieren1Click);
    connect(menue.TabelleDrucken, &QAction::triggered, this, &Hauptfenster::TabelleDruckenClick);
    connect(menue.UeberKinovark, &QAction::triggered, this, &Hauptfenster::UeberKinovarkClick);
    connect(menue.Beenden, &QAction::triggered, this, &Hauptfenster::BeendenClick);
    connect(Messwertlschen2, &QAction::triggered, this, &Hauptfenster::Messwertlschen2Click);
    connect(KinovarkHilfe, &QAction::triggered, this, &Hauptfenster::KinovarkHilfeClick);

    const Kopfleiste& leiste = *PanelWindows;
    connect(leiste.SpeedButtonMenue, &QToolButton::clicked, this,
            &Hauptfenster::SpeedButtonMenueClick);
    connect(leiste.SpeedButtonVideodaten, &QToolButton::clicked, this,
            &Hauptfenster::SpeedButtonVideodatenClick);
    connect(leiste.SpeedButtonTabelle, &QToolButton::clicked, this,
            &Hauptfenster::SpeedButtonTabelleClick);
    connect(leiste.Panel007, &Streifen::Doppelklick, this, &Hauptfenster::Panel007DblClick);

    connect(PanelMainVideodaten->SpeedButtonMesspunktLoeschen, &QToolButton::clicked,
            PanelMainAusfuehrlicheWertetabelle, &AnsichtTabelle::Messwertlschen1Click);
    connect(PanelMainVideodaten, &AnsichtVideodaten::MesswertGeloescht, this,
            &Hauptfenster::NachDemLoeschen);
    connect(PanelMainAusfuehrlicheWertetabelle, &AnsichtTabelle::MesswertGeloescht, this,
            &Hauptfenster::NachDemLoeschen);
    connect(PanelMainZoomedDiagramm, &AnsichtZoomedDiagramm::MesswertGeloescht, this,
            &Hauptfenster::NachDemLoeschen);
    connect(PanelMainAusfuehrlicheWertetabelle->SpeedButtonZoomDiagramm, &QToolButton::clicked,
            this, &Hauptfenster::SpeedButtonZoomDiagrammClick);
    connect(PanelMainZoomedDiagramm->SpeedButtonZoomOut, &QToolButton::clicked, this,
            &Hauptfenster::SpeedButtonZoomOutClick);
}

void Hauptfenster::FormCreate() {
    SetzeHilfedatei(QCoreApplication::applicationDirPath() + QStringLiteral("/Kinovark-Hilfe.chm"));
}

void Hauptfenster::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    if (gezeigt_)
        return;
    gezeigt_ = true;
    FormShow();
}

void Hauptfenster::FormShow() {
    auswahl_.MesspunktHervorgehoben = false;
    SpeedButtonVideodatenClick();
    VideoBildEinpassen();
    PanelMainVideodaten->PanelVideoBackground->ImageVideoScreen->resize(0, 0);
    PanelMainVideodaten->WertetabelleVorbereiten();
    ResetProjektdaten(projekt_);
    setWindowTitle(QStringLiteral("Kinovark - []"));
    MenueintraegeAusschalten();
    UpdateVideoKontrollen();
    // Das Laden kann Meldungen zeigen; es folgt, sobald das Fenster steht.
    if (!ersterParameter_.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { LoadProject(ersterParameter_); }, Qt::QueuedConnection);
}

void Hauptfenster::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    FormResize();
}

// Reiter, aktuelle Zeit und t=0-Schaltfläche halten sich in ihren Leisten selbst mittig
// (Kopfleiste, Zeitleiste); hier bleibt, was vom Projekt abhängt.
void Hauptfenster::FormResize() {
    VideoBildEinpassen();
    if (TabellenansichtSichtbar() || !PanelMainZoomedDiagramm->isHidden())
        UpdateDiagramm(false);
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    if (projekt_.Messpunkte.empty()) {
        VideoSchliessen();
        ereignis->accept();
        return;
    }
    const Antwort antwort = Rueckfragen::aktuell().JaNeinAbbrechen(
        this, QStringLiteral("Soll das Projekt zuerst gespeichert werden?"));
    // Ein Speichern, das nicht gelingt oder abgebrochen wird, lässt das Programm offen, damit
    // die Punkte nicht verloren gehen.
    const bool beenden = antwort == Antwort::Nein || (antwort == Antwort::Ja && SpeichernClick());
    if (!beenden) {
        ereignis->ignore();
        return;
    }
    VideoSchliessen();
    ereignis->accept();
}

// Jedes "Messwert löschen" frischt danach alle Tabellen, das Diagramm und das Videobild auf.
void Hauptfenster::NachDemLoeschen() {
    FuelleAusfuehrlicheTabelle();
    UpdateDiagramm(true);
    PanelMainVideodaten->NachDemLoeschen();
}

void Hauptfenster::VideoSchliessen() {
    PanelMainVideodaten->TimerVideoKontrollen->stop();
    video_.VideoLeeren();
    video_.VideoDeaktivieren();
}

void Hauptfenster::BeendenClick() {
    close();
}

void Hauptfenster::MenueintraegeAusschalten() {
    PanelMainVideodaten->ErfassungSchalten(false);
    for (QAction* eintrag : PopupMenuProgramm->Projekteintraege())
        eintrag->setEnabled(false);
    Messwertlschen2->setEnabled(false);
    PanelWindows->SpeedButtonTabelle->setEnabled(false);
}

void Hauptfenster::MenueintraegeEinschalten() {
    PanelMainVideodaten->ErfassungSchalten(true);
    for (QAction* eintrag : PopupMenuProgramm->Projekteintraege())
        eintrag->setEnabled(true);
    Messwertlschen2->setEnabled(true);
    PanelWindows->SpeedButtonTabelle->setEnabled(true);
}

// Erst verbergen, dann zeigen: stünden zwei Ansichten kurz übereinander, wüchse das Fenster
// auf die Summe ihrer Mindesthöhen.
void Hauptfenster::ZeigeAnsicht(QWidget* ansicht) {
    for (QWidget* andere : Ansichten())
        if (andere != ansicht)
            andere->hide();
    ansicht->show();
}

QList<QWidget*> Hauptfenster::Ansichten() const {
    return {PanelMainVideodaten, PanelMainAusfuehrlicheWertetabelle, PanelMainZoomedDiagramm};
}

bool Hauptfenster::TabellenansichtSichtbar() const {
    return !PanelMainAusfuehrlicheWertetabelle->isHidden();
}

void Hauptfenster::SpeedButtonVideodatenClick() {
    ZeigeAnsicht(PanelMainVideodaten);
    PanelWindows->SpeedButtonVideodaten->setChecked(true);
}

void Hauptfenster::SpeedButtonTabelleClick() {
    AnsichtTabelle& tabelle = *PanelMainAusfuehrlicheWertetabelle;
    ZeigeAnsicht(&tabelle);
    PanelWindows->SpeedButtonTabelle->setChecked(true);
    if (tabelle.ComboBoxAbszisse->currentIndex() < 0)
        tabelle.ComboBoxAbszisse->setCurrentIndex(0);
    if (tabelle.ComboBoxOrdinate->currentIndex() < 0)
        tabelle.ComboBoxOrdinate->setCurrentIndex(1);
    // Beim ersten Zeigen nach dem Start ist noch keine Trendkurve gewählt: "Keine". Ab dem
    // zweiten Mal kommt die im Projekt gespeicherte Kurve zur Geltung.
    const bool erstesMal = tabelle.ComboBoxRegressionsart->currentIndex() < 0;
    if (erstesMal) {
        tabelle.ComboBoxRegressionsart->setCurrentIndex(0);
        tabelle.PanelFunction->hide();
    } else {
        tabelle.PanelFunction->show();
    }
    projekt_.Diagramm.TrendkurveUebernehmen = erstesMal ? 0 : 1;
    FuelleAusfuehrlicheTabelle();
    UpdateDiagramm(true);
    if (projekt_.Diagramm.TrendkurveUebernehmen)
        tabelle.TrendkurveWaehlen(projekt_.Diagramm.Trendkurve);
}

void Hauptfenster::SpeedButtonZoomDiagrammClick() {
    PanelWindows->hide();
    auswahl_.MesspunktHervorgehoben = false;
    ZeigeAnsicht(PanelMainZoomedDiagramm);
    UpdateDiagramm(false);
}

void Hauptfenster::SpeedButtonZoomOutClick() {
    PanelWindows->show();
    auswahl_.MesspunktHervorgehoben = false;
    ZeigeAnsicht(PanelMainAusfuehrlicheWertetabelle);
    UpdateDiagramm(false);
}

void Hauptfenster::UpdateSchaltflaechen() {
    AnsichtTabelle& tabelle = *PanelMainAusfuehrlicheWertetabelle;
    tabelle.ComboBoxAbszisse->setCurrentIndex(projekt_.Diagramm.Abszisse);
    tabelle.ComboBoxOrdinate->setCurrentIndex(projekt_.Diagramm.Ordinate);
}

void Hauptfenster::Panel007DblClick() {
    QWidget* optionen = PanelMainVideodaten->PanelVideoBackground->PanelOptionen;
    optionen->setVisible(optionen->isHidden());
}

// Das Menü öffnet sich am Punkt (linker Abstand der Schaltfläche, ihre Höhe) in ihren eigenen
// Koordinaten, also gleich unter ihr.
void Hauptfenster::SpeedButtonMenueClick() {
    QToolButton* knopf = PanelWindows->SpeedButtonMenue;
    PopupMenuProgramm->popup(knopf->mapToGlobal(QPoint(knopf->x(), knopf->height())));
}

void Hauptfenster::Messwertlschen2Click() {
    if (!PanelMainVideodaten->isHidden())
        PanelMainVideodaten->MenuItemMesswertLoeschenClick();
    else if (TabellenansichtSichtbar())
        PanelMainAusfuehrlicheWertetabelle->Messwertlschen1Click();
    else
        PanelMainZoomedDiagramm->ZoomedDiagrammMesswertLoeschenClick();
}

void Hauptfenster::KinovarkHilfeClick() {
    HilfeAnfordern(HELP_CONTEXT, Hilfekontext);
}

void Hauptfenster::UeberKinovarkClick() {
    Rueckfragen::aktuell().Modal(*DialogUeberKinovark);
}

void Hauptfenster::UpdateVideoKontrollen() {
    PanelMainVideodaten->UpdateVideoKontrollen();
}

void Hauptfenster::VideoBildEinpassen() {
    PanelMainVideodaten->VideoBildEinpassen();
}

} // namespace kinovark
