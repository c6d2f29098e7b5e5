#pragma once

#include "video/Bildvorrat.h"
#include "video/FfmpegBesitz.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kinovark {

// Der Durchlauf, der ein geöffnetes Video einmal vom ersten bis zum letzten Bild der Reihe nach
// decodiert und jedes Bild im Bildvorrat ablegt. Er decodiert mit einer eigenen Quelle, die er
// auf seinem Thread anlegt: der läuft mit der niedrigsten Priorität, und die Threads des
// Decoders, die Helfer beim Verdichten und der Vorlauf der Seiten, die dabei entstehen, erben sie.
// Der Reihe nach decodiert ist jedes Bild richtig, auch in Containern, in denen ein Sprung
// daneben landen kann (siehe Bildfolge).
//
// Das Bild des Benutzers geht vor: bevor die Bildfolge selbst decodiert, ruft sie Vortritt().
// Der Durchlauf beendet dann sein Bild und ruht, bis `ruhe` lang kein Vortritt mehr kam; jeder
// weitere Vortritt verlängert die Ruhe. Nach dem Öffnen ruht er ebenso, während das erste Bild
// gezeigt wird. Fortsetzen() beendet die Ruhe sofort. Der Destruktor hält ihn nach dem
// laufenden Bild an.
//
// Ist das Budget des Vorrats erschöpft, bevor das Video zu Ende ist, wartet der Durchlauf ohne zu
// rechnen. Bittet die Bildfolge dann um ein Bild, das nicht im Vorrat liegt (Wunsch), leert er
// den Vorrat und füllt ihn neu mit den Bildern um dieses herum, vom Schlüsselbild davor an.
class Vorratsdurchlauf {
public:
    // Legt die eigene Quelle an; läuft auf dem Thread des Durchlaufs.
    using Quellenbau = std::function<FfmsVideoquelle()>;
    // Wie die Quelle springt: das Schlüsselbild vor einem Bild, und ob vorher das Bild davor zu
    // decodieren ist (siehe Bildfolge).
    struct Sprungweise {
        std::function<int(int nummer)> schluesselbildVor;
        bool vorsichtig = false;
    };

    // `versatz`: Nummer bei FFMS2 = Nummer im Vorrat + versatz.
    Vorratsdurchlauf(Bildvorrat& vorrat, int anzahl, int versatz, Quellenbau bau,
                     Sprungweise sprungweise, std::chrono::milliseconds ruhe);
    ~Vorratsdurchlauf();
    Vorratsdurchlauf(const Vorratsdurchlauf&) = delete;
    Vorratsdurchlauf& operator=(const Vorratsdurchlauf&) = delete;

    void Vortritt();
    // Das Bild `nummer` fehlt im Vorrat; ist er voll, wird er um dieses Bild herum neu gefüllt.
    void Wunsch(int nummer);
    void Fortsetzen();
    // Wartet, bis der Durchlauf `mindestens` Bilder abgelegt hat oder zu Ende ist.
    void Abwarten(int mindestens);
    bool Fertig() const;
    bool Ruht() const;
    // Sekunden vom Beginn des Decodierens bis zum Ende (solange er läuft: bis jetzt).
    double Sekunden() const;

private:
    using Uhr = std::chrono::steady_clock;
    void Schleife(const std::stop_token& halt);
    Bildvorrat::Ablage Fuellen(FFMS_VideoSource& quelle, Bildvorrat::Helfer& helfer, int anfang,
                               const std::stop_token& halt);
    bool AufWunschWarten(const std::stop_token& halt);
    int Neuanfang(FFMS_VideoSource& quelle);
    bool Ruhen(const std::stop_token& halt);
    void Beenden();

    Bildvorrat& vorrat_;
    const int anzahl_;
    const int versatz_;
    const Quellenbau bau_;
    const Sprungweise sprungweise_;
    const std::chrono::milliseconds ruhe_;
    mutable std::mutex sperre_;
    std::condition_variable_any signal_;
    Uhr::time_point ruheBis_;
    Uhr::time_point beginn_{}, ende_{};
    int abgelegt_ = 0;
    bool fertig_ = false;
    bool wartetAufWunsch_ = false;
    int wunsch_ = 0;
    int fassung_ = 0;     // so viele Bilder fasste der Vorrat, als er voll war (nur der Thread)
    std::jthread thread_; // zuletzt, damit alles andere steht, wenn er anläuft
};

} // namespace kinovark
