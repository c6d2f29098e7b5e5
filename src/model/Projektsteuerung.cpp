/*
 * Changes the project data, keeps undoable edits in a QUndoStack and tells the views what changed.
 * Edits follow one path: check the input, compare old and new state, then push a command;
 * QUndoStack::push runs the command's redo at once, so the push itself carries out the edit. Plain
 * state such as the video time is written straight into projekt_. Both paths report changed parts
 * as bits to Melden, which recomputes derived values and emits the signals. While a Sammlung is
 * open the bits only pile up, and the outermost one delivers them when it ends.
 */
#include "model/Projektsteuerung.h"

#include "common/Fehler.h"
#include "model/Groessenaenderung.h"
#include "model/Kinematik.h"
#include "model/Koerper.h"
#include "model/Koerperaenderungen.h"
#include "model/Pfeilaenderung.h"
#include "model/Projektaenderungen.h"
#include "model/Zeitachse.h"
#include "model/Zeitlupenaenderung.h"

#include <cmath>
#include <utility>

namespace kinovark {

// Fasst die Meldungen eines Vorgangs zusammen, damit jede Ansicht sich einmal auffrischt.
class Projektsteuerung::Sammlung {
public:
    // Collections nest through a counter: if Gemeinsam already holds one, the one opened inside a
    // command method only raises the depth and delivers nothing itself.
    explicit Sammlung(Projektsteuerung& steuerung) : steuerung_(steuerung) {
        ++steuerung_.sammeltiefe_;
    }
    ~Sammlung() {
        // The depth must reach 0 before Melden is called, or Melden would just collect again. The
        // exchange empties gesammelt_ before the first signal goes out, so a slot that starts a
        // new change begins with no old bits. This also runs when an exception leaves the scope,
        // so changes made up to then are still reported.
        if (--steuerung_.sammeltiefe_ == 0)
            steuerung_.Melden(std::exchange(steuerung_.gesammelt_, 0u));
    }
    // A copy would lower the depth without ever having raised it.
    Sammlung(const Sammlung&) = delete;
    Sammlung& operator=(const Sammlung&) = delete;

private:
    Projektsteuerung& steuerung_;
};

Projektsteuerung::Projektsteuerung(QObject* eltern) : QObject(eltern) {}

Projektsteuerung::~Projektsteuerung() = default;

void Projektsteuerung::Melden(unsigned teile) {
    if (sammeltiefe_ > 0) {
        // Parts reported twice merge into one bit, and the order of the calls is lost: the signal
        // order comes from the sequence below alone.
        gesammelt_ |= teile;
        return;
    }
    // Die abgeleiteten Größen entstehen hier und nur hier, bevor irgendwer davon hört: wer auf
    // ein Signal hin liest, liest aktuelle Werte.
    if (teile &
        (Teil::Punkte | Teil::Kalibrierung | Teil::Zeitlupe | Teil::Projekt | Teil::Koerper)) {
        SchwerpunktBilden(projekt_);
        BerechneAlleMesspunkte(projekt_);
    }
    // Ein ersetztes Projekt ist für jede Ansicht alles neu.
    if (teile & Teil::Projekt) {
        // The return drops all other collected bits, so neither the single signals nor Bearbeitet
        // follow a replacement.
        emit ProjektErsetzt();
        emit Gemeldet();
        return;
    }
    // Die Zeitachse vor der Videozeit, die auf ihr liegt; die Videozeit vor allem anderen: wer
    // danach Punkte zeichnet, zeichnet sie auf das neue Bild.
    if (teile & Teil::Zeitlupe)
        emit ZeitlupeGeaendert();
    if (teile & Teil::Videozeit)
        emit VideozeitGeaendert();
    if (teile & Teil::Koerper)
        emit KoerperGeaendert();
    if (teile & Teil::Punkte)
        emit PunkteGeaendert();
    if (teile & Teil::Groessen)
        emit GroessenGeaendert();
    if (teile & Teil::Kalibrierung)
        emit KalibrierungGeaendert();
    if (teile & Teil::Einstellungen)
        emit EinstellungenGeaendert();
    if (teile & Teil::Diagramm)
        emit DiagrammGeaendert();
    if (teile & Teil::Auswahl)
        emit AuswahlGeaendert();
    if (teile & Teil::Video)
        emit VideoGeaendert();
    // This bit comes from Projektaenderung but shares the mask with the Teil bits, so its value
    // must not overlap with theirs.
    if (teile & Projektaenderung::Bearbeitung)
        emit Bearbeitet();
    // Sent even when teile is 0, for example after an undo on an empty history.
    emit Gemeldet();
}

Einstellungsstand Projektsteuerung::Stand() const {
    // Filled by position, so the order here must match the members of Einstellungsstand.
    // Rectification and quantity choice are read from the extra blocks on each call.
    return {projekt_.Einstellungen, projekt_.Diagramm, projekt_.Modus,
            PerspektiveLesen(projekt_.Zusatzdaten), GroessenwahlLesen(projekt_.Zusatzdaten)};
}

// Writes a snapshot back into the project. Only the video time is reported from here; the caller
// has to report the other parts. The snapshot's frame number is never taken over: it is either
// kept or worked out anew by VideozeitSetzen.
void Projektsteuerung::EinstellungenUebernehmen(const Einstellungsstand& stand, bool mitVideozeit) {
    TProjektEinstellungen& e = projekt_.Einstellungen;
    const int32_t videozeit = e.Videozeit, bildnummer = e.Bildnummer;
    e = stand.Einstellungen;
    // Die Videozeit geht über VideozeitSetzen, das sie mit der bisherigen vergleicht und die
    // Änderung meldet; stünde die neue schon in e, bliebe die Meldung aus.
    e.Videozeit = videozeit;
    e.Bildnummer = bildnummer;
    if (mitVideozeit)
        VideozeitSetzen(stand.Einstellungen.Videozeit);
    projekt_.Diagramm = stand.Diagramm;
    projekt_.Modus = stand.Modus;
    // Nur bei einem Unterschied geschrieben: sonst bleiben die Zusatzblöcke, wie sie sind.
    if (PerspektiveLesen(projekt_.Zusatzdaten) != stand.Entzerrung)
        PerspektiveSchreiben(projekt_.Zusatzdaten, stand.Entzerrung);
    if (GroessenwahlLesen(projekt_.Zusatzdaten) != stand.Wahl)
        GroessenwahlSchreiben(projekt_.Zusatzdaten, stand.Wahl);
}

namespace {

// Called before anything is written or a Sammlung is opened, so the exception leaves the project
// as it was and sends no signal.
void NichtBeimSchwerpunkt(const Projektdaten& projekt) {
    if (projekt.GewaehlterKoerper == kSchwerpunkt)
        throw Fehler(QStringLiteral("Der Schwerpunkt wird aus den Körpern berechnet und lässt "
                                    "sich nicht bearbeiten."));
}

} // namespace

void Projektsteuerung::MesspunktAufnehmen(int32_t PixelX, int32_t PixelY, int32_t t,
                                          const Zeitachse& achse) {
    NichtBeimSchwerpunkt(projekt_);
    const TProjektEinstellungen& e = projekt_.Einstellungen;
    // Mit "alle Körper je Bild" geht es erst nach dem letzten Körper zum nächsten Bild.
    const int koerper = projekt_.GewaehlterKoerper;
    // With three bodies and body 0 chosen, 0 + 1 < 3 holds: the video stays and body 1 is next.
    // With body 2 chosen, 3 < 3 fails: the video may move on, and the choice goes back to body 0
    // below.
    const bool naechsterKoerper =
        projekt_.AlleKoerperJeBild && koerper + 1 < KoerperAnzahl(projekt_);
    const bool weiter = e.AutomatischerFortschritt && !naechsterKoerper;
    const int32_t videozeit =
        weiter ? Schrittziel(achse, e.Videozeit, e.Schrittweite, t) : e.Videozeit;
    // Stays empty when the time axis has no exact time for t.
    std::optional<GenaueZeit> genau;
    if (const std::optional<long double> ms = achse.GenaueZeitBei(t))
        genau = GenaueZeitAus(*ms);
    const Sammlung sammlung(*this);
    // The point has to be set before the body changes below, because clicks act on the chosen
    // body. The Sammlung joins the reports of both into one round of signals.
    verlauf_.push(new PunktSetzen(*this, {PixelX, PixelY, t, genau}, videozeit));
    if (projekt_.AlleKoerperJeBild && KoerperAnzahl(projekt_) > 1)
        KoerperWaehlen(naechsterKoerper ? koerper + 1 : 0);
}

void Projektsteuerung::LaufUebernehmen(const std::vector<Laufpunkt>& punkte,
                                       int32_t videozeitNachher, const Zeitachse& achse) {
    if (punkte.empty())
        return;
    NichtBeimSchwerpunkt(projekt_);
    // Points without an exact time are skipped, so this list can be shorter than punkte and its
    // indices need not match.
    std::vector<GenaueZeit> zeiten;
    for (const Laufpunkt& p : punkte)
        if (const std::optional<long double> ms = achse.GenaueZeitBei(p.t))
            zeiten.push_back(GenaueZeitAus(*ms));
    const Sammlung sammlung(*this);
    verlauf_.push(new VerfolgungslaufAufnehmen(*this, punkte, std::move(zeiten), videozeitNachher));
}

void Projektsteuerung::AusgewaehltenMesspunktLoeschen() {
    const int32_t index = auswahl_.AusgewaehlterMesspunkt;
    if (index < 0 || size_t(index) >= projekt_.Messpunkte.size())
        return;
    NichtBeimSchwerpunkt(projekt_);
    const Sammlung sammlung(*this);
    verlauf_.push(new PunktLoeschen(*this, index));
}

void Projektsteuerung::Aendern(const QString& text, Merkmal merkmal,
                               const std::function<void(Einstellungsstand&)>& aenderung) {
    // The callback works on a copy, so an exception from it leaves projekt_ untouched.
    const Einstellungsstand vorher = Stand();
    Einstellungsstand nachher = vorher;
    aenderung(nachher);
    if (nachher.Entzerrung)
        MassstabEintragen(nachher.Einstellungen, *nachher.Entzerrung);
    // Undoes any move of the video by the callback before the comparison: a callback that only
    // turns 500 into 700 leaves no difference and creates no step.
    nachher.Einstellungen.Videozeit = vorher.Einstellungen.Videozeit;
    nachher.Einstellungen.Bildnummer = vorher.Einstellungen.Bildnummer;
    if (nachher == vorher)
        return;
    const Sammlung sammlung(*this);
    verlauf_.push(new StandAendern(*this, text, merkmal, vorher, std::move(nachher)));
}

void Projektsteuerung::ZeitlupeSetzen(const std::optional<Zeitlupe>& zeitlupe, const Zeitachse& alt,
                                      const Zeitachse& neu) {
    // Compares against factor 1, not against alt, which may carry a slow motion of its own. If 300
    // frames are distinguishable at factor 1 and only 299 on neu, the change is refused.
    if (neu.UnterscheidbareBilder() < alt.MitFaktor(1).UnterscheidbareBilder())
        throw Fehler(QStringLiteral("Bei dieser Aufnahmerate fielen Bilder des Videos auf "
                                    "dieselbe Millisekunde."));
    if (zeitlupe == ZeitlupeLesen(projekt_.Zusatzdaten))
        return;
    const Sammlung sammlung(*this);
    verlauf_.push(new ZeitlupeAendern(*this, ZeitstandNachWechsel(projekt_, zeitlupe, alt, neu)));
}

void Projektsteuerung::KoerperWaehlen(int index) {
    if (projekt_.GewaehlterKoerper == index)
        return;
    // The namespace is needed, since the member function of the same name hides the free one.
    kinovark::KoerperWaehlen(projekt_, index);
    // Selection and marking point into the previous body's points, so they must not outlive the
    // switch.
    auswahl_ = TMesspunktauswahl{};
    projekt_.Einstellungen.MesspunktMarkiert = 0;
    Melden(Teil::Koerper | Teil::Punkte | Teil::Auswahl | Teil::Einstellungen);
}

void Projektsteuerung::KoerperBearbeiten(const QString& text,
                                         const std::function<void(Projektdaten&)>& aenderung) {
    // Tries the change on the live project, records the result, goes back to the old state and
    // lets the pushed command apply it, so first run and redo take the same path. Callbacks must
    // change only what KoerperstandVon captures, since nothing else is rolled back or stored.
    // There is no comparison here: callers return early themselves if nothing would change.
    const Koerperstand vorher = KoerperstandVon(projekt_);
    try {
        aenderung(projekt_);
    } catch (...) {
        KoerperstandUebernehmen(projekt_, vorher);
        throw;
    }
    Koerperstand nachher = KoerperstandVon(projekt_);
    KoerperstandUebernehmen(projekt_, vorher);
    const Sammlung sammlung(*this);
    verlauf_.push(new KoerperAendern(*this, text, vorher, std::move(nachher)));
}

void Projektsteuerung::KoerperAnlegen() {
    KoerperBearbeiten(QStringLiteral("Neuer Körper"), [](Projektdaten& p) {
        KoerperlisteAnlegen(p);
        // With two bodies in the list the new one gets number 3 and is then chosen at index 2. The
        // free KoerperWaehlen is used because the member would report this trial state.
        p.Koerper.push_back(NeuerKoerper(int(p.Koerper.size()) + 1));
        kinovark::KoerperWaehlen(p, int(p.Koerper.size()) - 1);
    });
}

void Projektsteuerung::KoerperEigenschaftenSetzen(int index, const QString& name, uint32_t farbe,
                                                  double masse) {
    if (index < 0 || index >= KoerperAnzahl(projekt_))
        throw Fehler(QStringLiteral("Diesen Körper gibt es im Projekt nicht."));
    if (name.trimmed().isEmpty())
        throw Fehler(QStringLiteral("Der Körper braucht einen Namen."));
    // The negated comparison also catches NaN, for which every comparison is false; isfinite stops
    // infinity.
    if (!(masse >= 0) || !std::isfinite(masse))
        throw Fehler(QStringLiteral("Die Masse muss eine Zahl von 0 an sein (0: keine Masse)."));
    const TKoerper bisher = KoerperBeschreibung(projekt_, index);
    if (bisher.Name == name.trimmed() && bisher.Farbe == farbe && bisher.Masse == masse)
        return;
    KoerperBearbeiten(QStringLiteral("Körper ändern"), [&](Projektdaten& p) {
        KoerperlisteAnlegen(p);
        TKoerper& k = p.Koerper[size_t(index)];
        k.Name = name.trimmed();
        // Keeps only the three colour bytes: 0xFF336699 becomes 0x336699.
        k.Farbe = farbe & 0xFFFFFFu;
        // Must be set before the check below, which has to see the new mass.
        k.Masse = masse;
        // Ohne Masse eines Körpers gibt es keinen Schwerpunkt mehr.
        if (p.GewaehlterKoerper == kSchwerpunkt && !SchwerpunktMoeglich(p))
            kinovark::KoerperWaehlen(p, 0);
    });
}

void Projektsteuerung::KoerperLoeschen(int index) {
    if (index < 0 || index >= KoerperAnzahl(projekt_))
        throw Fehler(QStringLiteral("Diesen Körper gibt es im Projekt nicht."));
    if (KoerperAnzahl(projekt_) < 2)
        throw Fehler(QStringLiteral("Der einzige Körper des Projekts lässt sich nicht löschen."));
    KoerperBearbeiten(QStringLiteral("Körper löschen"), [index](Projektdaten& p) {
        // Erst einen anderen Körper wählen, dann den Eintrag mit seinen Punkten entfernen.
        const int bleibt = index == 0 ? 1 : 0;
        // Deleting chosen body 0 first selects 1; after the erase 1 > 0 holds, so the choice drops
        // to 0, where that same body now sits. Replacing kSchwerpunkt here also keeps the special
        // value out of the index shift.
        if (p.GewaehlterKoerper == index || p.GewaehlterKoerper == kSchwerpunkt)
            kinovark::KoerperWaehlen(p, bleibt);
        p.Koerper.erase(p.Koerper.begin() + index);
        if (p.GewaehlterKoerper > index)
            --p.GewaehlterKoerper;
    });
}

void Projektsteuerung::AlleKoerperJeBildSetzen(bool an) {
    if (projekt_.AlleKoerperJeBild == an)
        return;
    KoerperBearbeiten(QStringLiteral("Alle Körper je Bild"), [an](Projektdaten& p) {
        KoerperlisteAnlegen(p);
        p.AlleKoerperJeBild = an;
    });
}

void Projektsteuerung::AlleKoerperZeigenSetzen(bool an) {
    if (projekt_.AlleKoerperZeigen == an)
        return;
    KoerperBearbeiten(QStringLiteral("Alle Körper zeigen"), [an](Projektdaten& p) {
        KoerperlisteAnlegen(p);
        p.AlleKoerperZeigen = an;
    });
}

void Projektsteuerung::GroessenSetzen(const Groesseneinstellungen& groessen) {
    // Negative values are allowed; only NaN and infinity are refused.
    if (!std::isfinite(groessen.g) || !std::isfinite(groessen.y0))
        throw Fehler(QStringLiteral("g und y₀ müssen Zahlen sein."));
    GroessenPruefen(groessen, projekt_);
    const Groesseneinstellungen vorher = GroessenLesen(projekt_.Zusatzdaten);
    if (vorher == groessen)
        return;
    const Sammlung sammlung(*this);
    verlauf_.push(new GroessenAendern(*this, vorher, groessen));
}

void Projektsteuerung::PfeileSetzen(const Pfeiloptionen& pfeile) {
    for (const double massstab : {pfeile.MassstabV, pfeile.MassstabA})
        if (!std::isfinite(massstab) || massstab < 0)
            throw Fehler(QStringLiteral("Der Maßstab der Pfeile muss eine Zahl ab 0 sein."));
    const Pfeiloptionen vorher = PfeileLesen(projekt_.Zusatzdaten);
    if (vorher == pfeile)
        return;
    const Sammlung sammlung(*this);
    verlauf_.push(new PfeileAendern(*this, vorher, pfeile));
}

void Projektsteuerung::Rueckgaengig() {
    // A command may report several parts; the views hear of them once, after the undo is complete.
    const Sammlung sammlung(*this);
    verlauf_.undo();
}

void Projektsteuerung::Wiederherstellen() {
    const Sammlung sammlung(*this);
    verlauf_.redo();
}

void Projektsteuerung::Gemeinsam(const std::function<void()>& aenderungen) {
    const Sammlung sammlung(*this);
    aenderungen();
}

void Projektsteuerung::VideozeitSetzen(int32_t t) {
    TProjektEinstellungen& e = projekt_.Einstellungen;
    const int32_t bildnummer = ZeitZuBildnummer(t, projekt_.Video.BilderProSekunde);
    // The frame number is compared too, because the same time gives another frame once the frame
    // rate differs.
    if (e.Videozeit == t && e.Bildnummer == bildnummer)
        return;
    e.Videozeit = t;
    e.Bildnummer = bildnummer;
    Melden(Teil::Videozeit);
}

void Projektsteuerung::AuswahlSetzen(const TMesspunktauswahl& auswahl) {
    auswahl_ = auswahl;
    Melden(Teil::Auswahl);
}

void Projektsteuerung::MarkierungSetzen(bool markiert, int32_t index) {
    projekt_.Einstellungen.MesspunktMarkiert = markiert ? 1 : 0;
    // The index is stored even when the marking is switched off.
    projekt_.Einstellungen.MarkierterMesspunkt = index;
    Melden(Teil::Einstellungen);
}

void Projektsteuerung::ModusSetzen(Klickmodus modus) {
    if (projekt_.Modus == modus)
        return;
    // Makes no step of its own, but the mode is part of Stand(), so the next Aendern records it in
    // its before state.
    projekt_.Modus = modus;
    Melden(Teil::Einstellungen);
}

void Projektsteuerung::LupeSetzen(bool aktiv) {
    // Sends no signal, so views do not learn of it from here.
    projekt_.LupeAktiv = aktiv;
}

void Projektsteuerung::LadevorgangSetzen(bool laden) {
    projekt_.Ladevorgang = laden;
}

void Projektsteuerung::VorzeichenHervorhebenSetzen(bool an) {
    projekt_.VorzeichenHervorheben = an;
    Melden(Teil::Einstellungen);
}

void Projektsteuerung::TrendkurveUebernehmenSetzen(bool uebernehmen) {
    projekt_.Diagramm.TrendkurveUebernehmen = uebernehmen ? 1 : 0;
}

void Projektsteuerung::VideoSetzen(const QString& datei, int32_t dauer) {
    projekt_.Video.VideoDatei = datei;
    projekt_.Video.VideoDauer = dauer;
    Melden(Teil::Video);
}

void Projektsteuerung::Zuruecksetzen() {
    ResetProjektdaten(projekt_);
    auswahl_ = TMesspunktauswahl{};
    // Old commands belong to the discarded data and must go before the views are told. Clearing
    // also makes the stack clean, so Geaendert() returns false.
    verlauf_.clear();
    Melden(Teil::Projekt);
}

void Projektsteuerung::Ersetzen(Projektdaten projekt, bool geaendert) {
    projekt_ = std::move(projekt);
    auswahl_ = TMesspunktauswahl{};
    verlauf_.clear();
    // Ohne gespeicherten Stand im Verlauf gilt das Projekt als ungespeichert.
    if (geaendert)
        verlauf_.resetClean();
    Melden(Teil::Projekt);
}

void Projektsteuerung::Gespeichert(const QString& pfad) {
    projekt_.Projektdatei = pfad;
    // Marks the current position in the history: undoing past it makes Geaendert() true, and
    // coming back makes it false again.
    verlauf_.setClean();
}

} // namespace kinovark
