/*
 * One worker thread runs one job at a time, handed over in auftrag_ under sperre_. Starte sets
 * beschaeftigt_ and Schleife clears it after the job; Starte, Warte and the destructor wait for
 * that. signal_ serves both directions, hence notify_all.
 */
#include "common/Hintergrundauftrag.h"

namespace kinovark {

Hintergrundauftrag::Hintergrundauftrag() : thread_([this] { Schleife(); }) {}

Hintergrundauftrag::~Hintergrundauftrag() {
    {
        std::unique_lock lock(sperre_);
        signal_.wait(lock, [this] { return !beschaeftigt_; });
        ende_ = true;
    }
    signal_.notify_all();
    thread_.join();
}

void Hintergrundauftrag::Starte(std::function<void()> auftrag) {
    {
        std::unique_lock lock(sperre_);
        signal_.wait(lock, [this] { return !beschaeftigt_; });
        auftrag_ = std::move(auftrag);
        beschaeftigt_ = true;
    }
    signal_.notify_all();
}

void Hintergrundauftrag::Warte() {
    std::unique_lock lock(sperre_);
    signal_.wait(lock, [this] { return !beschaeftigt_; });
}

void Hintergrundauftrag::Schleife() {
    std::unique_lock lock(sperre_);
    for (;;) {
        signal_.wait(lock, [this] { return beschaeftigt_ || ende_; });
        if (!beschaeftigt_) {
            return;
        }
        std::function<void()> auftrag = std::move(auftrag_);
        // Runs the job unlocked but with beschaeftigt_ still true, so waiting callers stay blocked
        // until it ends.
        lock.unlock();
        auftrag();
        lock.lock();
        beschaeftigt_ = false;
        signal_.notify_all();
    }
}

} // namespace kinovark
