/*
 * Turns the raw timestamps of a video into a table of rounded program times and answers questions
 * about frames and steps from it. Berechnen rebuilds table and duration whenever the factor
 * changes, always from the untouched timestamps, so repeated changes add up no rounding errors.
 * The free functions build on BildBei and Bildzeit: they move times between two axes and find the
 * target and size of a step.
 */
#include "model/Zeitachse.h"

#include "common/Zahlentext.h"

#include <algorithm>
#include <limits>

namespace kinovark {

namespace {

// Limits before rounding, since a larger value would not fit int32_t.
int32_t Begrenzt(long double ms) {
    constexpr long double grenze = std::numeric_limits<int32_t>::max();
    return Runden(std::clamp(ms, -grenze, grenze));
}

} // namespace

int32_t ZeitZuBildnummer(int32_t ms, int32_t BilderProSekunde) {
    return Runden(ms * (static_cast<long double>(BilderProSekunde) / 1000.0L));
}

// The timestamps must be ascending, because the lookups are binary searches, and nenner must not
// be 0.
Zeitachse::Zeitachse(std::vector<int64_t> zeitstempel, int64_t zaehler, int64_t nenner,
                     long double dateiende)
    : zeitstempel_(std::move(zeitstempel)), zaehler_(zaehler), nenner_(nenner),
      dateiende_(dateiende) {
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
    // Erst malnehmen, dann einmal teilen: so trifft eine Zeit, die genau auf einer halben ms
    // liegt (Bild 57 von 30 Bildern je Sekunde bei 240 aufgenommen: 237,5 ms), auch genau die
    // Hälfte und wird zur geraden Zahl gerundet.
    zeiten_.resize(zeitstempel_.size());
    for (std::size_t i = 0; i < zeiten_.size(); ++i)
        zeiten_[i] = Begrenzt(GenaueBildzeit(int(i)));
    // The duration never ends before the last frame begins, even if the file reports an earlier
    // end.
    dauer_ = std::max(zeiten_.empty() ? 0 : zeiten_.back(), Begrenzt(dateiende_ * faktor_));
}

long double Zeitachse::GenaueBildzeit(int nummer) const {
    return static_cast<long double>(zeitstempel_[std::size_t(nummer)]) * zaehler_ * faktor_ /
           nenner_;
}

std::optional<long double> Zeitachse::GenaueZeitBei(int32_t ms) const {
    const auto stelle = std::lower_bound(zeiten_.begin(), zeiten_.end(), ms);
    if (stelle == zeiten_.end() || *stelle != ms)
        return std::nullopt;
    return GenaueBildzeit(int(stelle - zeiten_.begin()));
}

int Zeitachse::BildBei(int32_t ms) const {
    const auto danach = std::upper_bound(zeiten_.begin(), zeiten_.end(), ms);
    // The max covers times before the first frame, but an empty axis also gives 0, so callers
    // check Anzahl before they use the number.
    return std::max(0, int(danach - zeiten_.begin()) - 1);
}

int Zeitachse::UnterscheidbareBilder() const {
    // Works on a copy because std::unique shifts the elements.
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
    // Frames at 67 and 100 ms become 17 and 25 at a quarter of the factor: t = 99 lies 32 after
    // its frame, gives 17 + 8 = 25 and is held at 24. The outer max matters when the next frame
    // shares the same ms, where its time minus 1 would fall before this frame.
    if (abstand > 0 && bild + 1 < nach.Anzahl())
        neu = std::max(nach.Bildzeit(bild), std::min(neu, nach.Bildzeit(bild + 1) - 1));
    return neu;
}

int32_t Schrittziel(const Zeitachse& achse, int32_t videozeit, int32_t schritt, int32_t bildzeit) {
    // Added as long double, so the sum cannot overflow int32_t.
    const int32_t ziel = Begrenzt(static_cast<long double>(videozeit) + schritt);
    if (schritt == 0 || achse.Anzahl() == 0)
        return ziel;
    const int bild = achse.BildBei(bildzeit);
    // With frames at 33 and 67 ms, a step of 33 from 33 leads to 66, still the same frame, and so
    // goes to 67 instead.
    if (schritt > 0 && bild + 1 < achse.Anzahl() && achse.BildBei(ziel) <= bild)
        return achse.Bildzeit(bild + 1);
    if (schritt < 0 && bild > 0 && achse.BildBei(ziel) >= bild)
        return achse.Bildzeit(bild - 1);
    return ziel;
}

int32_t EinBildSchritt(const Zeitachse& achse) {
    if (achse.Anzahl() < 2)
        return 0;
    // Bilder auf derselben ms (ein zu kleiner Zeitlupenfaktor) zählen nicht: erreichbar ist
    // von ihnen ohnehin nur das letzte.
    int32_t kuerzester = 0;
    for (int i = 1; i < achse.Anzahl(); ++i) {
        const int32_t abstand = achse.Bildzeit(i) - achse.Bildzeit(i - 1);
        // The shortest distance is taken because a longer step could jump over a frame; where it
        // falls short, Schrittziel makes up the difference.
        if (abstand > 0 && (kuerzester == 0 || abstand < kuerzester))
            kuerzester = abstand;
    }
    return kuerzester;
}

} // namespace kinovark
