/*
 * Turns mouse releases on the video image into project changes, steered by the current Klickmodus.
 * After a video is opened, a guided run leads from SkalierungSchritt1 through UrsprungSchritt2 to
 * Messen, while the buttons enter SkalierungSetzen, UrsprungSetzen or PerspektiveSetzen and return
 * straight to Messen. No state is kept here: mode, reference line and origin live in the
 * Projektsteuerung, and the corner list belongs to the caller. EckeSetzen has to deliver four
 * corners before PerspektiveFestlegen can use them.
 */
#include "capture/Erfassung.h"

#include "capture/Kalibrierung.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"

namespace kinovark {

namespace {

const QString Kalibrierschritt = QStringLiteral("Skalierung festlegen");
const QString Ursprungschritt = QStringLiteral("Koordinatenursprung setzen");

bool IstLeer(int32_t a, int32_t b) {
    return a == KeinWert && b == KeinWert;
}

// Erster Klick: erster Endpunkt. Zweiter Klick: zweiter Endpunkt, dann die Länge erfragen.
// Liefert, ob die Linie damit vollständig ist.
bool BezugspunktSetzen(Projektsteuerung& steuerung, int32_t x, int32_t y,
                       const DialogZeigen& dialogZeigen) {
    // Decided before Aendern, because the lambda fills the very fields that are tested. With an
    // empty line, a click at (100, 50) goes to BezugX1/Y1; the next one at (400, 450) finds them
    // filled and goes to BezugX2/Y2.
    const bool erster =
        IstLeer(steuerung.Daten().Einstellungen.BezugX1, steuerung.Daten().Einstellungen.BezugY1);
    steuerung.Aendern(Kalibrierschritt, Merkmal::Kalibrierung, [&](Einstellungsstand& s) {
        (erster ? s.Einstellungen.BezugX1 : s.Einstellungen.BezugX2) = x;
        (erster ? s.Einstellungen.BezugY1 : s.Einstellungen.BezugY2) = y;
    });
    if (erster)
        return false;
    dialogZeigen(Kalibrierdialog::Bezugslaenge);
    return true;
}

// Der Modus wechselt erst nach den Dialogen, damit das Gummiband die fertige Linie zeigt,
// solange nach ihrer Länge gefragt wird; der Wechsel schließt den Kalibrierschritt ab.
void KalibrierungAbschliessen(Projektsteuerung& steuerung, Klickmodus danach) {
    steuerung.Aendern(Kalibrierschritt, Merkmal::Kalibrierung,
                      [danach](Einstellungsstand& s) { s.Modus = danach; });
}

void UrsprungSetzen(Projektsteuerung& steuerung, int32_t x, int32_t y) {
    // Origin and mode change in one step, so undoing it takes back both together.
    steuerung.Aendern(Ursprungschritt, Merkmal::Ursprung, [x, y](Einstellungsstand& s) {
        s.Einstellungen.UrsprungX = x;
        s.Einstellungen.UrsprungY = y;
        s.Modus = Klickmodus::Messen;
    });
}

} // namespace

void VideoGeoeffnet(Projektsteuerung& steuerung) {
    steuerung.ModusSetzen(Klickmodus::SkalierungSchritt1);
}

void ProjektGeladen(Projektsteuerung& steuerung) {
    steuerung.ModusSetzen(Klickmodus::Messen);
}

void MausGedrueckt(Projektsteuerung& steuerung) {
    steuerung.LupeSetzen(true);
}

bool MausLosgelassen(Projektsteuerung& steuerung, Maustaste taste, int32_t x, int32_t y,
                     int32_t bildzeit, const Zeitachse& achse, const DialogZeigen& dialogZeigen) {
    // Comes before the button check and before any dialog: the middle button hides the magnifier
    // too, and it does not stay visible while a modal dialog is open.
    steuerung.LupeSetzen(false);
    if (taste == Maustaste::Mitte)
        return false;
    switch (steuerung.Daten().Modus) {
    case Klickmodus::Messen:
        steuerung.MesspunktAufnehmen(x, y, bildzeit, achse);
        return true;
    case Klickmodus::UrsprungSchritt2:
    case Klickmodus::UrsprungSetzen:
        UrsprungSetzen(steuerung, x, y);
        break;
    case Klickmodus::SkalierungSchritt1:
        // Guided run: the length has been asked for by the time this returns true, then the origin
        // dialog announces the next click, and the mode moves on last. After the first endpoint it
        // returns false and the mode stays.
        if (BezugspunktSetzen(steuerung, x, y, dialogZeigen)) {
            dialogZeigen(Kalibrierdialog::Koordinatenursprung);
            KalibrierungAbschliessen(steuerung, Klickmodus::UrsprungSchritt2);
        }
        break;
    // Outside the guided run the origin is left alone, so the finished line leads directly back to
    // Messen.
    case Klickmodus::SkalierungSetzen:
        if (BezugspunktSetzen(steuerung, x, y, dialogZeigen))
            KalibrierungAbschliessen(steuerung, Klickmodus::Messen);
        break;
    case Klickmodus::PerspektiveSetzen: // die Ecken nimmt die Oberfläche mit EckeSetzen auf
    case Klickmodus::KeinModus:
        break;
    }
    return false;
}

void SkalierungFestlegen(Projektsteuerung& steuerung) {
    steuerung.Aendern(Kalibrierschritt, Merkmal::Kalibrierung, [](Einstellungsstand& s) {
        if (s.Modus == Klickmodus::SkalierungSetzen) {
            // Abbruch: ein schon gesetzter erster Endpunkt bleibt stehen.
            s.Modus = Klickmodus::Messen;
            return;
        }
        TProjektEinstellungen& e = s.Einstellungen;
        // Emptying all four coordinates makes BezugspunktSetzen treat the next click as the first
        // endpoint again.
        e.BezugX1 = e.BezugY1 = e.BezugX2 = e.BezugY2 = KeinWert;
        s.Modus = Klickmodus::SkalierungSetzen;
        // A single scale and a rectified perspective exclude each other, so the latter goes as
        // soon as the mode is switched on, not when the line is finished.
        s.Entzerrung.reset();
    });
}

void KoordinatenursprungSetzen(Projektsteuerung& steuerung) {
    // Only the mode changes here; the previous origin stays valid until a click replaces it, so
    // switching off again loses nothing.
    steuerung.Aendern(Ursprungschritt, Merkmal::Ursprung, [](Einstellungsstand& s) {
        s.Modus =
            s.Modus == Klickmodus::UrsprungSetzen ? Klickmodus::Messen : Klickmodus::UrsprungSetzen;
    });
}

bool SkalierungKnopfGedrueckt(Klickmodus modus) {
    return modus == Klickmodus::SkalierungSetzen;
}

bool UrsprungKnopfGedrueckt(Klickmodus modus) {
    return modus == Klickmodus::UrsprungSetzen;
}

bool SkalierungErsetztEntzerrung(const Projektdaten& projekt) {
    // While SkalierungSetzen is running, the button merely cancels and replaces nothing, so no
    // question is needed then.
    return projekt.Modus != Klickmodus::SkalierungSetzen &&
           PerspektiveLesen(projekt.Zusatzdaten).has_value();
}

void PerspektiveEntzerren(Projektsteuerung& steuerung) {
    steuerung.ModusSetzen(steuerung.Daten().Modus == Klickmodus::PerspektiveSetzen
                              ? Klickmodus::Messen
                              : Klickmodus::PerspektiveSetzen);
}

bool PerspektiveKnopfGedrueckt(Klickmodus modus) {
    return modus == Klickmodus::PerspektiveSetzen;
}

std::optional<std::array<QPointF, 4>> EckeSetzen(std::vector<QPoint>& ecken, QPoint klick,
                                                 QSize bild) {
    ecken.push_back(klick);
    if (ecken.size() < 4)
        return std::nullopt;
    const std::array<QPointF, 4> vier{ecken[0], ecken[1], ecken[2], ecken[3]};
    // Must precede PerspektiveAus, which throws on bad corners: the caller then starts again with
    // an empty list instead of a fifth corner.
    ecken.clear();
    // Das Maß kommt erst noch; mit 1 × 1 prüft das nur die Ecken.
    return PerspektiveAus(vier, 1, 1, bild).Ecken;
}

void PerspektiveFestlegen(Projektsteuerung& steuerung, const std::array<QPointF, 4>& ecken,
                          const QString& breite, const QString& hoehe, int einheit, QSize bild) {
    const auto zahl = [](const QString& text) {
        try {
            return LiesGleitkommawert(text);
        } catch (const Fehler&) {
            throw Fehler(QStringLiteral("Fehler bei der Zahleneingabe"));
        }
    };
    // Everything that can fail on the input is computed before the first change to the project, so
    // an error leaves mode, perspective and unit as they were.
    const Perspektive p = PerspektiveAus(ecken, zahl(breite), zahl(hoehe), bild);
    // Erst zurück zum Messen, dann der Schritt: rückgängig gemacht wartet er nicht auf Ecken.
    steuerung.ModusSetzen(Klickmodus::Messen);
    steuerung.Aendern(QStringLiteral("Perspektive entzerren"), Merkmal::Keins,
                      [&](Einstellungsstand& s) {
                          s.Entzerrung = p;
                          s.Einstellungen.Laengeneinheit = Laengeneinheit(einheit);
                      });
}

} // namespace kinovark
