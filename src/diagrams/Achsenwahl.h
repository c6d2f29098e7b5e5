#pragma once

#include <QComboBox>

namespace kinovark {

// Auswahl einer Diagrammgröße (t, x, y, v, vx, vy, a, ax, ay, danach die berechneten Größen)
// mit selbst gezeichneten Einträgen: 20 Pixel hoch, was dem ersten Buchstaben folgt, als
// tiefgestellter Index (vx, Ekin).
class Achsenwahl : public QComboBox {
    Q_OBJECT
public:
    explicit Achsenwahl(const QString& name, QWidget* eltern = nullptr);
    // Setzt die Einträge neu, wenn sie sich geändert haben; die Wahl bleibt beim Index.
    void GroessenSetzen(const QStringList& groessen);
};

} // namespace kinovark
