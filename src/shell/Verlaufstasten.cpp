#include "shell/Verlaufstasten.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kinovark {

Verlaufstasten::Verlaufstasten(QWidget* fenster, QList<QAction*> befehle)
    : QObject(fenster), fenster_(fenster), befehle_(std::move(befehle)) {
    QCoreApplication::instance()->installEventFilter(this);
}

// Die Kürzel der Befehle und dazu, was ein Textfeld auf dieser Plattform als Rückgängig und
// Wiederherstellen versteht.
bool Verlaufstasten::IstVerlaufstaste(const QKeyEvent& taste) const {
    if (taste.matches(QKeySequence::Undo) || taste.matches(QKeySequence::Redo))
        return true;
    const QKeySequence gedrueckt(taste.keyCombination());
    for (const QAction* befehl : befehle_)
        if (befehl->shortcuts().contains(gedrueckt))
            return true;
    return false;
}

// ShortcutOverride fragt das Element mit dem Fokus und seine Eltern, ob sie die Taste selbst
// wollen; bleibt die Frage unbeantwortet, löst das Kürzel des Befehls aus. Ist der Befehl
// ausgegraut, kommt die Taste als Tastendruck an und wird hier verschluckt, damit das Feld
// nicht doch seinen Text zurücknimmt.
bool Verlaufstasten::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::ShortcutOverride && art != QEvent::KeyPress)
        return false;
    const auto* element = qobject_cast<QWidget*>(objekt);
    if (!element || element->window() != fenster_)
        return false;
    auto& taste = static_cast<QKeyEvent&>(*ereignis);
    if (!IstVerlaufstaste(taste))
        return false;
    taste.setAccepted(art == QEvent::KeyPress);
    return true;
}

} // namespace kinovark
