#include "video/Bildspeicher.h"

#include <algorithm>

namespace kinovark {

const Rohbild* Bildspeicher::Finde(int nummer) {
    const auto ort = orte_.find(nummer);
    if (ort == orte_.end()) {
        return nullptr;
    }
    liste_.splice(liste_.begin(), liste_, ort->second);
    return &ort->second->second;
}

Rohbild Bildspeicher::Verdraengen(std::size_t platzFuer) {
    Rohbild frei;
    while (!liste_.empty() && belegt_ + platzFuer > budget_) {
        Eintrag& letzter = liste_.back();
        belegt_ -= letzter.second.Bytes();
        orte_.erase(letzter.first);
        frei = std::move(letzter.second);
        liste_.pop_back();
    }
    return frei;
}

const Rohbild& Bildspeicher::Aufnehmen(int nummer, const FFMS_Frame& bild) {
    if (const auto alt = orte_.find(nummer); alt != orte_.end()) {
        belegt_ -= alt->second->second.Bytes();
        liste_.erase(alt->second);
        orte_.erase(alt);
    }
    const std::size_t erwartet = liste_.empty() ? 0 : liste_.front().second.Bytes();
    Rohbild neu = Verdraengen(erwartet);
    neu.Kopiere(bild);
    belegt_ += neu.Bytes();
    liste_.emplace_front(nummer, std::move(neu));
    orte_[nummer] = liste_.begin();
    return liste_.front().second;
}

std::size_t Bildspeicher::Fassung(std::size_t bytesJeBild) const {
    return std::max<std::size_t>(1, budget_ / std::max<std::size_t>(1, bytesJeBild));
}

void Bildspeicher::Leeren() {
    liste_.clear();
    orte_.clear();
    belegt_ = 0;
}

} // namespace kinovark
