#pragma once

#include "video/Rohbild.h"

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace kinovark {

// Decodierte Bilder nach Bildnummer, begrenzt durch ein Speicherbudget statt einer Anzahl:
// ein Full-HD-Bild braucht hundertmal so viel wie ein kleines. Ist das Budget erschöpft,
// weicht das am längsten nicht gebrauchte Bild, und seine Puffer nehmen das neue auf.
class Bildspeicher {
public:
    explicit Bildspeicher(std::size_t budget) : budget_(budget) {}

    // Das Bild, falls vorhanden; gilt danach als zuletzt gebraucht.
    const Rohbild* Finde(int nummer);
    bool Enthaelt(int nummer) const { return orte_.contains(nummer); }
    // Kopiert das Bild von FFMS2 unter seiner Nummer hinein.
    const Rohbild& Aufnehmen(int nummer, const FFMS_Frame& bild);
    // Wie viele Bilder dieser Größe das Budget fasst (mindestens eines).
    std::size_t Fassung(std::size_t bytesJeBild) const;
    void Leeren();

private:
    using Eintrag = std::pair<int, Rohbild>;
    Rohbild Verdraengen(std::size_t platzFuer);

    std::size_t budget_;
    std::size_t belegt_ = 0;
    std::list<Eintrag> liste_; // vorne das zuletzt gebrauchte
    std::unordered_map<int, std::list<Eintrag>::iterator> orte_;
};

} // namespace kinovark
