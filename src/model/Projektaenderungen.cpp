/*
 * Carries out the undoable edits of a project: setting or deleting a point, taking over a tracking
 * run and changing settings. The point commands first bring back their body, save in redo what
 * undo will need, change the project data directly and then report the affected parts. Since redo
 * saves its state afresh on each run, undo must follow on exactly the state that redo left behind.
 * Settings changes instead carry two complete states and derive their report from the difference.
 */
#include "model/Projektaenderungen.h"

#include "common/Zahlentext.h"
#include "model/Subpixel.h"

#include <algorithm>

namespace kinovark {

namespace {

bool KalibrierungGleich(const TProjektEinstellungen& a, const TProjektEinstellungen& b) {
    return a.BezugslaengePixel == b.BezugslaengePixel && a.Bezugslaenge == b.Bezugslaenge &&
           a.Skalierung == b.Skalierung && a.Laengeneinheit == b.Laengeneinheit && a.t0 == b.t0 &&
           a.UrsprungX == b.UrsprungX && a.UrsprungY == b.UrsprungY && a.BezugX1 == b.BezugX1 &&
           a.BezugY1 == b.BezugY1 && a.BezugX2 == b.BezugX2 && a.BezugY2 == b.BezugY2;
}

// Decides whether PunktSetzen may remember a single point. Strictly ascending times allow the
// binary search and make each time unique; matching numbers and zero reserve fields mean that the
// rebuild in MesspunktSetzen loses none of them. An empty list passes, while times 0, 40, 40 fail
// on the equal pair.
bool Regelmaessig(const std::vector<TMesspunkt>& punkte) {
    for (size_t i = 0; i < punkte.size(); ++i) {
        const TMesspunkt& p = punkte[i];
        if (p.Nr != int32_t(i + 1) || p.Reserve1 != 0 || p.Reserve2 != 0 ||
            (i > 0 && punkte[i - 1].t >= p.t))
            return false;
    }
    return true;
}

// Finds the first point at or after t, so the caller must still compare the time: with points at
// 0, 40 and 80, a search for 50 yields the one at 80. The list must be sorted by time.
std::vector<TMesspunkt>::iterator PunktZurZeit(std::vector<TMesspunkt>& punkte, int32_t t) {
    return std::lower_bound(punkte.begin(), punkte.end(), t,
                            [](const TMesspunkt& p, int32_t zeit) { return p.t < zeit; });
}

} // namespace

// Builds the mask of Teil bits by comparing field groups. The comparison is symmetric, so redo and
// undo of the same step report the same parts although they pass the states in opposite order.
unsigned GeaenderteTeile(const Einstellungsstand& vorher, const Einstellungsstand& nachher) {
    const TProjektEinstellungen& a = vorher.Einstellungen;
    const TProjektEinstellungen& b = nachher.Einstellungen;
    unsigned teile = 0;
    if (!KalibrierungGleich(a, b) || vorher.Entzerrung != nachher.Entzerrung)
        teile |= Teil::Kalibrierung;
    if (a.Videozeit != b.Videozeit || a.Bildnummer != b.Bildnummer)
        teile |= Teil::Videozeit;
    const Groessenwahl& w = vorher.Wahl;
    const Groessenwahl& n = nachher.Wahl;
    if (vorher.Diagramm != nachher.Diagramm || w.Abszisse != n.Abszisse || w.Ordinate != n.Ordinate)
        teile |= Teil::Diagramm;
    if (w.Spalten != n.Spalten)
        teile |= Teil::Groessen;
    // Schrittweite, Schalter und Markierung: b mit den Werten von a bleibt b, wenn keiner sich
    // geändert hat.
    TProjektEinstellungen rest = b;
    rest.Schrittweite = a.Schrittweite;
    rest.AutomatischerFortschritt = a.AutomatischerFortschritt;
    rest.AlleMesspunkteZeigen = a.AlleMesspunkteZeigen;
    rest.MesspunktMarkiert = a.MesspunktMarkiert;
    rest.MarkierterMesspunkt = a.MarkierterMesspunkt;
    if (rest != b || vorher.Modus != nachher.Modus)
        teile |= Teil::Einstellungen;
    return teile;
}

PunktSetzen::PunktSetzen(Projektsteuerung& steuerung, Klickpunkt klick, int32_t videozeitNachher)
    : Projektaenderung(steuerung, QStringLiteral("Messpunkt setzen")), klick_(std::move(klick)),
      videozeitNachher_(videozeitNachher) {}

bool PunktSetzen::FeinwerteSetzen(std::vector<TZusatzblock>& zusatz) const {
    // Both results are stored before they are combined; joining the calls directly with || would
    // skip entering the exact time whenever tenths had been removed.
    const bool ohneZehntel = SubpixelEntfernen(zusatz, klick_.t);
    const bool mitZeit = klick_.Genau && GenaueZeitenEintragen(zusatz, {*klick_.Genau});
    return ohneZehntel || mitZeit;
}

void PunktSetzen::redo() {
    // Messpunkte holds the points of the selected body, so the body has to be switched before the
    // list is read or saved.
    KoerperZurueckholen();
    Projektdaten& projekt = Projekt();
    auto& punkte = projekt.Messpunkte;
    videozeitVorher_ = projekt.Einstellungen.Videozeit;
    const int32_t t = klick_.t;
    if (Regelmaessig(punkte)) {
        // A full copy left from an earlier redo would send undo down the wrong branch.
        alleVorher_.reset();
        const auto stelle = PunktZurZeit(punkte, t);
        // With points at 0 and 40, a click at 40 moves the second point and its old pixels are
        // kept; a click at 20 counts as new, and undo will erase it.
        neu_ = stelle == punkte.end() || stelle->t != t;
        if (!neu_) {
            alteX_ = stelle->PixelX;
            alteY_ = stelle->PixelY;
        }
    } else {
        alleVorher_ = punkte;
    }
    MesspunktSetzen(projekt, klick_.x, klick_.y, t);
    // The copy is taken before FeinwerteSetzen changes the blocks, and is kept only if that call
    // reports a change.
    std::vector<TZusatzblock> zusatz = projekt.Zusatzdaten;
    zusatzVorher_.reset();
    if (FeinwerteSetzen(projekt.Zusatzdaten))
        zusatzVorher_ = std::move(zusatz);
    Einstellungsstand stand = Stand();
    stand.Einstellungen.Videozeit = videozeitNachher_;
    StandUebernehmen(stand, true);
    Melden(Teil::Punkte);
}

void PunktSetzen::undo() {
    KoerperZurueckholen();
    Projektdaten& projekt = Projekt();
    auto& punkte = projekt.Messpunkte;
    if (alleVorher_) {
        punkte = *alleVorher_;
    } else {
        // After redo the list is sorted and contains a point at the clicked time, so the search
        // lands exactly on it.
        const auto stelle = PunktZurZeit(punkte, klick_.t);
        if (neu_) {
            const auto rest = punkte.erase(stelle);
            // Closes the gap in the numbering from the erased place onward: if the second of four
            // points goes, the former third now has index 1 and gets Nr 2.
            for (auto p = rest; p != punkte.end(); ++p)
                p->Nr = int32_t(p - punkte.begin() + 1);
        } else {
            stelle->PixelX = alteX_;
            stelle->PixelY = alteY_;
        }
    }
    if (zusatzVorher_)
        projekt.Zusatzdaten = *zusatzVorher_;
    Einstellungsstand stand = Stand();
    stand.Einstellungen.Videozeit = videozeitVorher_;
    StandUebernehmen(stand, true);
    Melden(Teil::Punkte);
}

VerfolgungslaufAufnehmen::VerfolgungslaufAufnehmen(Projektsteuerung& steuerung,
                                                   std::vector<Laufpunkt> punkte,
                                                   std::vector<GenaueZeit> zeiten,
                                                   int32_t videozeitNachher)
    : Projektaenderung(steuerung, QStringLiteral("Automatisch verfolgen")),
      lauf_(std::move(punkte)), zeiten_(std::move(zeiten)), videozeitNachher_(videozeitNachher) {}

// Saves the full point list and all supplementary blocks, because a run can replace, insert and
// renumber points in many places. The tenths are read once, edited in memory and written back once
// after the loop.
void VerfolgungslaufAufnehmen::redo() {
    KoerperZurueckholen();
    Projektdaten& projekt = Projekt();
    punkteVorher_ = projekt.Messpunkte;
    zusatzVorher_ = projekt.Zusatzdaten;
    videozeitVorher_ = projekt.Einstellungen.Videozeit;
    std::vector<Subpixelpunkt> fein = SubpixelLesen(projekt.Zusatzdaten);
    for (const Laufpunkt& p : lauf_) {
        // Wie ein Klick ersetzt jeder Punkt einen früheren mit derselben Zeit samt Zehnteln.
        std::erase_if(fein, [&](const Subpixelpunkt& e) { return e.t == p.t; });
        if (p.Verfolgt) {
            // The point takes its whole pixels from the same Subpixelpunkt that is stored, so the
            // pixels and their tenths cannot drift apart through separate rounding.
            fein.push_back(SubpixelAus(p.t, p.Ort));
            MesspunktSetzen(projekt, fein.back().PixelX, fein.back().PixelY, p.t);
        } else {
            // Points that were not tracked get rounded pixels and no tenths entry.
            MesspunktSetzen(projekt, Runden(p.Ort.x()), Runden(p.Ort.y()), p.t);
        }
    }
    SubpixelSchreiben(projekt.Zusatzdaten, fein);
    GenaueZeitenEintragen(projekt.Zusatzdaten, zeiten_);
    Einstellungsstand stand = Stand();
    stand.Einstellungen.Videozeit = videozeitNachher_;
    StandUebernehmen(stand, true);
    Melden(Teil::Punkte);
}

void VerfolgungslaufAufnehmen::undo() {
    KoerperZurueckholen();
    Projektdaten& projekt = Projekt();
    projekt.Messpunkte = punkteVorher_;
    projekt.Zusatzdaten = zusatzVorher_;
    Einstellungsstand stand = Stand();
    stand.Einstellungen.Videozeit = videozeitVorher_;
    StandUebernehmen(stand, true);
    Melden(Teil::Punkte);
}

PunktLoeschen::PunktLoeschen(Projektsteuerung& steuerung, int32_t index)
    : Projektaenderung(steuerung, QStringLiteral("Messwert löschen")), index_(index) {}

// Copies the selection, the marking flag and the point before erasing. The remaining points keep
// their numbers: deleting the second of three leaves 1 and 3, and a PunktSetzen that meets such a
// gap stores the whole list.
void PunktLoeschen::redo() {
    KoerperZurueckholen();
    Projektdaten& projekt = Projekt();
    auswahlVorher_ = Auswahl();
    markiertVorher_ = projekt.Einstellungen.MesspunktMarkiert;
    // index_ must lie inside the list, as this access does not check it.
    punkt_ = projekt.Messpunkte[size_t(index_)];
    MesspunktEntfernen(projekt, index_);
    Auswahl().MesspunktHervorgehoben = false;
    auto& e = projekt.Einstellungen;
    // The size is already the reduced one: with five points and index 4 marked, deleting one
    // leaves four, and 4 >= 4 clears the flag. The index itself stays untouched, so undo only
    // needs to restore the flag.
    if (e.MarkierterMesspunkt >= int32_t(projekt.Messpunkte.size()))
        e.MesspunktMarkiert = 0;
    Melden(Teil::Punkte | Teil::Auswahl | Teil::Einstellungen);
}

void PunktLoeschen::undo() {
    KoerperZurueckholen();
    Projektdaten& projekt = Projekt();
    // Reinserting at the old index also fits the numbering, since the deletion did not renumber
    // the neighbours.
    projekt.Messpunkte.insert(projekt.Messpunkte.begin() + index_, punkt_);
    Auswahl() = auswahlVorher_;
    projekt.Einstellungen.MesspunktMarkiert = markiertVorher_;
    Melden(Teil::Punkte | Teil::Auswahl | Teil::Einstellungen);
}

StandAendern::StandAendern(Projektsteuerung& steuerung, const QString& text, Merkmal merkmal,
                           Einstellungsstand vorher, Einstellungsstand nachher)
    : Projektaenderung(steuerung, text), merkmal_(merkmal), vorher_(std::move(vorher)),
      nachher_(std::move(nachher)) {}

void StandAendern::redo() {
    StandUebernehmen(nachher_, false);
    Melden(GeaenderteTeile(vorher_, nachher_));
}

void StandAendern::undo() {
    StandUebernehmen(vorher_, false);
    Melden(GeaenderteTeile(nachher_, vorher_));
}

bool StandAendern::WartetAufKlick() const {
    switch (nachher_.Modus) {
    case Klickmodus::SkalierungSchritt1:
    case Klickmodus::SkalierungSetzen:
    case Klickmodus::UrsprungSetzen:
        return true;
    default:
        return false;
    }
}

// The undo stack offers only commands with the same id, here the Merkmal. The cast therefore
// relies on no other command class returning one of these values as its id.
bool StandAendern::mergeWith(const QUndoCommand* anderer) {
    const auto& folgender = static_cast<const StandAendern&>(*anderer);
    const bool immer = merkmal_ == Merkmal::Schrittweite || merkmal_ == Merkmal::Diagramm;
    if (!immer && !WartetAufKlick())
        return false;
    // vorher_ stays as it is: a step from A to B followed by one from B to C becomes a single step
    // from A to C.
    nachher_ = folgender.nachher_;
    // Ein- und wieder ausgeschaltet: kein Schritt.
    setObsolete(nachher_ == vorher_);
    return true;
}

} // namespace kinovark
