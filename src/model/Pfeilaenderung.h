/*
 * An undoable step that holds both complete option sets, so redo and undo each write a whole
 * state, whatever arrow options the project contains just then.
 */
#pragma once

#include "model/Pfeiloptionen.h"
#include "model/Projektaenderungen.h"

namespace kinovark {

// Die Pfeiloptionen vorher und nachher, als ein Schritt.
class PfeileAendern : public Projektaenderung {
public:
    PfeileAendern(Projektsteuerung& steuerung, const Pfeiloptionen& vorher,
                  const Pfeiloptionen& nachher);
    void redo() override { Uebernehmen(nachher_); }
    void undo() override { Uebernehmen(vorher_); }

private:
    void Uebernehmen(const Pfeiloptionen& pfeile);

    Pfeiloptionen vorher_, nachher_;
};

} // namespace kinovark
