#pragma once

#include "capture/AnsichtVideodaten.h"
#include "diagrams/AnsichtTabelle.h"
#include "diagrams/AnsichtZoomedDiagramm.h"
#include "shell/DialogInfo.h"
#include "shell/Kopfleiste.h"
#include "shell/Programmmenue.h"
#include "video/Sitzung.h"

#include <QMainWindow>

namespace kinovark {

// Das Hauptfenster: besitzt die Sitzung (Projekt, Video, Wiederherstellung), setzt die
// Kopfleiste und die drei Ansichten zusammen und schaltet Menü und Tasten nach dem
// Befehlszustand der Sitzung. Die Ansichten tragen ihre Bedienelemente selbst.
class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    // ersterParameter: das erste Argument der Befehlszeile (leer: kein Projekt laden).
    explicit Hauptfenster(const QString& ersterParameter = QString(), QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    const Projektdaten& Projekt() const { return sitzung_.Daten(); }
    Sitzung& Arbeitssitzung() { return sitzung_; }
    Projektsteuerung& Steuerung() { return sitzung_.Steuerung(); }
    Videoquelle& Video() { return sitzung_.Video(); }
    // Ab jetzt legt der erste Dateidialog für ein Video oder Projekt den Speicher für die Bilder
    // bereit, während der Benutzer wählt (Videoquelle::SpeicherVorbereiten). Das Programm
    // schaltet es beim Start ein; Tests ohne Video brauchen den Speicher nicht.
    void SpeicherVorbereitenBeimWaehlen() { speicherVorbereiten_ = true; }

public slots:
    void SpeedButtonVideodatenClick();
    void SpeedButtonTabelleClick();
    void SpeedButtonZoomDiagrammClick();
    void SpeedButtonZoomOutClick();
    void UpdateSchaltflaechen();
    void Panel007DblClick();
    void SpeedButtonMenueClick();
    void Messwertlschen2Click();
    void KinovarkHilfeClick();
    void UeberKinovarkClick();
    void BeendenClick();
    void RueckgaengigClick();
    void WiederherstellenClick();

    // Projektbefehle (in Projektbefehle.cpp).
    void NeuClick();
    void OeffnenClick();
    void SpeedButtonVideoLadenClick();
    void AufnahmerateClick();
    void EigeneGroessenClick();
    void StroboskopbildClick();
    void VideoExportierenClick();
    // Liefern true, wenn das Projekt geschrieben wurde.
    bool SpeichernClick();
    bool SpeichernUnterClick();
    void TabelleExportierenClick();
    void Diagrammexportieren1Click();
    void TabelleDruckenClick();
    void LoadProject(const QString& pfad);
    // Der Schritt "neues Projekt"; true, wenn der Benutzer abgebrochen hat.
    bool CreateNewProject();

    // Auffrischungen der Ansichten, die ihre Teile nachtragen (in Projektbefehle.cpp).
    void UpdateDiagramm(bool tabelleNeuZeichnen);
    void FuelleAusfuehrlicheTabelle();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void MenueintraegeAusschalten();
    void MenueintraegeEinschalten();
    // Menü, Tastenkürzel und Reiter nach dem Befehlszustand der Sitzung.
    void BefehleSchalten();
    void ProjektLesen(const QString& pfad, bool eigeneVersion);
    void UpdateControlsAfterLoad(bool videoGefunden);
    void NeuesProjektZeigen();
    void SchaltflaechenLaden();
    void FormCreate();
    void FormShow();
    void FormResize();
    void VideoSchliessen();
    void BefehleVerbinden();
    void SteuerungVerbinden();
    void TitelSetzen();
    void ZeigeAnsicht(QWidget* ansicht);
    QList<QWidget*> Ansichten() const;
    bool TabellenansichtSichtbar() const;
    void WiederherstellungAnbieten();
    void HervorhebungLoeschen();

    Sitzung sitzung_;
    QString ersterParameter_;
    bool gezeigt_ = false;
    bool speicherVorbereiten_ = false;

    Kopfleiste* PanelWindows;
    AnsichtVideodaten* PanelMainVideodaten;
    AnsichtTabelle* PanelMainAusfuehrlicheWertetabelle;
    AnsichtZoomedDiagramm* PanelMainZoomedDiagramm;
    Programmmenue* PopupMenuProgramm;
    // Einträge des unsichtbaren Fenstermenüs, die nur ihr Tastenkürzel tragen.
    QAction* Messwertlschen2;
    QAction* KinovarkHilfe;
    DialogInfo* DialogUeberKinovark;
};

} // namespace kinovark
