#pragma once

#include "common/Fehler.h"
#include "common/Rueckfragen.h"

#include <exception>

class QWidget;

namespace kinovark {

void ZeigeFehler(QWidget* eltern, const QString& text);

// Der Rand jeder Ereignisbehandlung: führt die Aktion aus, fängt jeden Fehler ab und zeigt
// ihn im Meldungsfenster. So kreuzt keine Ausnahme die Ereignisschleife von Qt.
// Liefert true, wenn die Aktion ohne Fehler durchlief.
template <typename Aktion> bool Absichern(QWidget* eltern, Aktion&& aktion) noexcept {
    try {
        aktion();
        return true;
    } catch (const Fehler& f) {
        ZeigeFehler(eltern, f.text());
    } catch (const std::exception& e) {
        ZeigeFehler(eltern, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace kinovark
