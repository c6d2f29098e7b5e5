/*
 * Shows an error text through the current Rueckfragen object as Meldungsart::Fehler.
 */
#include "common/Fehleranzeige.h"

namespace kinovark {

void ZeigeFehler(QWidget* eltern, const QString& text) {
    Rueckfragen::aktuell().Meldung(eltern, text, Meldungsart::Fehler);
}

} // namespace kinovark
