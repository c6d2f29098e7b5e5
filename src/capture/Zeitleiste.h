#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

namespace kinovark {

class Videoquelle;
class Vorratsbalken;

// Der Streifen unter dem Videobild (84 px): Bildfortschritt mit der Schaltfläche "1 Bild",
// Zeitschieber zwischen den Zeiten seiner Enden und direkt unter ihm der Balken des Vorrats,
// darunter mittig die aktuelle Zeit und daneben die t=0-Schaltfläche.
class Zeitleiste : public QWidget {
    Q_OBJECT
public:
    explicit Zeitleiste(QWidget* eltern = nullptr);
    // Der Balken unter dem Schieber zeigt den Vorrat dieser Videoquelle.
    void VorratZeigen(const Videoquelle& video);

    QLabel* LabelBildfortschritt;
    QLineEdit* EditSchrittweite;
    QToolButton* ButtonEinBild; // "1 Bild": Schrittweite von genau einem Bild
    QLabel* LabelMinVideoTime;
    QSlider* TrackBarVideoTime;
    QLabel* LabelMaxVideoTime;
    QLabel* LabelCurrentVideoTime;
    QToolButton* SpeedButtonT0Definieren;
    Vorratsbalken* BalkenVorrat;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
};

} // namespace kinovark
