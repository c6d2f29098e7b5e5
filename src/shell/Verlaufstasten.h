#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeyEvent;
class QWidget;

namespace kinovark {

// Strg+Z und Strg+Y gehören im Hauptfenster dem Verlauf des Projekts, auch während ein Feld
// (Bildfortschritt, Trendparameter) den Cursor hat: was dort getippt wird, ist schon ein
// Schritt im Verlauf, und das eigene Rückgängig des Feldes nähme nur den Text zurück. Der
// Filter liegt auf der ganzen Anwendung und lässt kein Element des Fensters die Tasten für
// sich beanspruchen, so dass die Kürzel der Befehle auslösen. Alle anderen Tasten bleiben
// bei ihrem Element.
class Verlaufstasten : public QObject {
    Q_OBJECT
public:
    // `befehle`: Rückgängig und Wiederherstellen, deren Kürzel das Fenster trägt.
    Verlaufstasten(QWidget* fenster, QList<QAction*> befehle);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool IstVerlaufstaste(const QKeyEvent& taste) const;

    QWidget* fenster_;
    QList<QAction*> befehle_;
};

} // namespace kinovark
