#pragma once

#include "diagrams/Diagrammansicht.h"
#include "model/Projektsteuerung.h"

#include <QWidget>

class QCheckBox;
class QToolButton;

namespace kinovark {

class Diagrammflaeche;
class Loeschmenue;
class Messwerttabelle;

// Die vergrößerte Diagrammansicht: das große Diagramm mit Fadenkreuz und Ablesung, ein
// schmaler Streifen mit der Verkleinern-Schaltfläche und rechts die Wertetabelle der beiden
// Achsengrößen.
class AnsichtZoomedDiagramm : public QWidget {
    Q_OBJECT
public:
    AnsichtZoomedDiagramm(Projektsteuerung& steuerung, QWidget* eltern = nullptr);

    // Öffnen oder, wenn die Ansicht schon offen ist, neu füllen: mit dem Modell der
    // Trendkurvenwahl, dessen Kurve das Diagramm zeichnet. Die Achsen sind die des Projekts.
    void Oeffnen(Trendmodell modell);
    // Die Trendkurvenwahl zeigt ein anderes Modell (auch nach Rückgängig im großen Diagramm).
    void TrendmodellSetzen(Trendmodell modell);
    // Das große Diagramm ist neu zu zeichnen, wenn die Ansicht sichtbar ist.
    void UpdateDiagramm();
    void FuelleZoomTabelle();

public slots:
    void ZoomedDiagrammMesswertLoeschenClick();
    void ImageZoomedDiagrammMouseMove(QPoint lage);
    void ImageZoomedDiagrammMouseUp(Qt::MouseButton knopf, QPoint lage);
    void StringGridWertetabelleZoomedSelectCell(int32_t index);

signals:
    // "Diagramm verkleinern" wurde gedrückt.
    void VerkleinernVerlangt();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QWidget* Tabellenseite();
    void Auffrischen();
    void NachAchsenwechsel();
    void DiagrammZeichnen(QImage& bild);
    Achsen ProjektAchsen() const;

    Projektsteuerung& steuerung_;
    const Projektdaten& projekt_;
    Trendmodell trendmodell_ = Trendmodell::Keine;
    DiagrammSkalierung skalierung_;

    Diagrammflaeche* ImageZoomedDiagramm;
    QToolButton* SpeedButtonZoomOut;
    Messwerttabelle* StringGridWertetabelleZoomed;
    QCheckBox* CheckBoxVorzeichenHervorheben;
    Loeschmenue* PopupMenuZoomedDiagramm;
};

} // namespace kinovark
