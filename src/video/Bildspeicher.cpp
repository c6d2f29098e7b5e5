#include "video/Bildspeicher.h"

#include <algorithm>
#include <new>
#include <sys/mman.h>

namespace kinovark {
namespace {

constexpr std::size_t Ausrichtung = 64;

std::size_t Aufgerundet(std::size_t wert) {
    return (wert + Ausrichtung - 1) / Ausrichtung * Ausrichtung;
}

} // namespace

Bildspeicher::Bildspeicher(std::size_t budget) : budget_(budget) {}

Bildspeicher::~Bildspeicher() {
    if (bereich_) {
        munmap(bereich_, budget_);
    }
}

const Rohbild* Bildspeicher::Finde(int nummer) {
    const auto ort = orte_.find(nummer);
    if (ort == orte_.end()) {
        return nullptr;
    }
    liste_.splice(liste_.begin(), liste_, ort->second);
    return &ort->second->bild;
}

void Bildspeicher::Einteilen(std::size_t bytesJeBild) {
    Leeren();
    platzgroesse_ = Aufgerundet(bytesJeBild);
    if (platzgroesse_ > budget_) {
        // Ein Bild größer als das Budget: das Budget wächst auf dieses eine Bild.
        if (bereich_) {
            munmap(bereich_, budget_);
            bereich_ = nullptr;
        }
        budget_ = platzgroesse_;
    }
    if (!bereich_) {
        void* bereich = mmap(nullptr, budget_, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (bereich == MAP_FAILED) {
            throw std::bad_alloc();
        }
        madvise(bereich, budget_, MADV_HUGEPAGE);
        bereich_ = static_cast<uint8_t*>(bereich);
    }
    plaetze_ = budget_ / platzgroesse_;
}

std::size_t Bildspeicher::FreierPlatz() {
    if (!frei_.empty()) {
        const std::size_t platz = frei_.back();
        frei_.pop_back();
        return platz;
    }
    if (unberuehrt_ < plaetze_) {
        return unberuehrt_++;
    }
    const Eintrag& letzter = liste_.back();
    const std::size_t platz = letzter.platz;
    orte_.erase(letzter.nummer);
    liste_.pop_back();
    return platz;
}

const Rohbild& Bildspeicher::Aufnehmen(int nummer, const FFMS_Frame& bild) {
    const std::size_t bytes = Rohbild::Bytes(bild);
    if (Aufgerundet(bytes) != platzgroesse_) {
        Einteilen(bytes);
    }
    if (const auto alt = orte_.find(nummer); alt != orte_.end()) {
        frei_.push_back(alt->second->platz);
        liste_.erase(alt->second);
        orte_.erase(alt);
    }
    const std::size_t platz = FreierPlatz();
    liste_.push_front({nummer, platz, {}});
    orte_[nummer] = liste_.begin();
    liste_.front().bild.Kopiere(bild, bereich_ + platz * platzgroesse_);
    return liste_.front().bild;
}

std::size_t Bildspeicher::Fassung(std::size_t bytesJeBild) const {
    return std::max<std::size_t>(1, budget_ / std::max<std::size_t>(1, Aufgerundet(bytesJeBild)));
}

void Bildspeicher::Leeren() {
    liste_.clear();
    orte_.clear();
    frei_.clear();
    unberuehrt_ = 0;
}

} // namespace kinovark
