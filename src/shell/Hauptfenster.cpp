/*
 * Joins the session, the header bar, the menu and three alternative views into the main window.
 * Menu entries, shortcuts and buttons lead to slots here, which act on the session or on the view
 * now shown; in return, signals of the session and its undo stack update the title and enable or
 * disable commands. The constructor only builds and connects. The first project is created on the
 * first show event, and recovery and loading wait until the event loop runs.
 */
#include "shell/Hauptfenster.h"

#include "common/Fehleranzeige.h"
#include "common/MitgelieferteDatei.h"
#include "common/Rueckfragen.h"
#include "shell/UseHTMLHelp.h"
#include "shell/Verlaufstasten.h"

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
    // The views work on the session owned by this window, which as a member is already complete
    // when the constructor body runs.
    PanelMainVideodaten = new AnsichtVideodaten(sitzung_);
    PanelMainAusfuehrlicheWertetabelle = new AnsichtTabelle(Steuerung());
    PanelMainZoomedDiagramm = new AnsichtZoomedDiagramm(Steuerung());
    // Hidden before they enter the layout, so that only the video view claims space and minimum
    // height at the start.
    PanelMainAusfuehrlicheWertetabelle->hide();
    PanelMainZoomedDiagramm->hide();

    auto* flaeche = new QWidget;
    auto* anordnung = new QVBoxLayout(flaeche);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->addWidget(PanelWindows);
    // The layout skips hidden widgets, so the one visible view gets all the height below the
    // header bar.
    for (QWidget* ansicht : Ansichten())
        anordnung->addWidget(ansicht, 1);
    setCentralWidget(flaeche);

    PopupMenuProgramm = new Programmmenue(this);
    PopupMenuProgramm->setObjectName(QStringLiteral("PopupMenuProgramm"));
    Messwertlschen2 = new QAction(QStringLiteral("Messwert löschen"), this);
    Messwertlschen2->setObjectName(QStringLiteral("Messwertlschen2"));
    Messwertlschen2->setShortcut(QKeySequence(Qt::Key_Delete));
    KinovarkHilfe = new QAction(QStringLiteral("Kinovark Hilfe"), this);
    KinovarkHilfe->setObjectName(QStringLiteral("KinovarkHilfe"));
    KinovarkHilfe->setShortcut(QKeySequence(Qt::Key_F1));
    // Das Fenster trägt die Einträge mit Tastenkürzel selbst: so wirken die Kürzel, ohne dass
    // das Menü offen ist, und nur solange der Eintrag eingeschaltet ist.
    const Programmmenue& menue = *PopupMenuProgramm;
    addActions({menue.NeuesProjekt, menue.ProjektOeffnen, menue.ProjektSpeichern,
                menue.Rueckgaengig, menue.Wiederherstellen, Messwertlschen2, KinovarkHilfe});
    new Verlaufstasten(this, {menue.Rueckgaengig, menue.Wiederherstellen});
    DialogUeberKinovark = new DialogInfo(this);
    DialogUeberKinovark->setObjectName(QStringLiteral("DialogUeberKinovark"));

    // Both connect steps dereference the menu, the header bar and the views, so they must come
    // after all of these have been created.
    BefehleVerbinden();
    SteuerungVerbinden();
    FormCreate();
}

Hauptfenster::~Hauptfenster() = default;

// Runs once, in the constructor. The connections hold only as long as the session keeps the same
// undo stack object, so a new project must reuse it.
void Hauptfenster::SteuerungVerbinden() {
    QUndoStack& verlauf = Steuerung().Verlauf();
    const Programmmenue& menue = *PopupMenuProgramm;
    // The stack reports only changes of canUndo and canRedo. Without this first setting, both
    // entries would stay enabled until the first change.
    menue.Rueckgaengig->setEnabled(false);
    menue.Wiederherstellen->setEnabled(false);
    connect(&verlauf, &QUndoStack::canUndoChanged, menue.Rueckgaengig, &QAction::setEnabled);
    connect(&verlauf, &QUndoStack::canRedoChanged, menue.Wiederherstellen, &QAction::setEnabled);
    // The title depends on two things, the saved state and the project file name, so both signals
    // lead to TitelSetzen.
    connect(&verlauf, &QUndoStack::cleanChanged, this, &Hauptfenster::TitelSetzen);
    connect(&sitzung_, &Sitzung::ProjektdateiGeaendert, this, &Hauptfenster::TitelSetzen);
    connect(&sitzung_, &Sitzung::BefehlszustandGeaendert, this, &Hauptfenster::BefehleSchalten);
}

// "Kinovark - [Projektdatei]", mit einem Stern dahinter, solange etwas ungespeichert ist.
void Hauptfenster::TitelSetzen() {
    QString titel = QStringLiteral("Kinovark - [") + Projekt().Projektdatei + QLatin1Char(']');
    if (Steuerung().Geaendert())
        titel += QLatin1Char('*');
    setWindowTitle(titel);
}

void Hauptfenster::RueckgaengigClick() {
    Absichern(this, [this] { Steuerung().Rueckgaengig(); });
}

void Hauptfenster::WiederherstellenClick() {
    Absichern(this, [this] { Steuerung().Wiederherstellen(); });
}

void Hauptfenster::BefehleVerbinden() {
    const Programmmenue& menue = *PopupMenuProgramm;
    connect(menue.NeuesProjekt, &QAction::triggered, this, &Hauptfenster::NeuClick);
    connect(menue.ProjektOeffnen, &QAction::triggered, this, &Hauptfenster::OeffnenClick);
    connect(menue.VideoLaden, &QAction::triggered, this, &Hauptfenster::SpeedButtonVideoLadenClick);
    connect(menue.Aufnahmerate, &QAction::triggered, this, &Hauptfenster::AufnahmerateClick);
    connect(menue.EigeneGroessen, &QAction::triggered, this, &Hauptfenster::EigeneGroessenClick);
    connect(menue.Stroboskopbild, &QAction::triggered, this, &Hauptfenster::StroboskopbildClick);
    connect(menue.VideoExportieren, &QAction::triggered, this,
            &Hauptfenster::VideoExportierenClick);
    // The return value of the slot is dropped here; closeEvent calls the same method and does need
    // it.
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
    connect(menue.Rueckgaengig, &QAction::triggered, this, &Hauptfenster::RueckgaengigClick);
    connect(menue.Wiederherstellen, &QAction::triggered, this,
            &Hauptfenster::WiederherstellenClick);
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

    connect(PanelMainAusfuehrlicheWertetabelle, &AnsichtTabelle::VergroessernVerlangt, this,
            &Hauptfenster::SpeedButtonZoomDiagrammClick);
    connect(PanelMainZoomedDiagramm, &AnsichtZoomedDiagramm::VerkleinernVerlangt, this,
            &Hauptfenster::SpeedButtonZoomOutClick);
    // The trend model is chosen in the table view; this passes each change on, so the zoomed
    // diagram follows. SpeedButtonZoomDiagrammClick hands over the current choice once more on
    // opening.
    connect(PanelMainAusfuehrlicheWertetabelle, &AnsichtTabelle::TrendkurveGeaendert, this, [this] {
        PanelMainZoomedDiagramm->TrendmodellSetzen(
            PanelMainAusfuehrlicheWertetabelle->GewaehltesTrendmodell());
    });
}

void Hauptfenster::FormCreate() {
    // The help file is looked up starting from the program folder, not the current working
    // directory, which depends on how the program was started.
    SetzeHilfedatei(MitgelieferteDatei(QCoreApplication::applicationDirPath(),
                                       QStringLiteral("Kinovark-Hilfe.chm")));
}

void Hauptfenster::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    // Show events also come when the window is shown again later. Without this guard, FormShow
    // would start a new project then and replace the current one.
    if (gezeigt_)
        return;
    // Set before the call, so that a further show event during FormShow does not start it a second
    // time.
    gezeigt_ = true;
    FormShow();
}

// Start state of the window: video view in front, empty project, commands matching it.
// BefehleSchalten is called directly, so the commands are right even if the session reports no
// change.
void Hauptfenster::FormShow() {
    SpeedButtonVideodatenClick();
    sitzung_.NeuesProjekt();
    BefehleSchalten();
    // Fragen und Laden können Meldungen zeigen; sie folgen, sobald das Fenster steht.
    QMetaObject::invokeMethod(
        this,
        [this] {
            WiederherstellungAnbieten();
            // If the project counts as changed after the recovery offer, the file from the command
            // line is not loaded, because it would take the place of that unsaved work.
            if (!ersterParameter_.isEmpty() && !Steuerung().Geaendert())
                LoadProject(ersterParameter_);
        },
        Qt::QueuedConnection);
}

void Hauptfenster::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    FormResize();
}

// Reiter, aktuelle Zeit und t=0-Schaltfläche halten sich in ihren Leisten selbst mittig
// (Kopfleiste, Zeitleiste), das Videobild in seiner Ansicht; hier bleiben die Diagramme.
void Hauptfenster::FormResize() {
    // With the video view in front no diagram is visible, so the redraw is left out.
    if (TabellenansichtSichtbar() || !PanelMainZoomedDiagramm->isHidden())
        UpdateDiagramm(false);
}

// Decides by the measuring points, not by the saved state: with none, the window closes without a
// question; with at least one, it asks even if the project was just saved. Saving, declining and
// cancelling are then told apart below.
void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    if (Projekt().Messpunkte.empty()) {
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
    // The session is closed only once it is certain that the window will go; after ignore it must
    // remain usable.
    VideoSchliessen();
    ereignis->accept();
}

void Hauptfenster::VideoSchliessen() {
    sitzung_.Schliessen();
}

void Hauptfenster::BeendenClick() {
    // Goes through closeEvent, so leaving by the menu asks the same question as the close button
    // of the window.
    close();
}

void Hauptfenster::BefehleSchalten() {
    // The order matters: first the group is switched as a whole, then the single entries get their
    // own state, which would otherwise be overwritten. With Erfassung false and Speichern true,
    // the project entries go off, yet both save entries end up on. Loading a video stays possible
    // in either case.
    const Befehlszustand& zustand = sitzung_.Zustand();
    if (zustand.Erfassung)
        MenueintraegeEinschalten();
    else
        MenueintraegeAusschalten();
    PopupMenuProgramm->ProjektSpeichern->setEnabled(zustand.Speichern);
    PopupMenuProgramm->ProjektSpeichernUnter->setEnabled(zustand.Speichern);
    PopupMenuProgramm->VideoLaden->setEnabled(true);
}

void Hauptfenster::MenueintraegeAusschalten() {
    for (QAction* eintrag : PopupMenuProgramm->Projekteintraege())
        eintrag->setEnabled(false);
    // A disabled action also ignores its shortcut, so the delete key has no effect here.
    Messwertlschen2->setEnabled(false);
    PanelWindows->SpeedButtonTabelle->setEnabled(false);
}

// Counterpart to MenueintraegeAusschalten; both must cover the same entries, or one would stay
// stuck in its old state.
void Hauptfenster::MenueintraegeEinschalten() {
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
    // Safe to call for the view already in front, since the loop leaves it alone.
    ansicht->show();
}

QList<QWidget*> Hauptfenster::Ansichten() const {
    // Used for building the layout as well as for switching. A further view must be listed here,
    // or ZeigeAnsicht would not hide it.
    return {PanelMainVideodaten, PanelMainAusfuehrlicheWertetabelle, PanelMainZoomedDiagramm};
}

bool Hauptfenster::TabellenansichtSichtbar() const {
    // isHidden asks whether this view itself was hidden. isVisible would also be false while the
    // whole window is not shown.
    return !PanelMainAusfuehrlicheWertetabelle->isHidden();
}

void Hauptfenster::SpeedButtonVideodatenClick() {
    ZeigeAnsicht(PanelMainVideodaten);
    // Needed because FormShow calls this slot without a click, and the tab would then not show the
    // active view.
    PanelWindows->SpeedButtonVideodaten->setChecked(true);
}

void Hauptfenster::SpeedButtonTabelleClick() {
    AnsichtTabelle& tabelle = *PanelMainAusfuehrlicheWertetabelle;
    ZeigeAnsicht(&tabelle);
    PanelWindows->SpeedButtonTabelle->setChecked(true);
    tabelle.Zeigen();
    const TDiagrammEinstellungen& diagramm = Projekt().Diagramm;
    // The trend curve stored in the project is applied only if the project asks for it, and only
    // after Zeigen; otherwise this slot leaves the trend choice alone.
    if (diagramm.TrendkurveUebernehmen)
        tabelle.TrendkurveWaehlen(diagramm.Trendkurve);
}

void Hauptfenster::SpeedButtonZoomDiagrammClick() {
    // The header bar makes room for the large diagram; SpeedButtonZoomOutClick brings it back.
    PanelWindows->hide();
    HervorhebungLoeschen();
    // The view gets the trend model before it is shown, and the diagram is updated last, when the
    // view is already in front.
    PanelMainZoomedDiagramm->Oeffnen(PanelMainAusfuehrlicheWertetabelle->GewaehltesTrendmodell());
    ZeigeAnsicht(PanelMainZoomedDiagramm);
    UpdateDiagramm(false);
}

// Reverses SpeedButtonZoomDiagrammClick. It shows the table view directly instead of calling
// SpeedButtonTabelleClick, so the trend curve of the project is not applied again over the user's
// choice.
void Hauptfenster::SpeedButtonZoomOutClick() {
    PanelWindows->show();
    HervorhebungLoeschen();
    ZeigeAnsicht(PanelMainAusfuehrlicheWertetabelle);
    UpdateDiagramm(false);
}

// Die Achsenwahlen zeigen die Achsen des Projekts von selbst.
void Hauptfenster::UpdateSchaltflaechen() {
    PanelMainAusfuehrlicheWertetabelle->TrendfelderFuellen();
}

void Hauptfenster::Panel007DblClick() {
    PanelMainVideodaten->OptionenUmschalten();
}

void Hauptfenster::HervorhebungLoeschen() {
    // Changes one field in a copy and hands the whole selection back, so the other fields keep
    // their values and the change goes through the Projektsteuerung.
    TMesspunktauswahl auswahl = Steuerung().Auswahl();
    auswahl.MesspunktHervorgehoben = false;
    Steuerung().AuswahlSetzen(auswahl);
}

// Das Menü öffnet sich am Punkt (linker Abstand der Schaltfläche, ihre Höhe) in ihren eigenen
// Koordinaten, also gleich unter ihr.
void Hauptfenster::SpeedButtonMenueClick() {
    QToolButton* knopf = PanelWindows->SpeedButtonMenue;
    PopupMenuProgramm->popup(knopf->mapToGlobal(QPoint(knopf->x(), knopf->height())));
}

// One shortcut serves three views: the delete key goes to the view in front. ZeigeAnsicht leaves
// just one of them unhidden, so the last branch can only mean the zoomed diagram.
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
    // The dialog is created once in the constructor and shown again on each call.
    Rueckfragen::aktuell().Modal(*DialogUeberKinovark);
}

} // namespace kinovark
