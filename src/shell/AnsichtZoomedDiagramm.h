#pragma once

#include "model/Projektsteuerung.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QTableWidget;
class QToolButton;

namespace kinovark {

// Die vergrößerte Diagrammansicht: das große Diagramm, ein schmaler Streifen mit der
// Verkleinern-Schaltfläche und rechts die Wertetabelle der beiden Achsengrößen.
class AnsichtZoomedDiagramm : public QWidget {
    Q_OBJECT
public:
    AnsichtZoomedDiagramm(Projektsteuerung& steuerung, QWidget* eltern = nullptr);

public slots:
    void ZoomedDiagrammMesswertLoeschenClick();

signals:
    // "Diagramm verkleinern" wurde gedrückt.
    void VerkleinernVerlangt();

private:
    QWidget* Tabellenseite();

    Projektsteuerung& steuerung_;

    QLabel* ImageZoomedDiagramm;
    QToolButton* SpeedButtonZoomOut;
    QTableWidget* StringGridWertetabelleZoomed;
    QCheckBox* CheckBoxVorzeichenHervorheben;
};

} // namespace kinovark
