/*
 * Keeps a project's bodies and switches which of them is the selected one. The selected body's
 * points live in Messpunkte and its tenths of a pixel in the extra blocks, while the others keep
 * both in their own Koerper entry, so code that wants any body's points goes through
 * PunkteDesKoerpers and ZehntelDesKoerpers. KoerperWaehlen moves the data between the two places;
 * choosing the centre of mass instead fills Messpunkte with points computed from the bodies.
 * KoerperEinpacken selects the first body and serialises the list into an extra block, and
 * KoerperAuspacken rebuilds the list from it.
 */
#include "model/Koerper.h"

#include "common/Fehler.h"
#include "model/Kinematik.h"
#include "model/Subpixel.h"
#include "model/Zusatzbloecke.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <map>

namespace kinovark {

namespace {

// Written as the first byte of the block; Entpackt rejects a block with a different value, so a
// change of layout needs a new number.
constexpr uint8_t kFassung = 1;

bool Gewaehlt(const Projektdaten& projekt, int index) {
    return projekt.GewaehlterKoerper == index;
}

// Der Eintrag des gewählten Körpers nimmt Punkte und Zehntel wieder auf.
void GewaehltenAblegen(Projektdaten& projekt) {
    // The centre of mass has no entry to go back to: its points are derived and can be rebuilt, so
    // they are dropped.
    if (projekt.GewaehlterKoerper == kSchwerpunkt) {
        projekt.Messpunkte.clear();
        projekt.Schwerpunktorte.clear();
        return;
    }
    TKoerper& koerper = projekt.Koerper[size_t(projekt.GewaehlterKoerper)];
    koerper.Punkte = std::move(projekt.Messpunkte);
    koerper.Zehntel = SubpixelLesen(projekt.Zusatzdaten);
    projekt.Messpunkte.clear();
    // Empties the block so that the departing body's tenths are not applied to the centre of mass,
    // for which Hervorholen writes none.
    SubpixelSchreiben(projekt.Zusatzdaten, {});
}

void Hervorholen(Projektdaten& projekt, int index) {
    // Must be set before SchwerpunktBilden, which returns at once unless the centre of mass is the
    // selected index.
    projekt.GewaehlterKoerper = index;
    if (index == kSchwerpunkt) {
        SchwerpunktBilden(projekt);
        return;
    }
    TKoerper& koerper = projekt.Koerper[size_t(index)];
    projekt.Messpunkte = std::move(koerper.Punkte);
    koerper.Punkte.clear();
    SubpixelSchreiben(projekt.Zusatzdaten, koerper.Zehntel);
    koerper.Zehntel.clear();
}

// Ort eines Körpers zu jeder seiner Zeiten, in der Längeneinheit.
std::map<int32_t, std::pair<long double, long double>> Orte(const Projektdaten& projekt, int index,
                                                            const std::vector<GenaueZeit>& zeiten) {
    // Zeiten und Entzerrung gelten für alle Körper, die Zehntel hat jeder für sich.
    Feinwerte fein = FeinwerteLesen(projekt.Zusatzdaten);
    fein.Pixel = ZehntelDesKoerpers(projekt, index);
    fein.Zeiten = zeiten;
    std::map<int32_t, std::pair<long double, long double>> orte;
    // emplace keeps the first point of a time, so a body contributes at most once per time even if
    // its list holds duplicates.
    for (const TMesspunkt& p : PunkteDesKoerpers(projekt, index))
        orte.emplace(p.t, std::pair{OrtX(p, projekt.Einstellungen, fein),
                                    OrtY(p, projekt.Einstellungen, fein)});
    return orte;
}

// True when the list says nothing beyond the defaults, so that no block is needed. One switch
// turned on, or a changed name, colour or mass of a single body, is enough to make it false.
bool Standard(const Projektdaten& projekt) {
    if (projekt.Koerper.size() > 1 || projekt.AlleKoerperJeBild || projekt.AlleKoerperZeigen)
        return false;
    if (projekt.Koerper.empty())
        return true;
    const TKoerper& erster = projekt.Koerper.front();
    const TKoerper vorgabe = NeuerKoerper(1);
    return erster.Name == vorgabe.Name && erster.Farbe == vorgabe.Farbe && erster.Masse == 0;
}

QByteArray Verpackt(const Projektdaten& projekt) {
    QByteArray daten;
    QDataStream aus(&daten, QIODevice::WriteOnly);
    BlockstromEinstellen(aus);
    // Both switches share one byte, bit 1 and bit 2; with both on it is 3.
    aus << kFassung
        << uint8_t((projekt.AlleKoerperJeBild ? 1 : 0) | (projekt.AlleKoerperZeigen ? 2 : 0))
        << uint32_t(projekt.Koerper.size());
    for (size_t k = 0; k < projekt.Koerper.size(); ++k) {
        const TKoerper& koerper = projekt.Koerper[k];
        aus << koerper.Name << koerper.Farbe << koerper.Masse;
        // Die Punkte des ersten Körpers stehen in der Punktliste der Datei.
        const auto& punkte = k == 0 ? std::vector<TMesspunkt>{} : koerper.Punkte;
        // The count is 0 for the first body, whose points KoerperEinpacken has just moved to
        // Messpunkte.
        aus << uint32_t(punkte.size());
        for (const TMesspunkt& p : punkte) {
            const auto fein = Feinpixel(p, koerper.Zehntel);
            // A point without a fine position gets two zeros, which Entpackt reads back as no
            // entry.
            const Subpixelpunkt z = fein ? SubpixelAus(p.t, *fein) : Subpixelpunkt{};
            aus << p.Nr << p.t << p.PixelX << p.PixelY << z.ZehntelX << z.ZehntelY << p.Kommentar;
        }
    }
    return daten;
}

// Works on a copy and returns nullopt on damaged data, so the caller's project is not left half
// filled.
std::optional<Projektdaten> Entpackt(const Projektdaten& projekt, const QByteArray& daten) {
    QDataStream ein(daten);
    BlockstromEinstellen(ein);
    uint8_t fassung = 0, schalter = 0;
    uint32_t anzahl = 0;
    ein >> fassung >> schalter >> anzahl;
    // A body takes more than one byte, so a count above the block's size can only be damage. Zero
    // is refused too, because front() below needs an entry.
    if (ein.status() != QDataStream::Ok || fassung != kFassung || anzahl == 0 ||
        anzahl > uint32_t(daten.size()))
        return std::nullopt;
    Projektdaten ergebnis = projekt;
    ergebnis.AlleKoerperJeBild = schalter & 1;
    ergebnis.AlleKoerperZeigen = schalter & 2;
    ergebnis.Koerper.clear();
    for (uint32_t k = 0; k < anzahl && ein.status() == QDataStream::Ok; ++k) {
        TKoerper koerper;
        uint32_t punkte = 0;
        ein >> koerper.Name >> koerper.Farbe >> koerper.Masse >> punkte;
        if (punkte > uint32_t(daten.size()))
            return std::nullopt;
        // A mass that is not finite or is negative becomes 0, which SchwerpunktMoeglich treats as
        // no mass.
        if (!std::isfinite(koerper.Masse) || koerper.Masse < 0)
            koerper.Masse = 0;
        for (uint32_t i = 0; i < punkte && ein.status() == QDataStream::Ok; ++i) {
            TMesspunkt p;
            Subpixelpunkt z;
            ein >> p.Nr >> p.t >> p.PixelX >> p.PixelY >> z.ZehntelX >> z.ZehntelY >> p.Kommentar;
            if (z.ZehntelX != 0 || z.ZehntelY != 0)
                koerper.Zehntel.push_back({p.t, p.PixelX, p.PixelY, z.ZehntelX, z.ZehntelY});
            koerper.Punkte.push_back(std::move(p));
        }
        // Puts the tenths in ascending time; the stable sort keeps entries of equal time in the
        // order they were read.
        std::stable_sort(koerper.Zehntel.begin(), koerper.Zehntel.end(),
                         [](const Subpixelpunkt& a, const Subpixelpunkt& b) { return a.t < b.t; });
        ergebnis.Koerper.push_back(std::move(koerper));
    }
    // The loops also end when the stream fails, so only this check tells a complete list from a
    // truncated one.
    if (ein.status() != QDataStream::Ok)
        return std::nullopt;
    ergebnis.Koerper.front().Punkte.clear();
    return ergebnis;
}

} // namespace

TKoerper NeuerKoerper(int nummer) {
    TKoerper koerper;
    koerper.Name = QStringLiteral("Körper %1").arg(nummer);
    // The colours repeat after seven: body 8 gives index 7 % 7 = 0, the first colour again.
    // Numbers below 1 also take the first.
    koerper.Farbe = kKoerperfarben[size_t(std::max(0, nummer - 1)) % kKoerperfarben.size()];
    return koerper;
}

int KoerperAnzahl(const Projektdaten& projekt) {
    return std::max<int>(1, int(projekt.Koerper.size()));
}

TKoerper KoerperBeschreibung(const Projektdaten& projekt, int index) {
    if (projekt.Koerper.empty())
        return NeuerKoerper(1);
    // Ohne die Punkte: Namen und Farben werden bei jedem Zeichnen gelesen.
    const TKoerper& koerper = projekt.Koerper.at(size_t(index));
    TKoerper beschreibung;
    beschreibung.Name = koerper.Name;
    beschreibung.Farbe = koerper.Farbe;
    beschreibung.Masse = koerper.Masse;
    return beschreibung;
}

std::vector<int> WeitereKoerper(const Projektdaten& projekt) {
    std::vector<int> weitere;
    for (int k = 0; k < KoerperAnzahl(projekt); ++k)
        if (k != projekt.GewaehlterKoerper)
            weitere.push_back(k);
    // Without a selected centre of mass it joins the list last, after the bodies in ascending
    // order.
    if (projekt.GewaehlterKoerper != kSchwerpunkt && SchwerpunktMoeglich(projekt))
        weitere.push_back(kSchwerpunkt);
    return weitere;
}

uint32_t KoerperFarbe(const Projektdaten& projekt, int index) {
    return index == kSchwerpunkt ? kSchwerpunktfarbe : KoerperBeschreibung(projekt, index).Farbe;
}

void KoerperlisteAnlegen(Projektdaten& projekt) {
    if (projekt.Koerper.empty())
        projekt.Koerper.push_back(NeuerKoerper(1));
}

// Returns a reference into the project, so it must not be held across KoerperWaehlen or a change
// to the list. With an empty list the only body's points are in Messpunkte, whatever the index.
const std::vector<TMesspunkt>& PunkteDesKoerpers(const Projektdaten& projekt, int index) {
    if (Gewaehlt(projekt, index) || projekt.Koerper.empty())
        return projekt.Messpunkte;
    return projekt.Koerper.at(size_t(index)).Punkte;
}

std::vector<Subpixelpunkt> ZehntelDesKoerpers(const Projektdaten& projekt, int index) {
    if (Gewaehlt(projekt, index) || projekt.Koerper.empty())
        return SubpixelLesen(projekt.Zusatzdaten);
    return projekt.Koerper.at(size_t(index)).Zehntel;
}

void KoerperWaehlen(Projektdaten& projekt, int index) {
    if (index == projekt.GewaehlterKoerper)
        return;
    // Checked before anything moves, so a rejected index leaves the project unchanged. Without a
    // list KoerperAnzahl is 1, so index 0 is accepted.
    if (index == kSchwerpunkt ? !SchwerpunktMoeglich(projekt)
                              : index < 0 || index >= KoerperAnzahl(projekt))
        throw Fehler(QStringLiteral("Diesen Körper gibt es im Projekt nicht."));
    // The list has to exist first because GewaehltenAblegen indexes into it, and the old points
    // must be put away before Hervorholen overwrites Messpunkte.
    KoerperlisteAnlegen(projekt);
    GewaehltenAblegen(projekt);
    Hervorholen(projekt, index);
}

bool SchwerpunktMoeglich(const Projektdaten& projekt) {
    return projekt.Koerper.size() >= 2 &&
           std::all_of(projekt.Koerper.begin(), projekt.Koerper.end(),
                       [](const TKoerper& k) { return k.Masse > 0; });
}

// Sums mass times location per time and divides by the total mass: masses 1 and 3 at x = 0 and x =
// 4 give (0 + 12) / 4 = 3. While the centre of mass is selected, the bodies' points are all in
// their own entries, so rewriting Messpunkte loses none of them.
void SchwerpunktBilden(Projektdaten& projekt) {
    if (projekt.GewaehlterKoerper != kSchwerpunkt)
        return;
    const std::vector<GenaueZeit> zeiten = GenaueZeitenLesen(projekt.Zusatzdaten);
    std::map<int32_t, std::pair<long double, long double>> summe;
    std::map<int32_t, size_t> beteiligt;
    long double gesamtmasse = 0;
    for (int k = 0; k < KoerperAnzahl(projekt); ++k) {
        const long double m = projekt.Koerper[size_t(k)].Masse;
        gesamtmasse += m;
        for (const auto& [t, ort] : Orte(projekt, k, zeiten)) {
            summe[t].first += m * ort.first;
            summe[t].second += m * ort.second;
            ++beteiligt[t];
        }
    }
    projekt.Messpunkte.clear();
    projekt.Schwerpunktorte.clear();
    for (const auto& [t, s] : summe) {
        // A time that some body lacks is skipped, since a mean over fewer bodies would make the
        // centre jump. With two bodies, a time found in one has the count 1 and is left out.
        if (beteiligt[t] != projekt.Koerper.size())
            continue;
        // The mean is taken in the plane and then mapped back, because under a rectified
        // perspective the mean of pixels is not the image of the mean location.
        const QPointF pixel =
            BildstelleAusOrt(projekt, s.first / gesamtmasse, s.second / gesamtmasse);
        TMesspunkt punkt;
        punkt.Nr = int32_t(projekt.Messpunkte.size() + 1);
        punkt.t = t;
        punkt.PixelX = int32_t(std::lround(pixel.x()));
        punkt.PixelY = int32_t(std::lround(pixel.y()));
        projekt.Messpunkte.push_back(punkt);
        // Keeps the unrounded position beside the whole-pixel point; both lists grow together, in
        // ascending time.
        projekt.Schwerpunktorte.push_back({t, pixel});
    }
}

Projektdaten MitKoerper(Projektdaten projekt, int index) {
    KoerperWaehlen(projekt, index);
    // Needed even if the index was already selected and KoerperWaehlen did nothing.
    BerechneAlleMesspunkte(projekt);
    return projekt;
}

void KoerperEinpacken(Projektdaten& projekt) {
    // Ohne Körperliste bleibt der Block, wie er gelesen wurde, auch ein unlesbarer.
    if (projekt.Koerper.empty())
        return;
    // Verpackt leaves out the first body's points and relies on them being in Messpunkte. The
    // first body stays selected afterwards.
    KoerperWaehlen(projekt, 0);
    ZusatzSchreiben(projekt.Zusatzdaten, kKoerperKennung,
                    Standard(projekt) ? std::nullopt : std::optional(Verpackt(projekt)));
}

void KoerperAuspacken(Projektdaten& projekt) {
    const std::optional<QByteArray> daten = ZusatzLesen(projekt.Zusatzdaten, kKoerperKennung);
    if (!daten)
        return;
    // If the block cannot be read, project and block stay as they are.
    if (std::optional<Projektdaten> mitKoerpern = Entpackt(projekt, *daten)) {
        projekt = std::move(*mitKoerpern);
        projekt.GewaehlterKoerper = 0;
        // From here the list holds the data; a block left behind would be a second, ageing copy.
        ZusatzSchreiben(projekt.Zusatzdaten, kKoerperKennung, std::nullopt);
    }
}

} // namespace kinovark
