#include "video/Bildspeicher.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace kinovark {
namespace {

constexpr std::size_t Ausrichtung = 64;

std::size_t Aufgerundet(std::size_t wert) {
    return (wert + Ausrichtung - 1) / Ausrichtung * Ausrichtung;
}

// Der Bereich eines geschlossenen Videos bleibt für das nächste stehen: seine Seiten sind schon
// belegt, und eine frische Seite kostet beim ersten Schreiben ein Vielfaches des Kopierens.
// Aufgehoben wird nur ein Bereich, damit der Prozess nicht mehr als ein Budget hortet.
// Ein Bereich kann auch schon vor dem ersten Video bereitgelegt werden (Vorbereiten).
struct Reserve {
    std::mutex sperre;
    uint8_t* bereich = nullptr;
    std::size_t groesse = 0;
    std::atomic<bool> vorbereitet = false;
    std::jthread vorbereiter; // zuletzt: endet vor allem, was er benutzt
};

Reserve& DieReserve() {
    static Reserve reserve;
    return reserve;
}

uint8_t* BereichAnlegen(std::size_t groesse) {
    void* bereich = mmap(nullptr, groesse, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (bereich == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return static_cast<uint8_t*>(bereich);
}

uint8_t* BereichHolen(std::size_t groesse) {
    Reserve& reserve = DieReserve();
    {
        const std::lock_guard lock(reserve.sperre);
        if (reserve.bereich && reserve.groesse == groesse) {
            return std::exchange(reserve.bereich, nullptr);
        }
    }
    return BereichAnlegen(groesse);
}

void BereichAbgeben(uint8_t* bereich, std::size_t groesse) {
    Reserve& reserve = DieReserve();
    const std::lock_guard lock(reserve.sperre);
    if (reserve.bereich) {
        munmap(reserve.bereich, reserve.groesse);
    }
    reserve.bereich = bereich;
    reserve.groesse = groesse;
}

// Beschreibt den Bereich der Reserve Stück für Stück mit Nullen, nur wenn sonst nichts zu tun
// ist, und hört auf, sobald ein Video ihn nimmt. Erst das Schreiben belegt eine Seite ganz:
// MADV_POPULATE_WRITE allein lässt auf virtuellen Maschinen die teure erste Berührung übrig.
// Ein Stück ist klein, damit wer den Bereich nimmt, kaum auf diesen Thread wartet.
void Beschreiben(const std::stop_token& halt, uint8_t* bereich, std::size_t groesse) {
    const sched_param parameter{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &parameter);
    constexpr std::size_t Stueck = 256 * 1024;
    Reserve& reserve = DieReserve();
    for (std::size_t von = 0; von < groesse; von += Stueck) {
        const std::lock_guard lock(reserve.sperre);
        if (halt.stop_requested() || reserve.bereich != bereich) {
            return;
        }
        std::memset(bereich + von, 0, std::min(Stueck, groesse - von));
    }
    reserve.vorbereitet = true;
}

} // namespace

void Bildspeicher::Vorbereiten(std::size_t budget) {
    Reserve& reserve = DieReserve();
    const std::lock_guard lock(reserve.sperre);
    if (reserve.bereich || reserve.vorbereiter.joinable()) {
        return;
    }
    reserve.bereich = BereichAnlegen(budget);
    reserve.groesse = budget;
    reserve.vorbereiter = std::jthread(Beschreiben, reserve.bereich, budget);
}

bool Bildspeicher::Vorbereitet() {
    return DieReserve().vorbereitet;
}

Bildspeicher::Bildspeicher(std::size_t budget) : budget_(budget) {}

Bildspeicher::~Bildspeicher() {
    EinraeumenBeenden();
    if (bereich_) {
        BereichAbgeben(bereich_, budget_);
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
    EinraeumenBeenden();
    Leeren();
    platzgroesse_ = Aufgerundet(bytesJeBild);
    if (platzgroesse_ > budget_) {
        // Ein Bild größer als das Budget: das Budget wächst auf dieses eine Bild.
        if (bereich_) {
            BereichAbgeben(std::exchange(bereich_, nullptr), budget_);
        }
        budget_ = platzgroesse_;
    }
    if (!bereich_) {
        bereich_ = BereichHolen(budget_);
    }
    plaetze_ = budget_ / platzgroesse_;
    Einraeumen();
}

// Belegt die Seiten Platz für Platz, ohne ihren Inhalt zu ändern; ein Platz, den der Aufrufer
// gerade beschreibt, verträgt das. Ohne MADV_POPULATE_WRITE (vor Linux 5.14) unterbleibt es.
void Bildspeicher::Einraeumen() {
    const std::size_t anzahl = std::min(plaetze_, bilderHoechstens_);
    const std::size_t seite = std::size_t(sysconf(_SC_PAGESIZE));
    einraeumen_ = std::jthread([bereich = bereich_, groesse = platzgroesse_, budget = budget_,
                                anzahl, seite](std::stop_token halt) {
        // madvise will ganze Seiten; die Ränder der Nachbarplätze mit zu belegen schadet nicht.
        for (std::size_t i = 0; i < anzahl && !halt.stop_requested(); ++i) {
            const std::size_t von = i * groesse / seite * seite;
            const std::size_t bis =
                std::min(budget, ((i + 1) * groesse + seite - 1) / seite * seite);
            if (madvise(bereich + von, bis - von, MADV_POPULATE_WRITE) != 0) {
                return;
            }
        }
    });
}

void Bildspeicher::EinraeumenBeenden() {
    if (einraeumen_.joinable()) {
        einraeumen_.request_stop();
        einraeumen_.join();
    }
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
    const Platz platz = Reservieren(Rohbild::Bytes(bild));
    Rohbild kopie;
    kopie.Kopiere(bild, platz.anfang);
    return Eintragen(nummer, platz, kopie);
}

Bildspeicher::Platz Bildspeicher::Reservieren(std::size_t bytes) {
    if (Aufgerundet(bytes) != platzgroesse_) {
        Einteilen(bytes);
    }
    const std::size_t index = FreierPlatz();
    return {index, bereich_ + index * platzgroesse_, platzgroesse_};
}

const Rohbild& Bildspeicher::Eintragen(int nummer, const Platz& platz, const Rohbild& bild) {
    if (const auto alt = orte_.find(nummer); alt != orte_.end()) {
        frei_.push_back(alt->second->platz);
        liste_.erase(alt->second);
        orte_.erase(alt);
    }
    liste_.push_front({nummer, platz.index, bild});
    orte_[nummer] = liste_.begin();
    return liste_.front().bild;
}

void Bildspeicher::Zurueckgeben(const Platz& platz) {
    frei_.push_back(platz.index);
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
