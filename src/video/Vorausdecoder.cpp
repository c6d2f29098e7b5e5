/*
 * Passes decode jobs to a worker thread and hands the results back to one caller. Each job travels
 * as a single Ergebnis from auftraege_ to fertig_, so its slot comes back even after a failure.
 * sperre_ guards both queues and inArbeit_, and signal_ wakes both sides; the lock is released
 * while a frame is decoded, so new jobs can be queued meanwhile.
 */
#include "video/Vorausdecoder.h"

#include <utility>

namespace kinovark {

Vorausdecoder::Vorausdecoder(Decodierer decodierer)
    : decodierer_(std::move(decodierer)),
      thread_([this](const std::stop_token& halt) { Schleife(halt); }) {}

// The result of Anhalten is dropped. thread_ is destroyed first as the last member, asking the
// loop to stop and joining it while mutex and queues still exist.
Vorausdecoder::~Vorausdecoder() {
    Anhalten();
}

void Vorausdecoder::Auftragen(int nummer, const Bildspeicher::Platz& platz) {
    {
        const std::lock_guard lock(sperre_);
        Ergebnis auftrag;
        auftrag.nummer = nummer;
        auftrag.platz = platz;
        auftraege_.push_back(std::move(auftrag));
    }
    ++ausstehend_;
    signal_.notify_all();
}

// Call with sperre_ held. A number never queued counts as done, so Abholen does not block on it.
bool Vorausdecoder::Erledigt(int nummer) const {
    if (inArbeit_ == nummer) {
        return false;
    }
    for (const Ergebnis& auftrag : auftraege_) {
        if (auftrag.nummer == nummer) {
            return false;
        }
    }
    return true;
}

std::vector<Vorausdecoder::Ergebnis> Vorausdecoder::Herausgeben() {
    ausstehend_ -= fertig_.size();
    return std::exchange(fertig_, {});
}

std::vector<Vorausdecoder::Ergebnis> Vorausdecoder::Abholen(int nummer) {
    std::unique_lock lock(sperre_);
    signal_.wait(lock, [&] { return Erledigt(nummer); });
    return Herausgeben();
}

std::vector<Vorausdecoder::Ergebnis> Vorausdecoder::Anhalten() {
    std::unique_lock lock(sperre_);
    while (!auftraege_.empty()) {
        fertig_.push_back(std::move(auftraege_.front()));
        auftraege_.pop_front();
    }
    signal_.wait(lock, [&] { return inArbeit_ < 0; });
    return Herausgeben();
}

// Nach einem misslungenen Bild ist offen, wo FFMS2 steht: die übrigen Aufträge werden verworfen,
// und der Aufrufer decodiert das Bild selbst, um den Fehler zu melden.
void Vorausdecoder::Schleife(const std::stop_token& halt) {
    std::unique_lock lock(sperre_);
    while (signal_.wait(lock, halt, [&] { return !auftraege_.empty(); })) {
        Ergebnis auftrag = std::move(auftraege_.front());
        auftraege_.pop_front();
        inArbeit_ = auftrag.nummer;
        lock.unlock();
        try {
            const FFMS_Frame* bild = decodierer_(auftrag.nummer);
            if (bild && Rohbild::Bytes(*bild) <= auftrag.platz.groesse) {
                auftrag.bild.Kopiere(*bild, auftrag.platz.anfang);
                auftrag.gelungen = true;
            }
        } catch (const std::exception&) {
            // Unbekanntes Pixelformat: der Aufrufer decodiert das Bild selbst und meldet es.
        }
        // inArbeit_ is cleared and the result stored under one lock, so Erledigt cannot report the
        // frame done before it lies in fertig_.
        lock.lock();
        inArbeit_ = -1;
        const bool gelungen = auftrag.gelungen;
        fertig_.push_back(std::move(auftrag));
        while (!gelungen && !auftraege_.empty()) {
            fertig_.push_back(std::move(auftraege_.front()));
            auftraege_.pop_front();
        }
        signal_.notify_all();
    }
}

} // namespace kinovark
