/*
 * Computes all times of a project for a new recording rate and applies them as an undoable step.
 * ZeitstandNachWechsel works on a snapshot and leaves the project alone; ZeitlupeAendern later
 * writes that snapshot in redo and the previous one in undo. Undo restores saved values instead of
 * calculating backwards, so rounding cannot change them.
 */
#include "model/Zeitlupenaenderung.h"

#include "common/Zahlentext.h"
#include "model/GenaueZeiten.h"
#include "model/Subpixel.h"

#include <cmath>
#include <limits>

namespace kinovark {

namespace {

// The times are stored without their points, in list order. Uebernehmen assigns them back by
// index, so both must walk the lists in the same way.
Zeitstand ZeitstandVon(const Projektdaten& projekt) {
    Zeitstand stand;
    stand.Zusatzdaten = projekt.Zusatzdaten;
    for (const TMesspunkt& punkt : projekt.Messpunkte)
        stand.Punktzeiten.push_back(punkt.t);
    for (const TKoerper& koerper : projekt.Koerper) {
        auto& zeiten = stand.Koerperzeiten.emplace_back();
        for (const TMesspunkt& punkt : koerper.Punkte)
            zeiten.push_back(punkt.t);
        stand.Koerperzehntel.push_back(koerper.Zehntel);
    }
    stand.t0 = projekt.Einstellungen.t0;
    stand.Schrittweite = projekt.Einstellungen.Schrittweite;
    stand.Videozeit = projekt.Einstellungen.Videozeit;
    stand.VideoDauer = projekt.Video.VideoDauer;
    return stand;
}

// Die genaue Zeit eines Bildes wird die genaue Zeit desselben Bildes auf der neuen Achse, so
// dass ein Wechsel hin und zurück sie genau wiederbringt; ohne Video wird sie gestreckt.
GenaueZeit GenaueZeitUmrechnen(const GenaueZeit& zeit, const Zeitachse& alt, const Zeitachse& neu) {
    const int bild = alt.BildBei(zeit.t);
    // The count is tested before Bildzeit is called, because BildBei gives 0 even for an empty
    // axis.
    if (alt.Anzahl() > 0 && alt.Anzahl() == neu.Anzahl() && alt.Bildzeit(bild) == zeit.t)
        return GenaueZeitAus(neu.GenaueBildzeit(bild));
    return GenaueZeitAus(InMillisekunden(zeit) * (neu.Faktor() / alt.Faktor()));
}

// The bound keeps the later cast to int32_t in range; NaN and infinity fail the test too.
bool GanzeMillisekunde(float t) {
    return std::trunc(t) == t && std::abs(t) < float(std::numeric_limits<int32_t>::max() / 2);
}

} // namespace

Zeitstand ZeitstandNachWechsel(const Projektdaten& projekt, const std::optional<Zeitlupe>& zeitlupe,
                               const Zeitachse& alt, const Zeitachse& neu) {
    const long double streckung = neu.Faktor() / alt.Faktor();
    Zeitstand stand = ZeitstandVon(projekt);
    ZeitlupeSchreiben(stand.Zusatzdaten, zeitlupe);
    for (int32_t& t : stand.Punktzeiten)
        t = ZeitUmrechnen(t, alt, neu);
    // Die Zehntel verfolgter Punkte hängen an der Zeit des Punktes und wandern mit ihr.
    std::vector<Subpixelpunkt> fein = SubpixelLesen(stand.Zusatzdaten);
    // An empty list is not written back, since SubpixelSchreiben would then remove the block, and
    // a damaged block also reads as empty.
    if (!fein.empty()) {
        for (Subpixelpunkt& p : fein)
            p.t = ZeitUmrechnen(p.t, alt, neu);
        SubpixelSchreiben(stand.Zusatzdaten, fein);
    }
    for (auto& zeiten : stand.Koerperzeiten)
        for (int32_t& t : zeiten)
            t = ZeitUmrechnen(t, alt, neu);
    // Converted by the same function as the point times, because tenths only count for a point
    // with exactly the same time.
    for (auto& zehntel : stand.Koerperzehntel)
        for (Subpixelpunkt& p : zehntel)
            p.t = ZeitUmrechnen(p.t, alt, neu);
    std::vector<GenaueZeit> zeiten = GenaueZeitenLesen(stand.Zusatzdaten);
    if (!zeiten.empty()) {
        for (GenaueZeit& zeit : zeiten)
            zeit = GenaueZeitUmrechnen(zeit, alt, neu);
        GenaueZeitenSchreiben(stand.Zusatzdaten, zeiten);
    }
    // A whole t0 may be the time of a frame and follows it; a fractional one is only stretched, so
    // at a quarter 33.5 becomes 8.375.
    stand.t0 = GanzeMillisekunde(stand.t0) ? float(ZeitUmrechnen(int32_t(stand.t0), alt, neu))
                                           : float(stand.t0 * streckung);
    // A step of 1 ms at a quarter would round to 0 and is held at 1, while a step of 0 stays 0.
    if (stand.Schrittweite > 0)
        stand.Schrittweite = std::max(1, Runden(stand.Schrittweite * streckung));
    stand.Videozeit = ZeitUmrechnen(stand.Videozeit, alt, neu);
    // Without a video there is no axis to ask, so the stored duration is stretched.
    stand.VideoDauer = neu.Anzahl() > 0 ? neu.Dauer() : Runden(stand.VideoDauer * streckung);
    return stand;
}

ZeitlupeAendern::ZeitlupeAendern(Projektsteuerung& steuerung, Zeitstand nachher)
    : Projektaenderung(steuerung, QStringLiteral("Aufnahmerate")), nachher_(std::move(nachher)) {}

void ZeitlupeAendern::redo() {
    KoerperZurueckholen();
    // The old state is taken anew on each redo, before anything is overwritten and after
    // KoerperZurueckholen, which undo also calls first, as the times are matched by index.
    vorher_ = ZeitstandVon(Projekt());
    Uebernehmen(nachher_);
}

void ZeitlupeAendern::undo() {
    KoerperZurueckholen();
    Uebernehmen(vorher_);
}

void ZeitlupeAendern::Uebernehmen(const Zeitstand& stand) {
    Projektdaten& projekt = Projekt();
    projekt.Zusatzdaten = stand.Zusatzdaten;
    // Bounded by both lists, so points beyond the snapshot keep their time.
    for (size_t i = 0; i < projekt.Messpunkte.size() && i < stand.Punktzeiten.size(); ++i)
        projekt.Messpunkte[i].t = stand.Punktzeiten[i];
    for (size_t k = 0; k < projekt.Koerper.size() && k < stand.Koerperzeiten.size(); ++k) {
        TKoerper& koerper = projekt.Koerper[k];
        for (size_t i = 0; i < koerper.Punkte.size() && i < stand.Koerperzeiten[k].size(); ++i)
            koerper.Punkte[i].t = stand.Koerperzeiten[k][i];
        koerper.Zehntel = stand.Koerperzehntel[k];
    }
    TProjektEinstellungen& e = projekt.Einstellungen;
    e.t0 = stand.t0;
    e.Schrittweite = stand.Schrittweite;
    e.Videozeit = stand.Videozeit;
    // The frame number is not part of the snapshot; it is derived from the video time just set,
    // for example 500 ms at 30 frames per second gives 15.
    e.Bildnummer = ZeitZuBildnummer(e.Videozeit, projekt.Video.BilderProSekunde);
    projekt.Video.VideoDauer = stand.VideoDauer;
    // Reported only after every field is set, so that receivers do not see a mixture of old and
    // new times.
    Melden(Teil::Zeitlupe | Teil::Punkte | Teil::Kalibrierung | Teil::Einstellungen |
           Teil::Videozeit | Teil::Video);
}

} // namespace kinovark
