#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kinovark {

// Ein eigener Thread für jeweils einen Auftrag. Wer einen Auftrag erteilt, wartet vor dem
// nächsten Auftrag und vor dem Lesen der Ergebnisse mit Warte() auf sein Ende; Warte() macht
// alles sichtbar, was der Auftrag geschrieben hat. So greifen beide Threads nie zugleich auf
// dieselben Daten zu, ohne dass die Daten selbst eine Sperre brauchen.
class Hintergrundauftrag {
public:
    Hintergrundauftrag();
    // Wartet den laufenden Auftrag ab und beendet den Thread.
    ~Hintergrundauftrag();
    Hintergrundauftrag(const Hintergrundauftrag&) = delete;
    Hintergrundauftrag& operator=(const Hintergrundauftrag&) = delete;

    // Wartet einen laufenden Auftrag ab und startet dann `auftrag`. Der Auftrag darf nicht werfen.
    void Starte(std::function<void()> auftrag);
    // Kehrt zurück, sobald kein Auftrag mehr läuft.
    void Warte();

private:
    void Schleife();

    std::mutex sperre_;
    std::condition_variable signal_;
    std::function<void()> auftrag_;
    bool beschaeftigt_ = false;
    bool ende_ = false;
    std::thread thread_; // zuletzt, damit alles andere steht, wenn er anläuft
};

} // namespace kinovark
