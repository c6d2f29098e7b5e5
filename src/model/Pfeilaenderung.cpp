/*
 * Writes one set of arrow options into the project's supplementary blocks and reports the settings
 * as changed, identically for redo and undo.
 */
#include "model/Pfeilaenderung.h"

namespace kinovark {

PfeileAendern::PfeileAendern(Projektsteuerung& steuerung, const Pfeiloptionen& vorher,
                             const Pfeiloptionen& nachher)
    : Projektaenderung(steuerung, QStringLiteral("Pfeile")), vorher_(vorher), nachher_(nachher) {}

void PfeileAendern::Uebernehmen(const Pfeiloptionen& pfeile) {
    PfeileSchreiben(Projekt().Zusatzdaten, pfeile);
    Melden(Teil::Einstellungen);
}

} // namespace kinovark
