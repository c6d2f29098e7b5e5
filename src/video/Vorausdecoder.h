#pragma once

#include "video/Bildspeicher.h"
#include "video/Rohbild.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kinovark {

// Ein eigener Thread, der Bilder der Reihe nach voraus decodiert, jedes in einen Platz, den der
// Aufrufer dafür im Bildspeicher reserviert hat. Er arbeitet die Aufträge ab, ohne auf den
// Aufrufer zu warten: während der das gezeigte Bild wandelt, entsteht schon das übernächste.
// Der Speicher selbst gehört weiter allein dem Aufrufer; er trägt die fertigen Bilder ein.
// Auf FFMS2 greift nur zu, wer gerade an der Reihe ist: der Thread, solange Aufträge offen
// sind, der Aufrufer erst nach Anhalten().
class Vorausdecoder {
public:
    // Holt das Bild `nummer` von FFMS2 (nullptr, wenn es misslingt); läuft auf dem Thread.
    using Decodierer = std::function<const FFMS_Frame*(int nummer)>;

    struct Ergebnis {
        int nummer = 0;
        Bildspeicher::Platz platz;
        Rohbild bild;
        bool gelungen = false; // false: misslungen oder verworfen, bevor FFMS2 es anfasste
    };

    explicit Vorausdecoder(Decodierer decodierer);
    // Hält an und beendet den Thread.
    ~Vorausdecoder();
    Vorausdecoder(const Vorausdecoder&) = delete;
    Vorausdecoder& operator=(const Vorausdecoder&) = delete;

    // Bild `nummer` in `platz` decodieren, nach allen schon erteilten Aufträgen.
    void Auftragen(int nummer, const Bildspeicher::Platz& platz);
    // Wie viele Aufträge erteilt und noch nicht abgeholt sind.
    std::size_t Ausstehend() const { return ausstehend_; }
    // Gibt die fertigen Ergebnisse heraus; ist `nummer` aufgetragen, wartet es zuerst, bis das
    // Bild fertig ist oder der Thread davor aufgegeben hat.
    std::vector<Ergebnis> Abholen(int nummer);
    // Verwirft alle nicht begonnenen Aufträge, wartet den laufenden ab und gibt alles heraus,
    // auch die verworfenen (mit ihren Plätzen). Danach ist FFMS2 frei für den Aufrufer.
    std::vector<Ergebnis> Anhalten();

private:
    void Schleife(const std::stop_token& halt);
    bool Erledigt(int nummer) const;
    std::vector<Ergebnis> Herausgeben();

    Decodierer decodierer_;
    std::size_t ausstehend_ = 0; // nur der Aufrufer
    mutable std::mutex sperre_;
    std::condition_variable_any signal_;
    std::deque<Ergebnis> auftraege_;
    std::vector<Ergebnis> fertig_;
    int inArbeit_ = -1;
    std::jthread thread_; // zuletzt, damit alles andere steht, wenn er anläuft
};

} // namespace kinovark
