/*
 * Stores pairs of whole milliseconds and nanoseconds in one extra block of the project and finds
 * the exact time of a point from them. Reading yields a list sorted by t with one entry per t, and
 * the lookups depend on that order. Entering new times reads the block, merges them in and writes
 * it back only if something changed. A point without an entry keeps its whole millisecond.
 */
#include "model/GenaueZeiten.h"

#include "common/Zahlentext.h"
#include "model/Zusatzbloecke.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kinovark {

namespace {

// Bytes per entry: four for t, then eight for the nanoseconds.
constexpr qsizetype kEintrag = 12;
constexpr long double kNsJeMs = 1e6L;
// Eine halbe ms und etwas Luft für die Rundung auf ganze ns.
constexpr int64_t kHoechsterAbstand = 500'001;

// Lowest byte first, whatever the byte order of the machine; Lies is the counterpart.
void Anhaengen(QByteArray& daten, uint64_t wert, int bytes) {
    for (int i = 0; i < bytes; ++i)
        daten.append(char(uint8_t(wert >> (8 * i))));
}

uint64_t Lies(const char* stelle, int bytes) {
    uint64_t wert = 0;
    // The cast to uint8_t keeps a negative char from filling the higher bits with ones.
    for (int i = 0; i < bytes; ++i)
        wert |= uint64_t(uint8_t(stelle[i])) << (8 * i);
    return wert;
}

// For t = 40 a value of 40,400,000 ns fits, while 41,000,000 ns is too far off. Widening t before
// the multiplication avoids a 32-bit overflow.
bool Stimmig(const GenaueZeit& zeit) {
    const int64_t abstand = zeit.Nanosekunden - int64_t{zeit.t} * 1'000'000;
    return abstand >= -kHoechsterAbstand && abstand <= kHoechsterAbstand;
}

bool FrueherAls(const GenaueZeit& a, const GenaueZeit& b) {
    return a.t < b.t;
}

} // namespace

GenaueZeit GenaueZeitAus(long double ms) {
    // Both parts come from the same unrounded value: 33.3667 ms is kept as 33,366,700 ns.
    return {Runden(ms), std::llround(ms * kNsJeMs)};
}

long double InMillisekunden(const GenaueZeit& zeit) {
    return static_cast<long double>(zeit.Nanosekunden) / kNsJeMs;
}

std::vector<GenaueZeit> GenaueZeitenLesen(const std::vector<TZusatzblock>& bloecke) {
    const std::optional<QByteArray> daten = ZusatzLesen(bloecke, kGenaueZeitenKennung);
    // A length that is not a multiple of 12 discards the whole block, not just the incomplete
    // entry.
    if (!daten || daten->size() % kEintrag != 0)
        return {};
    std::vector<GenaueZeit> zeiten;
    zeiten.reserve(size_t(daten->size() / kEintrag));
    for (qsizetype i = 0; i < daten->size(); i += kEintrag) {
        const char* e = daten->constData() + i;
        const GenaueZeit zeit{int32_t(uint32_t(Lies(e, 4))), int64_t(Lies(e + 4, 8))};
        if (Stimmig(zeit))
            zeiten.push_back(zeit);
    }
    // The stable sort keeps entries with equal t in their stored order, which the rule of the last
    // entry below depends on.
    if (!std::is_sorted(zeiten.begin(), zeiten.end(), FrueherAls))
        std::stable_sort(zeiten.begin(), zeiten.end(), FrueherAls);
    // Doppelt vergebene ms gelten mit ihrem letzten Eintrag.
    std::vector<GenaueZeit> eindeutig;
    eindeutig.reserve(zeiten.size());
    for (const GenaueZeit& zeit : zeiten) {
        if (!eindeutig.empty() && eindeutig.back().t == zeit.t)
            eindeutig.back() = zeit;
        else
            eindeutig.push_back(zeit);
    }
    return eindeutig;
}

void GenaueZeitenSchreiben(std::vector<TZusatzblock>& bloecke,
                           const std::vector<GenaueZeit>& zeiten) {
    if (zeiten.empty()) {
        ZusatzSchreiben(bloecke, kGenaueZeitenKennung, std::nullopt);
        return;
    }
    QByteArray daten;
    daten.reserve(qsizetype(zeiten.size()) * kEintrag);
    for (const GenaueZeit& zeit : zeiten) {
        Anhaengen(daten, uint32_t(zeit.t), 4);
        Anhaengen(daten, uint64_t(zeit.Nanosekunden), 8);
    }
    ZusatzSchreiben(bloecke, kGenaueZeitenKennung, daten);
}

bool GenaueZeitenEintragen(std::vector<TZusatzblock>& bloecke,
                           const std::vector<GenaueZeit>& neue) {
    std::vector<GenaueZeit> zeiten = GenaueZeitenLesen(bloecke);
    const size_t bisher = zeiten.size();
    bool geaendert = false;
    for (const GenaueZeit& zeit : neue) {
        // Only the first bisher entries are sorted, so the search stops there. The iterator is
        // formed anew in each pass because push_back may move the memory.
        const auto ende = zeiten.begin() + qsizetype(bisher);
        const auto stelle = std::lower_bound(zeiten.begin(), ende, zeit, FrueherAls);
        if (stelle != ende && stelle->t == zeit.t) {
            geaendert |= !(*stelle == zeit);
            *stelle = zeit;
        } else if (Stimmig(zeit)) {
            zeiten.push_back(zeit);
            geaendert = true;
        }
    }
    if (!geaendert)
        return false;
    // Neue Einträge liegen hinten; gleiche ms darunter gelten mit dem letzten.
    std::stable_sort(zeiten.begin(), zeiten.end(), FrueherAls);
    // Running backwards, unique keeps the last entry of each t and gathers the survivors at the
    // back; base() marks where they begin, and everything before is erased. Of 40 (old), 40 (new),
    // 41, the new 40 and 41 remain.
    const auto doppelt =
        std::unique(zeiten.rbegin(), zeiten.rend(),
                    [](const GenaueZeit& a, const GenaueZeit& b) { return a.t == b.t; });
    zeiten.erase(zeiten.begin(), doppelt.base());
    GenaueZeitenSchreiben(bloecke, zeiten);
    return true;
}

long double Punktzeit(const TMesspunkt& punkt, const std::vector<GenaueZeit>& zeiten) {
    // The 0 is only a filler, since FrueherAls compares nothing but t.
    const auto stelle =
        std::lower_bound(zeiten.begin(), zeiten.end(), GenaueZeit{punkt.t, 0}, FrueherAls);
    if (stelle != zeiten.end() && stelle->t == punkt.t)
        return InMillisekunden(*stelle);
    return punkt.t;
}

std::vector<long double> Punktzeiten(const std::vector<TMesspunkt>& punkte,
                                     const std::vector<GenaueZeit>& zeiten) {
    std::vector<long double> ms;
    ms.reserve(punkte.size());
    // Points and times advance together, so points in order need a single pass over both lists.
    // The position stays put on a match, so several points with the same t get the same exact
    // time.
    auto stelle = zeiten.begin();
    int32_t vorige = std::numeric_limits<int32_t>::min();
    for (const TMesspunkt& punkt : punkte) {
        // Nur eine geladene Datei kann Punkte außer der Reihe haben: dann wird gesucht.
        if (punkt.t < vorige)
            stelle =
                std::lower_bound(zeiten.begin(), zeiten.end(), GenaueZeit{punkt.t, 0}, FrueherAls);
        while (stelle != zeiten.end() && stelle->t < punkt.t)
            ++stelle;
        ms.push_back(stelle != zeiten.end() && stelle->t == punkt.t ? InMillisekunden(*stelle)
                                                                    : punkt.t);
        vorige = punkt.t;
    }
    return ms;
}

} // namespace kinovark
