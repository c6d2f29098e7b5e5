#include "capture/Erfassung.h"

#include <algorithm>
#include <limits>

namespace kinovark {

namespace {

bool IstLeer(int32_t a, int32_t b) {
    return a == KeinWert && b == KeinWert;
}

int32_t BegrenzteSumme(int32_t a, int32_t b) {
    const int64_t summe = int64_t{a} + b;
    return static_cast<int32_t>(std::clamp<int64_t>(summe, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

Klickfolge PunktAufnehmen(Projektdaten& projekt, int32_t x, int32_t y, int32_t bildzeit) {
    TProjektEinstellungen& e = projekt.Einstellungen;
    Klickfolge folge;
    folge.Sofortmarke = true;
    MesspunktSetzen(projekt, x, y, bildzeit);
    folge.WertetabelleFuellen = true;
    folge.MesspunkteZeichnen = e.AlleMesspunkteZeigen && !projekt.Messpunkte.empty();
    if (e.AutomatischerFortschritt) {
        e.Videozeit = BegrenzteSumme(e.Videozeit, e.Schrittweite);
        folge.VideoWeiter = true;
    }
    return folge;
}

// Erster Klick: erster Endpunkt. Zweiter Klick: zweiter Endpunkt, dann die Länge erfragen.
// Liefert, ob die Linie damit vollständig ist.
bool BezugspunktSetzen(Projektdaten& projekt, int32_t x, int32_t y,
                       const DialogZeigen& dialogZeigen) {
    TProjektEinstellungen& e = projekt.Einstellungen;
    if (IstLeer(e.BezugX1, e.BezugY1)) {
        e.BezugX1 = x;
        e.BezugY1 = y;
        return false;
    }
    e.BezugX2 = x;
    e.BezugY2 = y;
    dialogZeigen(Kalibrierdialog::Bezugslaenge);
    return true;
}

void UrsprungSetzen(Projektdaten& projekt, int32_t x, int32_t y) {
    projekt.Einstellungen.UrsprungX = x;
    projekt.Einstellungen.UrsprungY = y;
    projekt.Modus = Klickmodus::Messen;
}

} // namespace

void VideoGeoeffnet(Projektdaten& projekt) {
    projekt.Modus = Klickmodus::SkalierungSchritt1;
}

void ProjektGeladen(Projektdaten& projekt) {
    projekt.Modus = Klickmodus::Messen;
}

void MausGedrueckt(Projektdaten& projekt) {
    projekt.LupeAktiv = true;
}

Klickfolge MausLosgelassen(Projektdaten& projekt, Maustaste taste, int32_t x, int32_t y,
                           int32_t bildzeit, const DialogZeigen& dialogZeigen) {
    projekt.LupeAktiv = false;
    Klickfolge folge;
    if (taste == Maustaste::Mitte)
        return folge;
    switch (projekt.Modus) {
    case Klickmodus::Messen:
        return PunktAufnehmen(projekt, x, y, bildzeit);
    case Klickmodus::UrsprungSchritt2:
        UrsprungSetzen(projekt, x, y);
        break;
    case Klickmodus::SkalierungSchritt1:
        // Der Modus wechselt erst nach beiden Dialogen, damit das Gummiband die fertige Linie
        // zeigt, solange nach ihrer Länge gefragt wird.
        if (BezugspunktSetzen(projekt, x, y, dialogZeigen)) {
            dialogZeigen(Kalibrierdialog::Koordinatenursprung);
            projekt.Modus = Klickmodus::UrsprungSchritt2;
        }
        break;
    case Klickmodus::UrsprungSetzen:
        UrsprungSetzen(projekt, x, y);
        folge.WertetabelleFuellen = true;
        folge.UrsprungKnopfLoesen = true;
        break;
    case Klickmodus::SkalierungSetzen:
        if (BezugspunktSetzen(projekt, x, y, dialogZeigen)) {
            folge.WertetabelleFuellen = true;
            folge.SkalierungKnopfLoesen = true;
            projekt.Modus = Klickmodus::Messen;
        }
        break;
    case Klickmodus::KeinModus:
        break;
    }
    return folge;
}

bool SkalierungFestlegen(Projektdaten& projekt) {
    if (projekt.Modus == Klickmodus::SkalierungSetzen) {
        // Abbruch: ein schon gesetzter erster Endpunkt bleibt stehen.
        projekt.Modus = Klickmodus::Messen;
        return false;
    }
    TProjektEinstellungen& e = projekt.Einstellungen;
    e.BezugX1 = e.BezugY1 = e.BezugX2 = e.BezugY2 = KeinWert;
    projekt.Modus = Klickmodus::SkalierungSetzen;
    return true;
}

bool KoordinatenursprungSetzen(Projektdaten& projekt) {
    if (projekt.Modus == Klickmodus::UrsprungSetzen) {
        projekt.Modus = Klickmodus::Messen;
        return false;
    }
    projekt.Modus = Klickmodus::UrsprungSetzen;
    return true;
}

void LupeUmschalten(Projektdaten& projekt, bool gedrueckt) {
    projekt.LupeAktiv = gedrueckt;
}

} // namespace kinovark
