/*
 * Populates a memory range ahead of its writer on a worker thread, in steps of at most 2 MiB.
 * Belegen sets the target, the loop advances the progress towards it, and Abwarten sleeps until
 * both meet. One mutex guards all three values.
 */
#include "video/Seitenvorlauf.h"

#include <algorithm>
#include <sys/mman.h>

namespace kinovark {
namespace {

// Eine große Seite je Aufruf: so hält der Thread bald an, wenn er enden soll.
constexpr std::size_t Stueck = std::size_t(2) << 20;

} // namespace

Seitenvorlauf::Seitenvorlauf() : thread_([this](const std::stop_token& halt) { Schleife(halt); }) {}

Seitenvorlauf::~Seitenvorlauf() {
    thread_.request_stop();
    thread_.join();
}

void Seitenvorlauf::Abwarten() {
    std::unique_lock lock(sperre_);
    signal_.wait(lock, [this] { return erledigt_ >= bis_; });
}

void Seitenvorlauf::Belegen(uint8_t* bereich, std::size_t bis) {
    {
        const std::lock_guard lock(sperre_);
        if (bereich != bereich_) {
            bereich_ = bereich;
            bis_ = 0;
            erledigt_ = 0;
        }
        // Within one range the target only grows; a smaller or equal end changes nothing.
        if (bis <= bis_) {
            return;
        }
        bis_ = bis;
    }
    signal_.notify_all();
}

void Seitenvorlauf::Schleife(const std::stop_token& halt) {
    std::unique_lock lock(sperre_);
    while (signal_.wait(lock, halt, [this] { return erledigt_ < bis_; })) {
        uint8_t* const bereich = bereich_;
        const std::size_t von = erledigt_;
        const std::size_t bis = std::min(bis_, von + Stueck);
        // Unlocked during the slow call, so Belegen can meanwhile switch ranges; progress then
        // counts only if the range still matches.
        lock.unlock();
#ifdef MADV_POPULATE_WRITE
        madvise(bereich + von, bis - von, MADV_POPULATE_WRITE);
#endif
        lock.lock();
        if (bereich_ == bereich) {
            erledigt_ = std::max(erledigt_, bis);
        }
        signal_.notify_all();
    }
}

} // namespace kinovark
