#pragma once

#include <QComboBox>

namespace kinovark {

// Auswahl einer Diagrammgröße (t, x, y, v, vx, vy, a, ax, ay) mit selbst gezeichneten
// Einträgen: 20 Pixel hoch, vx, vy, ax und ay mit tiefgestelltem Index.
class Achsenwahl : public QComboBox {
    Q_OBJECT
public:
    explicit Achsenwahl(const QString& name, QWidget* eltern = nullptr);
};

} // namespace kinovark
