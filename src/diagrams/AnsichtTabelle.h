#pragma once

#include "diagrams/Diagrammansicht.h"
#include "model/Projektsteuerung.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QCheckBox;
class QToolButton;
class QMenu;

namespace kinovark {

class Achsenwahl;
class Gruppenband;
class Diagrammflaeche;
class Loeschmenue;
class Messwerttabelle;
class Trendbedienung;

// Die Ansicht "Tabelle / Diagramm": oben links die Achsenwahl über dem kleinen Diagramm,
// oben rechts die ausführliche Tabelle unter ihren Gruppenüberschriften, unten (355 px) die
// Trendkurve mit Auswahl, Formelstreifen und Parameterfeld.
class AnsichtTabelle : public QWidget {
    Q_OBJECT
public:
    AnsichtTabelle(Projektsteuerung& steuerung, QWidget* eltern = nullptr);

    // Das Zeigen der Ansicht: beim ersten Mal nach dem Start ist die Trendkurve "Keine", danach
    // gilt die im Projekt gespeicherte. Tabelle und Diagramm füllen sich beim Sichtbarwerden.
    void Zeigen();
    // Wählt die Trendkurve (ein ungültiger Wert wählt "Keine") und führt ihren Wechsel aus.
    void TrendkurveWaehlen(int32_t trendkurve);
    // Das Modell, das die Trendkurvenwahl zeigt; das Diagramm zeichnet seine Kurve.
    Trendmodell GewaehltesTrendmodell() const;

    // Das kleine Diagramm ist neu zu zeichnen, wenn die Ansicht sichtbar ist (einmal für alle
    // Anstöße bis zum nächsten Malen); mit `tabelleNeuZeichnen` auch die Achsenspalten der
    // ausführlichen Tabelle.
    void UpdateDiagramm(bool tabelleNeuZeichnen);
    // Rechnet die Punkte nach und liest die ausführliche Tabelle neu.
    void FuelleAusfuehrlicheTabelle();
    void MarkiereMesspunktZeile(int32_t index);
    // Die Wertefelder der Trendkurven zeigen die gespeicherten Parameter.
    void TrendfelderFuellen();

public slots:
    void Messwertlschen1Click();
    void ComboBoxAbszisseChange();
    void ComboBoxOrdinateChange();
    void ImageVorschauGraphMouseUp(Qt::MouseButton knopf, QPoint lage);
    void StringGridAusfuehrlicheMesswerteSelectCell(int32_t index);
    void ComboBoxRegressionsartChange();

signals:
    void TrendkurveGeaendert();
    // "Diagramm vergrößern" wurde gedrückt.
    void VergroessernVerlangt();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void AchseAendern(bool abszisse, int32_t index);
    void VerbindenMitSteuerung();
    void Auffrischen();
    // Die Achsenwahlen zeigen die Achsen des Projekts; sie haben keine eigenen.
    void AchsenAnzeigen();
    void AchsenNachfuehren();
    void GroessenAnzeigen();
    void TabellenseiteAnpassen();
    void SpaltenmenueFuellen();
    void SpalteUmschalten(const QString& name, bool an);
    void DiagrammZeichnen(QImage& bild);
    QWidget* Diagrammseite();
    QWidget* Tabellenseite();
    QWidget* Trendbereich();

    Projektsteuerung& steuerung_;
    const Projektdaten& projekt_;

    DiagrammSkalierung skalierung_;
    // Die Achsen des Projekts, die die Auswahlfelder zuletzt gezeigt haben.
    Achsen gezeigteAchsen_;

    Achsenwahl* ComboBoxAbszisse;
    Achsenwahl* ComboBoxOrdinate;
    Diagrammflaeche* ImageVorschauGraph;
    Loeschmenue* PopupMenuDiagramm;
    QCheckBox* CheckBoxAlleKoerperZeigen;
    QToolButton* SpeedButtonZoomDiagramm;
    Gruppenband* PanelGruppenueberschriften;
    QWidget* tabellenseite_;
    QToolButton* SpeedButtonSpalten;
    QMenu* MenuSpalten;
    Messwerttabelle* StringGridAusfuehrlicheMesswerte;
    Trendbedienung* PanelTrendkurve;
};

} // namespace kinovark
