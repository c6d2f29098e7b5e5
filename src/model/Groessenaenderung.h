#pragma once

#include "model/Groessen.h"
#include "model/Projektaenderungen.h"

namespace kinovark {

// g, y₀ und die eigenen Größen vorher und nachher, als ein Schritt.
class GroessenAendern : public Projektaenderung {
public:
    GroessenAendern(Projektsteuerung& steuerung, Groesseneinstellungen vorher,
                    Groesseneinstellungen nachher);
    void redo() override;
    void undo() override;

private:
    void Uebernehmen(const Groesseneinstellungen& groessen);

    Groesseneinstellungen vorher_, nachher_;
};

} // namespace kinovark
