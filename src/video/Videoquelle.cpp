/*
 * Turns a playback position into the RGB picture visible there. No timer advances the position:
 * while playing, it is computed from the stored position, the clock reading at the start and the
 * time factor, and frame number, frame time and picture all follow from it. VideoOeffnen creates
 * the Bildfolge that supplies frames and the Bildwandler that converts them; Schliessen drops both
 * and resets position and playback, but keeps the active flag and the time factor. Without an open
 * video the frame queries answer with -1, 0, false or empty values.
 */
#include "video/Videoquelle.h"

#include "video/Bildfolge.h"
#include "video/Bildspeicher.h"
#include "video/Bildwandler.h"

#include "common/Fehler.h"
#include "common/Zahlentext.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <unistd.h>

namespace kinovark {
namespace {

using Uhr = std::chrono::steady_clock;

// Mit Vorrat teilt sich das Speicherbudget: fünf Achtel für den Vorrat, ein Achtel für den
// Bildspeicher der Quelle (die Bilder, die noch nicht im Vorrat liegen, und die voraus
// decodierten), das letzte Viertel bleibt den Decodern der Quelle und des Durchlaufs, die bei
// Full HD zusammen rund 200 MB halten.
std::size_t Bildspeicheranteil(std::size_t budget) {
    return budget / 8;
}

std::size_t Vorratsanteil(std::size_t budget) {
    return budget / 8 * 5;
}

// isDetached is false for a null image, so that case is tested separately. An image whose data the
// caller still shares would be copied in full on the first write.
bool Beschreibbar(const QImage& puffer) {
    return puffer.isNull() || puffer.isDetached();
}

} // namespace

struct Videoquelle::Zustand {
    Zustand(std::size_t budget, int threads, Vorratseinstellung vorratseinstellung)
        : speicherbudget(budget), decoderthreads(threads), vorrat(std::move(vorratseinstellung)) {}

    std::size_t speicherbudget;
    int decoderthreads;
    Vorratseinstellung vorrat;
    Indizierfortschritt fortschritt;
    bool aktiv = false;
    std::unique_ptr<Bildfolge> bilder;
    std::unique_ptr<Bildwandler> wandler;
    int32_t position = 0;
    long double zeitfaktor = 1;
    bool spielt = false;
    Uhr::time_point spielbeginn;
    // Zwei Bildpuffer im Wechsel: der Aufrufer behält eine flache Kopie des einen, in den
    // anderen wird das nächste Bild gewandelt, ohne neuen Speicher anzufordern.
    std::array<QImage, 2> puffer;
    int gezeigterPuffer = 0;
    int gewandeltesBild = -1;
};

std::size_t Videoquelle::StandardSpeicherbudget() {
    constexpr std::size_t MB = 1u << 20;
    const long seiten = sysconf(_SC_PHYS_PAGES), seitengroesse = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure; the 0 used then ends at the lower bound. 8 GB of RAM give 512
    // MB, 16 GB would give 1 GB and are cut to 768 MB.
    const std::size_t arbeitsspeicher =
        seiten > 0 && seitengroesse > 0 ? std::size_t(seiten) * std::size_t(seitengroesse) : 0;
    return std::clamp(arbeitsspeicher / 16, 256 * MB, 768 * MB);
}

void Videoquelle::SpeicherVorbereiten() {
    Bildspeicher::Vorbereiten(Bildspeicheranteil(StandardSpeicherbudget()));
}

Vorratseinstellung Videoquelle::StandardVorrat() {
    constexpr std::size_t GB = std::size_t(1) << 30;
    return {.an = true,
            .grenzen = {.speicher = Vorratsanteil(StandardSpeicherbudget()),
                        .platte = 4 * GB,
                        .ordner = Bildvorrat::StandardOrdner()}};
}

Videoquelle::Videoquelle(std::size_t speicherbudget, int decoderthreads, Vorratseinstellung vorrat)
    : z_(std::make_unique<Zustand>(vorrat.an ? Bildspeicheranteil(speicherbudget) : speicherbudget,
                                   decoderthreads > 0 ? decoderthreads
                                                      : Bildfolge::StandardDecoderthreads(),
                                   std::move(vorrat))) {
    // Asks the stored copy, since the parameter has been moved from by now. In the call above
    // vorrat.an could still be read, as the move happens only inside make_unique.
    if (z_->vorrat.an) {
        Bildvorrat::Aufraeumen(z_->vorrat.grenzen.ordner);
    }
}

Videoquelle::~Videoquelle() = default;

void Videoquelle::IndizierfortschrittSetzen(Indizierfortschritt fortschritt) {
    z_->fortschritt = std::move(fortschritt);
}

void Videoquelle::VideoAktivieren() {
    z_->aktiv = true;
}

void Videoquelle::VideoDeaktivieren() {
    Schliessen();
    z_->aktiv = false;
}

bool Videoquelle::VideoSpielt() const {
    return z_->spielt;
}

bool Videoquelle::VideoAktiv() const {
    return z_->aktiv;
}

void Videoquelle::VideoStoppen() {
    VideoPausieren();
}

void Videoquelle::VideoLeeren() {
    Schliessen();
}

// gewandeltesBild must be reset along with the buffers: if the next video stood on the same frame
// number, VideoBildHolen would take it as already converted and skip the conversion.
void Videoquelle::Schliessen() {
    z_->bilder.reset();
    z_->wandler.reset();
    z_->puffer = {};
    z_->gewandeltesBild = -1;
    z_->position = 0;
    z_->spielt = false;
}

void Videoquelle::VideoOeffnen(const QString& pfad) {
    Schliessen();
    z_->aktiv = true;
    // If this constructor throws, the previous video is already closed and the source stays active
    // without one, which the null checks on bilder cover.
    z_->bilder = std::make_unique<Bildfolge>(pfad, z_->fortschritt, z_->speicherbudget,
                                             z_->decoderthreads, z_->vorrat);
    z_->bilder->ZeitfaktorSetzen(z_->zeitfaktor);
    z_->wandler = std::make_unique<Bildwandler>();
}

void Videoquelle::ZeitfaktorSetzen(long double faktor) {
    if (faktor == z_->zeitfaktor) {
        return;
    }
    // Beim Abspielen geht es von der erreichten Stelle an mit dem neuen Faktor weiter.
    z_->position = VideoPositionLesen();
    // Position and start point move together; with the old start point, the time already played
    // would be added a second time.
    z_->spielbeginn = Uhr::now();
    z_->zeitfaktor = faktor;
    if (z_->bilder) {
        z_->bilder->ZeitfaktorSetzen(faktor);
    }
}

long double Videoquelle::Zeitfaktor() const {
    return z_->zeitfaktor;
}

const Zeitachse& Videoquelle::Zeiten() const {
    static const Zeitachse ohneVideo;
    return z_->bilder ? z_->bilder->Zeiten() : ohneVideo;
}

double Videoquelle::Bildrate() const {
    return z_->bilder ? z_->bilder->Bildrate() : 0.0;
}

int32_t Videoquelle::VideoDauerLesen() const {
    return z_->bilder ? z_->bilder->Dauer() : 0;
}

void Videoquelle::VideoPositionSetzen(int32_t ms) {
    if (!z_->aktiv) {
        return;
    }
    // The value is stored unclamped. Restarting the clock makes a jump during playback go on from
    // ms instead of adding the time played before it.
    z_->position = ms;
    z_->spielbeginn = Uhr::now();
}

int32_t Videoquelle::VideoPositionLesen() const {
    if (!z_->aktiv) {
        return 0;
    }
    if (!z_->spielt) {
        return z_->position;
    }
    // In der Zeitlupe läuft die Zeit des Programms langsamer als die Uhr, das Bild so schnell
    // wie in der Datei.
    const auto gespielt = int64_t(
        std::chrono::duration<long double, std::milli>(Uhr::now() - z_->spielbeginn).count() *
        z_->zeitfaktor);
    // From 1000 ms, 500 ms on the clock at factor 0.25 give 1125 ms. The position stops growing at
    // the duration, yet spielt stays true. The inner max keeps the upper bound from falling below
    // the lower one, which clamp requires, when the position lies beyond the end.
    return int32_t(std::clamp<int64_t>(z_->position + gespielt, z_->position,
                                       std::max(z_->position, VideoDauerLesen())));
}

void Videoquelle::VideoAbspielen() {
    if (!z_->aktiv || !z_->bilder || z_->spielt) {
        return;
    }
    z_->spielbeginn = Uhr::now();
    z_->spielt = true;
}

void Videoquelle::VideoPausieren() {
    if (!z_->spielt) {
        return;
    }
    // Has to come before spielt is cleared, because afterwards VideoPositionLesen returns only the
    // old stored position.
    z_->position = VideoPositionLesen();
    z_->spielt = false;
}

QSize Videoquelle::VideoGroesseLesen() const {
    return z_->aktiv && z_->bilder ? z_->bilder->Groesse() : QSize(0, 0);
}

int Videoquelle::AngezeigteBildnummer() const {
    return z_->aktiv && z_->bilder ? z_->bilder->BildBei(VideoPositionLesen()) : -1;
}

int32_t Videoquelle::AngezeigteBildzeit() const {
    const int nummer = AngezeigteBildnummer();
    return nummer < 0 ? -1 : z_->bilder->Bildzeit(nummer);
}

int32_t Videoquelle::FolgendeBildzeit() const {
    const int nummer = AngezeigteBildnummer();
    if (nummer < 0 || nummer + 1 >= z_->bilder->Anzahl()) {
        return -1;
    }
    return z_->bilder->Bildzeit(nummer + 1);
}

Vorratsstand Videoquelle::VorratStand() const {
    if (!z_->bilder) {
        Vorratsstand leer;
        leer.fertig = true;
        return leer;
    }
    return z_->bilder->VorratStand();
}

std::vector<std::pair<int32_t, int32_t>> Videoquelle::VorratZeiten() const {
    std::vector<std::pair<int32_t, int32_t>> zeiten;
    if (!z_->bilder) {
        return zeiten;
    }
    const Bildfolge& bilder = *z_->bilder;
    for (const auto& [erstes, letztes] : bilder.VorratLaeufe()) {
        // Runs name their first and last frame inclusively, so a run ends where the next frame
        // begins; frames 0 to 24 at 40 ms spacing give 0 to 1000 ms. The last frame has no
        // successor and ends at the duration.
        const int32_t ende =
            letztes + 1 < bilder.Anzahl() ? bilder.Bildzeit(letztes + 1) : bilder.Dauer();
        zeiten.emplace_back(bilder.Bildzeit(erstes), ende);
    }
    return zeiten;
}

void Videoquelle::VorratFortsetzen() {
    if (z_->bilder) {
        z_->bilder->VorratFortsetzen();
    }
}

void Videoquelle::VorratAbwarten(int mindestens) {
    if (z_->bilder) {
        z_->bilder->VorratAbwarten(mindestens);
    }
}

bool Videoquelle::VideoBildHolen(QImage& bild) {
    const int nummer = AngezeigteBildnummer();
    if (nummer < 0) {
        return false;
    }
    if (nummer != z_->gewandeltesBild) {
        const int frei = Beschreibbar(z_->puffer[1 - z_->gezeigterPuffer]) ? 1 - z_->gezeigterPuffer
                                                                           : z_->gezeigterPuffer;
        try {
            z_->wandler->Wandle(z_->bilder->Bild(nummer), z_->bilder->Drehung(), z_->puffer[frei]);
        } catch (const std::exception&) {
            // gewandeltesBild keeps its old number, so the next call for this frame tries again;
            // bild stays untouched.
            return false;
        }
        z_->gezeigterPuffer = frei;
        z_->gewandeltesBild = nummer;
    }
    bild = z_->puffer[z_->gezeigterPuffer];
    return true;
}

} // namespace kinovark
