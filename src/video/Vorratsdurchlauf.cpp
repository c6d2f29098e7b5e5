#include "video/Vorratsdurchlauf.h"

#include "video/FfmsFehler.h"

#include <sys/resource.h>
#include <unistd.h>

namespace kinovark {

Vorratsdurchlauf::Vorratsdurchlauf(Bildvorrat& vorrat, int anzahl, int versatz, Quellenbau bau,
                                   Sprungweise sprungweise, std::chrono::milliseconds ruhe)
    : vorrat_(vorrat), anzahl_(anzahl), versatz_(versatz), bau_(std::move(bau)),
      sprungweise_(std::move(sprungweise)), ruhe_(ruhe), ruheBis_(Uhr::now() + ruhe),
      thread_([this](const std::stop_token& halt) { Schleife(halt); }) {}

Vorratsdurchlauf::~Vorratsdurchlauf() {
    thread_.request_stop();
    signal_.notify_all();
}

void Vorratsdurchlauf::Vortritt() {
    const std::lock_guard lock(sperre_);
    ruheBis_ = std::max(ruheBis_, Uhr::now() + ruhe_);
}

void Vorratsdurchlauf::Wunsch(int nummer) {
    {
        const std::lock_guard lock(sperre_);
        wunsch_ = nummer;
        if (!wartetAufWunsch_) {
            return;
        }
        wartetAufWunsch_ = false;
        fertig_ = false;
    }
    signal_.notify_all();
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

double Vorratsdurchlauf::Sekunden() const {
    const std::lock_guard lock(sperre_);
    if (beginn_ == Uhr::time_point{}) {
        return 0;
    }
    return std::chrono::duration<double>((fertig_ ? ende_ : Uhr::now()) - beginn_).count();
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
        ende_ = Uhr::now();
    }
    signal_.notify_all();
}

// Endet am letzten Bild oder beim ersten Fehler: was fehlt, decodiert die Bildfolge wie ohne
// Vorrat. Die Quelle, ihre Decoder-Threads und die Helfer enden mit dem Durchlauf, so dass danach
// nichts mehr rechnet; nur ein voller Vorrat hält sie für den nächsten Wunsch.
void Vorratsdurchlauf::Schleife(const std::stop_token& halt) {
    setpriority(PRIO_PROCESS, id_t(gettid()), 19);
    if (!Ruhen(halt)) {
        return Beenden();
    }
    {
        const std::lock_guard lock(sperre_);
        beginn_ = Uhr::now();
    }
    try {
        const FfmsVideoquelle quelle = bau_();
        Bildvorrat::Helfer helfer = Bildvorrat::HelferAnlegen();
        int anfang = 0;
        for (;;) {
            const Bildvorrat::Ablage ende = Fuellen(*quelle, helfer, anfang, halt);
            if (ende == Bildvorrat::Ablage::Voll) {
                fassung_ = std::max(fassung_, vorrat_.Stand().bilder);
            }
            // Ein Lauf ab der Mitte bis zum Ende lässt den Anfang aus: auch dann bleibt der
            // Durchlauf für einen Wunsch dort stehen.
            const bool teilweise = ende == Bildvorrat::Ablage::Voll ||
                                   (ende == Bildvorrat::Ablage::Gelungen && anfang > 0);
            if (!teilweise || !AufWunschWarten(halt) || !Ruhen(halt)) {
                break;
            }
            anfang = Neuanfang(*quelle);
        }
    } catch (const std::exception&) {
        // Quelle nicht anzulegen oder unbekanntes Pixelformat: die Bildfolge decodiert selbst.
    }
    Beenden();
}

// Legt die Bilder ab `anfang` der Reihe nach ab, bis zum Ende, bis der Vorrat voll ist oder ein
// Fehler kommt.
Bildvorrat::Ablage Vorratsdurchlauf::Fuellen(FFMS_VideoSource& quelle, Bildvorrat::Helfer& helfer,
                                             int anfang, const std::stop_token& halt) {
    for (int nummer = anfang; nummer < anzahl_; ++nummer) {
        if (!Ruhen(halt)) {
            return Bildvorrat::Ablage::Fehler;
        }
        FfmsFehler fehler;
        const FFMS_Frame* bild = FFMS_GetFrame(&quelle, nummer + versatz_, &fehler);
        if (!bild) {
            return Bildvorrat::Ablage::Fehler;
        }
        const Bildvorrat::Ablage ablage = vorrat_.Ablegen(nummer, Rohbild::Verweis(*bild), helfer);
        if (ablage != Bildvorrat::Ablage::Gelungen) {
            return ablage;
        }
        {
            const std::lock_guard lock(sperre_);
            ++abgelegt_;
        }
        signal_.notify_all();
    }
    return Bildvorrat::Ablage::Gelungen;
}

// Gilt als fertig, bis ein Wunsch kommt; false, wenn der Durchlauf enden soll.
bool Vorratsdurchlauf::AufWunschWarten(const std::stop_token& halt) {
    std::unique_lock lock(sperre_);
    fertig_ = true;
    ende_ = Uhr::now();
    wartetAufWunsch_ = true;
    signal_.notify_all();
    return signal_.wait(lock, halt, [&] { return !wartetAufWunsch_; });
}

// Leert den Vorrat und stellt die Quelle so, dass das zuletzt gewünschte Bild in die Mitte der
// Bilder fällt, die hineinpassen; liefert das erste Bild des neuen Laufs.
int Vorratsdurchlauf::Neuanfang(FFMS_VideoSource& quelle) {
    int wunsch = 0;
    {
        const std::lock_guard lock(sperre_);
        wunsch = wunsch_;
        abgelegt_ = 0;
    }
    vorrat_.Leeren();
    const int anfang =
        sprungweise_.schluesselbildVor(std::max(0, wunsch - std::max(1, fassung_) / 2));
    if (sprungweise_.vorsichtig && anfang > 0) {
        FfmsFehler fehler;
        FFMS_GetFrame(&quelle, anfang - 1 + versatz_, &fehler);
    }
    return anfang;
}

} // namespace kinovark
