#pragma once

#include <QWidget>

class QButtonGroup;
class QToolButton;

namespace kinovark {

// Der graue Streifen am rechten Ende der Kopfleiste; meldet Doppelklicks.
class Streifen : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void Doppelklick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
};

// Die Kopfleiste (40 px): links die Menüschaltfläche, in der Mitte die beiden Reiter der
// Ansichten, rechts der graue Streifen, der die verborgenen Optionen umschaltet.
class Kopfleiste : public QWidget {
    Q_OBJECT
public:
    explicit Kopfleiste(QWidget* eltern = nullptr);

    QToolButton* SpeedButtonMenue;
    QWidget* PanelReiter;
    QToolButton* SpeedButtonVideodaten;
    QToolButton* SpeedButtonTabelle;
    QButtonGroup* GruppeReiter;
    Streifen* Panel007;

protected:
    // Hält die Reiter mittig und den Streifen am rechten Rand.
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QToolButton* Reiter(const QString& text, int links);
};

} // namespace kinovark
