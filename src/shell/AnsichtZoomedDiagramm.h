#pragma once

#include "shell/Messpunktauswahl.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QTableWidget;
class QToolButton;

namespace kinovark {

struct Projektdaten;

// Die vergrößerte Diagrammansicht: das große Diagramm, ein schmaler Streifen mit der
// Verkleinern-Schaltfläche und rechts die Wertetabelle der beiden Achsengrößen.
class AnsichtZoomedDiagramm : public QWidget {
    Q_OBJECT
public:
    AnsichtZoomedDiagramm(Projektdaten& projekt, TMesspunktauswahl& auswahl,
                          QWidget* eltern = nullptr);

    QLabel* ImageZoomedDiagramm;
    QToolButton* SpeedButtonZoomOut;
    QTableWidget* StringGridWertetabelleZoomed;
    QCheckBox* CheckBoxVorzeichenHervorheben;

public slots:
    void ZoomedDiagrammMesswertLoeschenClick();

signals:
    void MesswertGeloescht();

private:
    QWidget* Tabellenseite();

    Projektdaten& projekt_;
    TMesspunktauswahl& auswahl_;
};

} // namespace kinovark
