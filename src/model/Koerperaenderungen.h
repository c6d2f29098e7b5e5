#pragma once

#include "model/Projektaenderungen.h"

#include <vector>

namespace kinovark {

// Alles, was eine Änderung an den Körpern berührt: die Liste mit den Punkten der nicht
// gewählten, die Punkte und Zehntel des gewählten, die Wahl und die beiden Schalter.
struct Koerperstand {
    std::vector<TKoerper> Koerper;
    std::vector<TMesspunkt> Messpunkte;
    std::vector<Subpixelpunkt> Zehntel;
    int32_t Gewaehlt = 0;
    bool JeBild = false, Zeigen = false;
};

Koerperstand KoerperstandVon(const Projektdaten& projekt);
void KoerperstandUebernehmen(Projektdaten& projekt, const Koerperstand& stand);

// Neuer Körper, Name, Farbe, Masse, Löschen und die Schalter: der Stand vorher und nachher.
class KoerperAendern : public Projektaenderung {
public:
    KoerperAendern(Projektsteuerung& steuerung, const QString& text, Koerperstand vorher,
                   Koerperstand nachher);
    void redo() override;
    void undo() override;

private:
    Koerperstand vorher_, nachher_;
};

} // namespace kinovark
