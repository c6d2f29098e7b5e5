/*
 * Drives mouse press and release against a real Projektsteuerung and checks what a click leaves
 * behind: a calibration value, a measured point, another mode or a later video time. Dialogs are
 * recorded by a callback instead of being shown, and signal spies count the notifications. The
 * fixture starts in the guided calibration that follows opening a video, so tests about measuring
 * switch the mode first. The spies accumulate, so tests empty them right before the click they
 * want to judge.
 */
#include "capture/Erfassung.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

using namespace kinovark;

namespace {

// Eine Steuerung, in der gerade ein Video geöffnet wurde, ein Protokoll der gezeigten Dialoge
// und der Meldungen, nach denen die Ansichten sich auffrischen.
class Erfassung : public ::testing::Test {
protected:
    Projektsteuerung steuerung;
    // Bound once and read after each change, so the tests depend on Daten() returning a reference
    // to the live state and not a copy.
    const Projektdaten& projekt = steuerung.Daten();
    std::vector<Kalibrierdialog> dialoge;
    DialogZeigen zeige = [this](Kalibrierdialog d) { dialoge.push_back(d); };
    // Members are built in the order of declaration, so the spies have to stand below steuerung,
    // to which they connect.
    QSignalSpy punkteGemeldet{&steuerung, &Projektsteuerung::PunkteGeaendert};
    QSignalSpy kalibrierungGemeldet{&steuerung, &Projektsteuerung::KalibrierungGeaendert};
    QSignalSpy videozeitGemeldet{&steuerung, &Projektsteuerung::VideozeitGeaendert};

    void SetUp() override { VideoGeoeffnet(steuerung); }

    // Drücken und Loslassen an derselben Stelle; liefert, ob ein Punkt aufgenommen wurde.
    bool Klick(int x, int y, Maustaste taste = Maustaste::Links) {
        // The magnifier has to be on between press and release and off afterwards; both checks run
        // with each simulated click, whatever the test is about.
        MausGedrueckt(steuerung);
        EXPECT_TRUE(projekt.LupeAktiv);
        const bool punkt =
            MausLosgelassen(steuerung, taste, x, y, projekt.Einstellungen.Videozeit, {}, zeige);
        EXPECT_FALSE(projekt.LupeAktiv);
        return punkt;
    }
    void EinstellungenAendern(const std::function<void(TProjektEinstellungen&)>& aenderung) {
        steuerung.Aendern(QStringLiteral("Einstellungen"), Merkmal::Keins,
                          [&](Einstellungsstand& s) { aenderung(s.Einstellungen); });
    }
    // Switches to measuring and turns the automatic advance off, so that the video time stays put
    // and repeated clicks hit the same time.
    void Messbereit() {
        steuerung.ModusSetzen(Klickmodus::Messen);
        EinstellungenAendern([](TProjektEinstellungen& e) { e.AutomatischerFortschritt = 0; });
    }
    // Ob die Wertetabelle seit dem letzten Aufruf etwas zum Auffrischen gemeldet bekam.
    bool TabelleGemeldet() {
        // Both spies are read before they are cleared; a signal counts for one call only.
        const bool gemeldet = !punkteGemeldet.isEmpty() || !kalibrierungGemeldet.isEmpty();
        punkteGemeldet.clear();
        kalibrierungGemeldet.clear();
        return gemeldet;
    }
};

} // namespace

// Walks the guided sequence: the first two clicks give the ends of the reference line, the third
// the origin, and only the fourth records a point.
TEST_F(Erfassung, NachDemOeffnenBezugslinieDannUrsprungDannPunkt) {
    const TProjektEinstellungen& e = projekt.Einstellungen;
    Klick(100, 100);
    EXPECT_EQ(e.BezugX1, 100);
    EXPECT_EQ(e.BezugY1, 100);
    EXPECT_TRUE(dialoge.empty());
    EXPECT_EQ(projekt.Modus, Klickmodus::SkalierungSchritt1);

    // Beim zweiten Klick steht der Modus noch, während die Dialoge gezeigt werden.
    DialogZeigen pruefe = [&](Kalibrierdialog d) {
        EXPECT_EQ(projekt.Modus, Klickmodus::SkalierungSchritt1);
        EXPECT_EQ(e.BezugX2, 400);
        dialoge.push_back(d);
    };
    // Calls the release directly, because Klick would pass the recording callback and not pruefe,
    // which looks at the state while the dialogs are up.
    MausLosgelassen(steuerung, Maustaste::Links, 400, 500, 0, {}, pruefe);
    EXPECT_EQ(dialoge,
              (std::vector{Kalibrierdialog::Bezugslaenge, Kalibrierdialog::Koordinatenursprung}));
    EXPECT_EQ(e.BezugY2, 500);
    EXPECT_EQ(projekt.Modus, Klickmodus::UrsprungSchritt2);

    Klick(320, 240);
    EXPECT_EQ(e.UrsprungX, 320);
    EXPECT_EQ(e.UrsprungY, 240);
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
    EXPECT_TRUE(projekt.Messpunkte.empty());

    // The result is dropped on purpose: the call only empties the spies, so the check below sees
    // the signals of the measuring click alone.
    TabelleGemeldet();
    EXPECT_TRUE(Klick(10, 20)) << "die Sofortmarke zeigt den Punkt";
    ASSERT_EQ(projekt.Messpunkte.size(), 1u);
    EXPECT_TRUE(TabelleGemeldet());
    // Still the two dialogs of the second click; neither setting the origin nor measuring has
    // opened another.
    EXPECT_EQ(dialoge.size(), 2u);
}

TEST_F(Erfassung, ZehnKlicksMitAutomatischemFortschritt) {
    steuerung.ModusSetzen(Klickmodus::Messen);
    // Only the step is set here; the test relies on the automatic advance being on by default.
    EinstellungenAendern([](TProjektEinstellungen& e) { e.Schrittweite = 40; });
    for (int i = 0; i < 10; ++i) {
        videozeitGemeldet.clear();
        EXPECT_TRUE(Klick(10 + i, 20));
        EXPECT_EQ(videozeitGemeldet.count(), 1) << "Video und Regler rücken weiter";
    }
    ASSERT_EQ(projekt.Messpunkte.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // A point gets the time shown before the advance: click 0 lands at 0 ms, click 9 at 360
        // ms, and the tenth advance leaves the video at 400 ms.
        EXPECT_EQ(projekt.Messpunkte[i].t, 40 * i);
        EXPECT_EQ(projekt.Messpunkte[i].PixelX, 10 + i);
    }
    EXPECT_EQ(projekt.Einstellungen.Videozeit, 400);
}

TEST_F(Erfassung, PunktGehoertZurBildzeitNichtZurReglerzeit) {
    Messbereit();
    steuerung.VideozeitSetzen(40); // bei 30 Bildern/s zeigt das Bild 33 ms
    MausLosgelassen(steuerung, Maustaste::Links, 5, 6, 33, {}, zeige);
    // The right button records too. A second click at 33 ms replaces the point of the first, so a
    // single point at 7, 8 remains.
    MausLosgelassen(steuerung, Maustaste::Rechts, 7, 8, 33, {}, zeige);
    ASSERT_EQ(projekt.Messpunkte.size(), 1u);
    EXPECT_EQ(projekt.Messpunkte[0].t, 33);
    EXPECT_EQ(projekt.Messpunkte[0].PixelX, 7);
    EXPECT_EQ(projekt.Messpunkte[0].PixelY, 8);
}

TEST_F(Erfassung, TastenUndModi) {
    struct Fall {
        Klickmodus modus;
        Maustaste taste;
        std::size_t punkte;
        Klickmodus danach;
    } faelle[] = {
        {Klickmodus::Messen, Maustaste::Links, 1, Klickmodus::Messen},
        {Klickmodus::Messen, Maustaste::Rechts, 1, Klickmodus::Messen},
        {Klickmodus::Messen, Maustaste::Mitte, 0, Klickmodus::Messen},
        {Klickmodus::UrsprungSetzen, Maustaste::Mitte, 0, Klickmodus::UrsprungSetzen},
        {Klickmodus::KeinModus, Maustaste::Links, 0, Klickmodus::KeinModus},
        {Klickmodus::UrsprungSetzen, Maustaste::Rechts, 0, Klickmodus::Messen},
    };
    for (const auto& f : faelle) {
        // A fresh Projektsteuerung for each case, so that neither points nor settings carry over
        // from the case before.
        Projektsteuerung s;
        const Projektdaten& p = s.Daten();
        s.ModusSetzen(f.modus);
        MausGedrueckt(s);
        const bool punkt = MausLosgelassen(s, f.taste, 3, 4, 0, {}, zeige);
        EXPECT_FALSE(p.LupeAktiv);
        EXPECT_EQ(p.Messpunkte.size(), f.punkte) << int(f.modus) << " " << int(f.taste);
        EXPECT_EQ(p.Modus, f.danach) << int(f.modus) << " " << int(f.taste);
        // The return value reports a recorded point, not just a handled click: setting the origin
        // with the right button changes the mode but returns false.
        EXPECT_EQ(punkt, f.punkte == 1);
        if (f.taste == Maustaste::Mitte) {
            EXPECT_EQ(p.Einstellungen.UrsprungX, KeinWert);
            EXPECT_EQ(p.Einstellungen.Videozeit, 0);
            // ModusSetzen ran before this, so the check also shows that choosing a mode does not
            // count as a change to the project.
            EXPECT_FALSE(s.Geaendert()) << "die mittlere Taste ändert nichts";
        }
    }
}

TEST_F(Erfassung, OhneFortschrittBleibtDieZeitUndDerPunktWandert) {
    Messbereit();
    videozeitGemeldet.clear();
    Klick(1, 2);
    // Both clicks fall on time 0, so the second moves the existing point instead of adding one.
    Klick(3, 4);
    EXPECT_TRUE(videozeitGemeldet.isEmpty());
    ASSERT_EQ(projekt.Messpunkte.size(), 1u);
    EXPECT_EQ(projekt.Messpunkte[0].PixelX, 3);
    EXPECT_EQ(projekt.Einstellungen.Videozeit, 0);
}

// Ob die Punkte gezeichnet werden, entscheidet das Zusammensetzen des Bildes nach dem
// Schalter; der Klick meldet die Punkte in jedem Fall und lässt den Schalter stehen.
TEST_F(Erfassung, PunkteMeldenSichMitUndOhneAlleMesspunkte) {
    Messbereit();
    for (const uint8_t alle : {uint8_t{1}, uint8_t{0}}) {
        EinstellungenAendern([alle](TProjektEinstellungen& e) { e.AlleMesspunkteZeigen = alle; });
        // Cleared after the setting has changed, so that the count of one belongs to the click. In
        // the second pass the click repeats the time and place of the existing point and must
        // still be reported.
        punkteGemeldet.clear();
        EXPECT_TRUE(Klick(1, 2));
        EXPECT_EQ(punkteGemeldet.count(), 1) << int(alle);
        EXPECT_EQ(projekt.Einstellungen.AlleMesspunkteZeigen, alle);
    }
}

TEST_F(Erfassung, FortschrittLaeuftNichtUeber) {
    Messbereit();
    EinstellungenAendern([](TProjektEinstellungen& e) {
        e.AutomatischerFortschritt = 1;
        e.Schrittweite = 1000;
    });
    // 2147483000 + 1000 would be 2147484000, beyond the int32_t maximum of 2147483647; the advance
    // has to stop at that maximum instead of wrapping to a negative time.
    steuerung.VideozeitSetzen(2147483000);
    Klick(1, 1);
    EXPECT_EQ(projekt.Einstellungen.Videozeit, 2147483647);
}

TEST_F(Erfassung, SkalierungFestlegenZweimalKehrtZumMessenZurueck) {
    steuerung.ModusSetzen(Klickmodus::Messen);
    EinstellungenAendern([](TProjektEinstellungen& e) {
        e.BezugX1 = e.BezugY1 = 5;
        e.BezugX2 = e.BezugY2 = 7;
    });
    // The same function enters and leaves the mode. After leaving without a click, the old
    // endpoints 5 and 7 are gone and do not come back.
    SkalierungFestlegen(steuerung);
    EXPECT_TRUE(SkalierungKnopfGedrueckt(projekt.Modus));
    EXPECT_EQ(projekt.Modus, Klickmodus::SkalierungSetzen);
    SkalierungFestlegen(steuerung);
    EXPECT_FALSE(SkalierungKnopfGedrueckt(projekt.Modus));
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
    const TProjektEinstellungen& e = projekt.Einstellungen;
    for (int32_t wert : {e.BezugX1, e.BezugY1, e.BezugX2, e.BezugY2})
        EXPECT_EQ(wert, KeinWert);
}

TEST_F(Erfassung, SkalierungFestlegenMitZweiKlicks) {
    steuerung.ModusSetzen(Klickmodus::Messen);
    SkalierungFestlegen(steuerung);
    Klick(100, 100);
    EXPECT_TRUE(SkalierungKnopfGedrueckt(projekt.Modus)) << "der Knopf bleibt gedrückt";
    EXPECT_EQ(projekt.Modus, Klickmodus::SkalierungSetzen);
    TabelleGemeldet();
    Klick(400, 500);
    // Unlike the guided sequence, this route asks only for the length and then returns to
    // measuring, without going on to the origin.
    EXPECT_EQ(dialoge, std::vector{Kalibrierdialog::Bezugslaenge});
    EXPECT_TRUE(TabelleGemeldet());
    EXPECT_FALSE(SkalierungKnopfGedrueckt(projekt.Modus)) << "der Knopf springt heraus";
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
    EXPECT_TRUE(projekt.Messpunkte.empty());
    // Abbruch nach dem ersten Klick: der erste Endpunkt bleibt.
    SkalierungFestlegen(steuerung);
    Klick(7, 8);
    SkalierungFestlegen(steuerung);
    EXPECT_FALSE(SkalierungKnopfGedrueckt(projekt.Modus));
    EXPECT_EQ(projekt.Einstellungen.BezugX1, 7);
}

TEST_F(Erfassung, KoordinatenursprungSetzenUndKlicken) {
    steuerung.ModusSetzen(Klickmodus::Messen);
    KoordinatenursprungSetzen(steuerung);
    EXPECT_TRUE(UrsprungKnopfGedrueckt(projekt.Modus));
    TabelleGemeldet();
    Klick(50, 60);
    EXPECT_EQ(projekt.Einstellungen.UrsprungX, 50);
    EXPECT_EQ(projekt.Einstellungen.UrsprungY, 60);
    EXPECT_FALSE(UrsprungKnopfGedrueckt(projekt.Modus)) << "der Knopf springt heraus";
    EXPECT_TRUE(TabelleGemeldet());
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
    EXPECT_TRUE(projekt.Messpunkte.empty());
    // Two calls in a row enter the mode and leave it again without a click.
    KoordinatenursprungSetzen(steuerung);
    KoordinatenursprungSetzen(steuerung);
    EXPECT_FALSE(UrsprungKnopfGedrueckt(projekt.Modus));
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
}

TEST_F(Erfassung, KnoepfeFolgenDemModus) {
    struct Fall {
        Klickmodus modus;
        bool skalierung, ursprung;
    } faelle[] = {
        {Klickmodus::KeinModus, false, false},
        {Klickmodus::Messen, false, false},
        {Klickmodus::SkalierungSchritt1, false, false}, // geführt: kein Knopf gedrückt
        {Klickmodus::UrsprungSchritt2, false, false},
        {Klickmodus::SkalierungSetzen, true, false},
        {Klickmodus::UrsprungSetzen, false, true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(SkalierungKnopfGedrueckt(f.modus), f.skalierung) << int(f.modus);
        EXPECT_EQ(UrsprungKnopfGedrueckt(f.modus), f.ursprung) << int(f.modus);
    }
}

TEST_F(Erfassung, ModusWechselDurchOeffnenLadenUndLupe) {
    // Starts from a half-finished calibration, so loading a project has to override a mode that is
    // still active.
    SkalierungFestlegen(steuerung);
    ProjektGeladen(steuerung);
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
    VideoGeoeffnet(steuerung);
    EXPECT_EQ(projekt.Modus, Klickmodus::SkalierungSchritt1);
    steuerung.LupeSetzen(true); // der Knopf "Lupe einschalten"
    EXPECT_TRUE(projekt.LupeAktiv);
    // The press finds the magnifier already switched on by the button; the release turns it off
    // all the same.
    Klick(1, 1);
    EXPECT_FALSE(projekt.LupeAktiv);
}
