#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

namespace kinovark {

// Belegt die Seiten eines Speicherbereichs auf einem eigenen Thread, bevor jemand hineinschreibt.
// Das erste Berühren einer Seite kostet, in virtuellen Maschinen besonders; geschieht es hier,
// rechnet der Schreiber derweil weiter, und das Belegen nutzt die Zeit, in der ein Kern frei ist.
// Der Thread erbt die Priorität dessen, der den Vorlauf anlegt.
//
// Belegt wird mit MADV_POPULATE_WRITE, das keinen Inhalt verändert: ob eine Seite schon
// beschrieben ist, wenn der Vorlauf sie erreicht, oder erst danach beschrieben wird, ist gleich.
// Ist der Schreiber schneller, belegt er die Seiten beim Schreiben selbst, wie ohne Vorlauf.
class Seitenvorlauf {
public:
    Seitenvorlauf();
    // Hält nach dem laufenden Stück an; danach darf der Bereich freigegeben werden.
    ~Seitenvorlauf();
    Seitenvorlauf(const Seitenvorlauf&) = delete;
    Seitenvorlauf& operator=(const Seitenvorlauf&) = delete;

    // Belegt die Seiten von `bereich` bis `bereich + bis`. Ein anderer Bereich ersetzt den vorigen,
    // und es wird von seinem Anfang an belegt.
    void Belegen(uint8_t* bereich, std::size_t bis);
    // Wartet, bis alles bis zum zuletzt genannten Ende belegt ist.
    void Abwarten();

private:
    void Schleife(const std::stop_token& halt);

    std::mutex sperre_;
    std::condition_variable_any signal_;
    uint8_t* bereich_ = nullptr;
    std::size_t bis_ = 0;
    std::size_t erledigt_ = 0;
    std::jthread thread_; // zuletzt, damit alles andere steht, wenn er anläuft
};

} // namespace kinovark
