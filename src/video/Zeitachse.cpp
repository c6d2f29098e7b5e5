/*
 * Turns file times into clamped whole milliseconds and finds frames by them. A new factor
 * recomputes the whole table and the duration, so lookups run on finished integers. Converting
 * between two axes goes through the frame number, and plain scaling is left for axes whose frames
 * don't correspond.
 */
#include "video/Zeitachse.h"

#include "common/Zahlentext.h"

#include <algorithm>
#include <limits>

namespace kinovark {

namespace {

int32_t Begrenzt(long double ms) {
    constexpr long double grenze = std::numeric_limits<int32_t>::max();
    return Runden(std::clamp(ms, -grenze, grenze));
}

} // namespace

Zeitachse::Zeitachse(std::vector<long double> dateizeiten, long double dateiende)
    : dateizeiten_(std::move(dateizeiten)), dateiende_(dateiende) {
    Berechnen();
}

void Zeitachse::FaktorSetzen(long double faktor) {
    faktor_ = faktor;
    Berechnen();
}

Zeitachse Zeitachse::MitFaktor(long double faktor) const {
    Zeitachse achse = *this;
    achse.FaktorSetzen(faktor);
    return achse;
}

void Zeitachse::Berechnen() {
    zeiten_.resize(dateizeiten_.size());
    std::transform(dateizeiten_.begin(), dateizeiten_.end(), zeiten_.begin(),
                   [this](long double ms) { return Begrenzt(ms * faktor_); });
    dauer_ = std::max(zeiten_.empty() ? 0 : zeiten_.back(), Begrenzt(dateiende_ * faktor_));
}

int Zeitachse::BildBei(int32_t ms) const {
    const auto danach = std::upper_bound(zeiten_.begin(), zeiten_.end(), ms);
    // With times 0, 33, 67 and ms 40, upper_bound points to index 2, giving frame 1. Before the
    // first frame, or without frames, max keeps it at 0.
    return std::max(0, int(danach - zeiten_.begin()) - 1);
}

int Zeitachse::UnterscheidbareBilder() const {
    std::vector<int32_t> zeiten = zeiten_;
    return int(std::unique(zeiten.begin(), zeiten.end()) - zeiten.begin());
}

int32_t ZeitUmrechnen(int32_t t, const Zeitachse& von, const Zeitachse& nach) {
    const long double streckung = nach.Faktor() / von.Faktor();
    if (von.Anzahl() == 0 || nach.Anzahl() != von.Anzahl())
        return Begrenzt(t * streckung);
    const int bild = von.BildBei(t);
    const int32_t abstand = t - von.Bildzeit(bild);
    if (abstand == 0)
        return nach.Bildzeit(bild);
    int32_t neu = Begrenzt(nach.Bildzeit(bild) + abstand * streckung);
    // Rounding could reach the next frame; the outer max wins when both frames share a
    // millisecond.
    if (abstand > 0 && bild + 1 < nach.Anzahl())
        neu = std::max(nach.Bildzeit(bild), std::min(neu, nach.Bildzeit(bild + 1) - 1));
    return neu;
}

} // namespace kinovark
