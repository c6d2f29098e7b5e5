/*
 * Undoable edit that swaps complete settings, so undo and redo differ only in which copy they
 * write.
 */
#include "model/Groessenaenderung.h"

namespace kinovark {

GroessenAendern::GroessenAendern(Projektsteuerung& steuerung, Groesseneinstellungen vorher,
                                 Groesseneinstellungen nachher)
    : Projektaenderung(steuerung, QStringLiteral("Eigene Größen")), vorher_(std::move(vorher)),
      nachher_(std::move(nachher)) {}

void GroessenAendern::redo() {
    Uebernehmen(nachher_);
}

void GroessenAendern::undo() {
    Uebernehmen(vorher_);
}

// Writes first and reports afterwards, so that the report finds the new settings in the project.
void GroessenAendern::Uebernehmen(const Groesseneinstellungen& groessen) {
    GroessenSchreiben(Projekt().Zusatzdaten, groessen);
    Melden(Teil::Groessen);
}

} // namespace kinovark
