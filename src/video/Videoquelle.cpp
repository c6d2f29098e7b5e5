#include "video/Videoquelle.h"

#include "video/Bildfolge.h"
#include "video/Bildwandler.h"

#include "common/Fehler.h"
#include "common/Zahlentext.h"

#include <algorithm>
#include <unistd.h>

namespace kinovark {
namespace {

bool Beschreibbar(const QImage& puffer) {
    return puffer.isNull() || puffer.isDetached();
}

} // namespace

int32_t ZeitZuBildnummer(int32_t ms, int32_t BilderProSekunde) {
    return Runden(ms * (static_cast<long double>(BilderProSekunde) / 1000.0L));
}

std::size_t Videoquelle::StandardSpeicherbudget() {
    constexpr std::size_t MB = 1u << 20;
    const long seiten = sysconf(_SC_PHYS_PAGES), seitengroesse = sysconf(_SC_PAGESIZE);
    const std::size_t arbeitsspeicher =
        seiten > 0 && seitengroesse > 0 ? std::size_t(seiten) * std::size_t(seitengroesse) : 0;
    return std::clamp(arbeitsspeicher / 16, 256 * MB, 768 * MB);
}

Videoquelle::Videoquelle(std::size_t speicherbudget) : speicherbudget_(speicherbudget) {}

Videoquelle::~Videoquelle() = default;

void Videoquelle::IndizierfortschrittSetzen(Indizierfortschritt fortschritt) {
    fortschritt_ = std::move(fortschritt);
}

void Videoquelle::VideoAktivieren() {
    aktiv_ = true;
}

void Videoquelle::VideoDeaktivieren() {
    Schliessen();
    aktiv_ = false;
}

bool Videoquelle::VideoAktiv() const {
    return aktiv_;
}

void Videoquelle::VideoStoppen() {
    VideoPausieren();
}

void Videoquelle::VideoLeeren() {
    Schliessen();
}

void Videoquelle::Schliessen() {
    bilder_.reset();
    wandler_.reset();
    puffer_ = {};
    gewandeltesBild_ = -1;
    position_ = 0;
    spielt_ = false;
}

void Videoquelle::VideoOeffnen(const QString& pfad) {
    Schliessen();
    aktiv_ = true;
    bilder_ = std::make_unique<Bildfolge>(pfad, fortschritt_, speicherbudget_);
    wandler_ = std::make_unique<Bildwandler>();
}

int32_t Videoquelle::VideoDauerLesen() const {
    return bilder_ ? bilder_->Dauer() : 0;
}

void Videoquelle::VideoPositionSetzen(int32_t ms) {
    if (!aktiv_) {
        return;
    }
    position_ = ms;
    spielbeginn_ = Uhr::now();
}

int32_t Videoquelle::VideoPositionLesen() const {
    if (!aktiv_) {
        return 0;
    }
    if (!spielt_) {
        return position_;
    }
    const auto gespielt =
        std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now() - spielbeginn_).count();
    return int32_t(std::clamp<int64_t>(position_ + gespielt, position_,
                                       std::max(position_, VideoDauerLesen())));
}

void Videoquelle::VideoAbspielen() {
    if (!aktiv_ || !bilder_ || spielt_) {
        return;
    }
    spielbeginn_ = Uhr::now();
    spielt_ = true;
}

void Videoquelle::VideoPausieren() {
    if (!spielt_) {
        return;
    }
    position_ = VideoPositionLesen();
    spielt_ = false;
}

QSize Videoquelle::VideoGroesseLesen() const {
    return aktiv_ && bilder_ ? bilder_->Groesse() : QSize(0, 0);
}

int Videoquelle::AngezeigteBildnummer() const {
    return aktiv_ && bilder_ ? bilder_->BildBei(VideoPositionLesen()) : -1;
}

int32_t Videoquelle::AngezeigteBildzeit() const {
    const int nummer = AngezeigteBildnummer();
    return nummer < 0 ? -1 : bilder_->Bildzeit(nummer);
}

bool Videoquelle::VideoBildHolen(QImage& bild) {
    const int nummer = AngezeigteBildnummer();
    if (nummer < 0) {
        return false;
    }
    if (nummer != gewandeltesBild_) {
        const int frei =
            Beschreibbar(puffer_[1 - gezeigterPuffer_]) ? 1 - gezeigterPuffer_ : gezeigterPuffer_;
        try {
            wandler_->Wandle(bilder_->Bild(nummer), bilder_->Drehung(), puffer_[frei]);
        } catch (const std::exception&) {
            return false;
        }
        gezeigterPuffer_ = frei;
        gewandeltesBild_ = nummer;
    }
    bild = puffer_[gezeigterPuffer_];
    return true;
}

} // namespace kinovark
