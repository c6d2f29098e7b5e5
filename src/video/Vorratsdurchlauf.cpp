#include "video/Vorratsdurchlauf.h"

#include "video/FfmsFehler.h"

#include <sys/resource.h>
#include <unistd.h>

namespace kinovark {

Vorratsdurchlauf::Vorratsdurchlauf(Bildvorrat& vorrat, int anzahl, int versatz, Quellenbau bau,
                                   std::chrono::milliseconds ruhe)
    : vorrat_(vorrat), anzahl_(anzahl), versatz_(versatz), bau_(std::move(bau)), ruhe_(ruhe),
      ruheBis_(Uhr::now() + ruhe),
      thread_([this](const std::stop_token& halt) { Schleife(halt); }) {}

Vorratsdurchlauf::~Vorratsdurchlauf() {
    thread_.request_stop();
    signal_.notify_all();
}

void Vorratsdurchlauf::Vortritt() {
    const std::lock_guard lock(sperre_);
    ruheBis_ = std::max(ruheBis_, Uhr::now() + ruhe_);
}

void Vorratsdurchlauf::Fortsetzen() {
    {
        const std::lock_guard lock(sperre_);
        ruheBis_ = Uhr::now();
    }
    signal_.notify_all();
}

void Vorratsdurchlauf::Abwarten(int mindestens) {
    std::unique_lock lock(sperre_);
    signal_.wait(lock, [&] { return fertig_ || abgelegt_ >= mindestens; });
}

bool Vorratsdurchlauf::Fertig() const {
    const std::lock_guard lock(sperre_);
    return fertig_;
}

bool Vorratsdurchlauf::Ruht() const {
    const std::lock_guard lock(sperre_);
    return !fertig_ && Uhr::now() < ruheBis_;
}

// Wartet, solange der Benutzer Vortritt hat; false, wenn der Durchlauf enden soll.
bool Vorratsdurchlauf::Ruhen(const std::stop_token& halt) {
    std::unique_lock lock(sperre_);
    while (!halt.stop_requested() && Uhr::now() < ruheBis_) {
        const Uhr::time_point bis = ruheBis_;
        signal_.wait_until(lock, halt, bis, [&] { return Uhr::now() >= ruheBis_; });
    }
    return !halt.stop_requested();
}

void Vorratsdurchlauf::Beenden() {
    {
        const std::lock_guard lock(sperre_);
        fertig_ = true;
    }
    signal_.notify_all();
}

// Endet am letzten Bild, bei vollem Vorrat oder beim ersten Fehler: was fehlt, decodiert die
// Bildfolge wie ohne Vorrat. Die Quelle und ihre Decoder-Threads enden mit dem Durchlauf, so
// dass danach nichts mehr rechnet.
void Vorratsdurchlauf::Schleife(const std::stop_token& halt) {
    setpriority(PRIO_PROCESS, id_t(gettid()), 19);
    if (!Ruhen(halt)) {
        return Beenden();
    }
    try {
        const FfmsVideoquelle quelle = bau_();
        for (int nummer = 0; nummer < anzahl_ && Ruhen(halt); ++nummer) {
            FfmsFehler fehler;
            const FFMS_Frame* bild = FFMS_GetFrame(quelle.get(), nummer + versatz_, &fehler);
            if (!bild || !vorrat_.Ablegen(nummer, Rohbild::Verweis(*bild))) {
                break;
            }
            {
                const std::lock_guard lock(sperre_);
                ++abgelegt_;
            }
            signal_.notify_all();
        }
    } catch (const std::exception&) {
        // Quelle nicht anzulegen oder unbekanntes Pixelformat: die Bildfolge decodiert selbst.
    }
    Beenden();
}

} // namespace kinovark
