#include "capture/Erfassung.h"

#include <gtest/gtest.h>
#include <vector>

using namespace kinovark;

namespace {

// Ein Projekt, in dem gerade ein Video geöffnet wurde, und ein Protokoll der gezeigten Dialoge.
class Erfassung : public ::testing::Test {
protected:
    Projektdaten projekt;
    std::vector<Kalibrierdialog> dialoge;
    DialogZeigen zeige = [this](Kalibrierdialog d) { dialoge.push_back(d); };

    void SetUp() override { VideoGeoeffnet(projekt); }

    Klickfolge Klick(int x, int y, Maustaste taste = Maustaste::Links) {
        MausGedrueckt(projekt);
        EXPECT_TRUE(projekt.LupeAktiv);
        const Klickfolge folge =
            MausLosgelassen(projekt, taste, x, y, projekt.Einstellungen.Videozeit, zeige);
        EXPECT_FALSE(projekt.LupeAktiv);
        return folge;
    }
    void Messbereit() {
        projekt.Modus = Klickmodus::Messen;
        projekt.Einstellungen.AutomatischerFortschritt = 0;
    }
};

} // namespace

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
    MausLosgelassen(projekt, Maustaste::Links, 400, 500, 0, pruefe);
    EXPECT_EQ(dialoge,
              (std::vector{Kalibrierdialog::Bezugslaenge, Kalibrierdialog::Koordinatenursprung}));
    EXPECT_EQ(e.BezugY2, 500);
    EXPECT_EQ(projekt.Modus, Klickmodus::UrsprungSchritt2);

    Klick(320, 240);
    EXPECT_EQ(e.UrsprungX, 320);
    EXPECT_EQ(e.UrsprungY, 240);
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
    EXPECT_TRUE(projekt.Messpunkte.empty());

    const Klickfolge folge = Klick(10, 20);
    ASSERT_EQ(projekt.Messpunkte.size(), 1u);
    EXPECT_TRUE(folge.Sofortmarke);
    EXPECT_TRUE(folge.WertetabelleFuellen);
    EXPECT_EQ(dialoge.size(), 2u);
}

TEST_F(Erfassung, ZehnKlicksMitAutomatischemFortschritt) {
    projekt.Modus = Klickmodus::Messen;
    projekt.Einstellungen.Schrittweite = 40;
    for (int i = 0; i < 10; ++i) {
        const Klickfolge folge = Klick(10 + i, 20);
        EXPECT_TRUE(folge.VideoWeiter);
    }
    ASSERT_EQ(projekt.Messpunkte.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(projekt.Messpunkte[i].t, 40 * i);
        EXPECT_EQ(projekt.Messpunkte[i].PixelX, 10 + i);
    }
    EXPECT_EQ(projekt.Einstellungen.Videozeit, 400);
}

TEST_F(Erfassung, PunktGehoertZurBildzeitNichtZurReglerzeit) {
    Messbereit();
    projekt.Einstellungen.Videozeit = 40; // bei 30 Bildern/s zeigt das Bild 33 ms
    MausLosgelassen(projekt, Maustaste::Links, 5, 6, 33, zeige);
    MausLosgelassen(projekt, Maustaste::Rechts, 7, 8, 33, zeige);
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
        Projektdaten p;
        p.Modus = f.modus;
        MausGedrueckt(p);
        const Klickfolge folge = MausLosgelassen(p, f.taste, 3, 4, 0, zeige);
        EXPECT_FALSE(p.LupeAktiv);
        EXPECT_EQ(p.Messpunkte.size(), f.punkte) << int(f.modus) << " " << int(f.taste);
        EXPECT_EQ(p.Modus, f.danach) << int(f.modus) << " " << int(f.taste);
        EXPECT_EQ(folge.Sofortmarke, f.punkte == 1);
        if (f.taste == Maustaste::Mitte) {
            EXPECT_EQ(p.Einstellungen.UrsprungX, KeinWert);
            EXPECT_EQ(p.Einstellungen.Videozeit, 0);
        }
    }
}

TEST_F(Erfassung, OhneFortschrittBleibtDieZeitUndDerPunktWandert) {
    Messbereit();
    const Klickfolge folge = Klick(1, 2);
    Klick(3, 4);
    EXPECT_FALSE(folge.VideoWeiter);
    ASSERT_EQ(projekt.Messpunkte.size(), 1u);
    EXPECT_EQ(projekt.Messpunkte[0].PixelX, 3);
    EXPECT_EQ(projekt.Einstellungen.Videozeit, 0);
}

TEST_F(Erfassung, PunkteZeichnenNurMitAllenMesspunkten) {
    Messbereit();
    EXPECT_TRUE(Klick(1, 2).MesspunkteZeichnen);
    projekt.Einstellungen.AlleMesspunkteZeigen = 0;
    EXPECT_FALSE(Klick(1, 2).MesspunkteZeichnen);
}

TEST_F(Erfassung, FortschrittLaeuftNichtUeber) {
    Messbereit();
    projekt.Einstellungen.AutomatischerFortschritt = 1;
    projekt.Einstellungen.Videozeit = 2147483000;
    projekt.Einstellungen.Schrittweite = 1000;
    Klick(1, 1);
    EXPECT_EQ(projekt.Einstellungen.Videozeit, 2147483647);
}

TEST_F(Erfassung, SkalierungFestlegenZweimalKehrtZumMessenZurueck) {
    projekt.Modus = Klickmodus::Messen;
    projekt.Einstellungen.BezugX1 = projekt.Einstellungen.BezugY1 = 5;
    projekt.Einstellungen.BezugX2 = projekt.Einstellungen.BezugY2 = 7;
    EXPECT_TRUE(SkalierungFestlegen(projekt));
    EXPECT_EQ(projekt.Modus, Klickmodus::SkalierungSetzen);
    EXPECT_FALSE(SkalierungFestlegen(projekt));
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
    const TProjektEinstellungen& e = projekt.Einstellungen;
    for (int32_t wert : {e.BezugX1, e.BezugY1, e.BezugX2, e.BezugY2})
        EXPECT_EQ(wert, KeinWert);
}

TEST_F(Erfassung, SkalierungFestlegenMitZweiKlicks) {
    projekt.Modus = Klickmodus::Messen;
    SkalierungFestlegen(projekt);
    const Klickfolge erste = Klick(100, 100);
    EXPECT_FALSE(erste.SkalierungKnopfLoesen);
    EXPECT_EQ(projekt.Modus, Klickmodus::SkalierungSetzen);
    const Klickfolge zweite = Klick(400, 500);
    EXPECT_EQ(dialoge, std::vector{Kalibrierdialog::Bezugslaenge});
    EXPECT_TRUE(zweite.WertetabelleFuellen);
    EXPECT_TRUE(zweite.SkalierungKnopfLoesen);
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
    EXPECT_TRUE(projekt.Messpunkte.empty());
    // Abbruch nach dem ersten Klick: der erste Endpunkt bleibt.
    SkalierungFestlegen(projekt);
    Klick(7, 8);
    EXPECT_FALSE(SkalierungFestlegen(projekt));
    EXPECT_EQ(projekt.Einstellungen.BezugX1, 7);
}

TEST_F(Erfassung, KoordinatenursprungSetzenUndKlicken) {
    projekt.Modus = Klickmodus::Messen;
    EXPECT_TRUE(KoordinatenursprungSetzen(projekt));
    const Klickfolge folge = Klick(50, 60);
    EXPECT_EQ(projekt.Einstellungen.UrsprungX, 50);
    EXPECT_EQ(projekt.Einstellungen.UrsprungY, 60);
    EXPECT_TRUE(folge.UrsprungKnopfLoesen);
    EXPECT_TRUE(folge.WertetabelleFuellen);
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
    EXPECT_TRUE(projekt.Messpunkte.empty());
    KoordinatenursprungSetzen(projekt);
    EXPECT_FALSE(KoordinatenursprungSetzen(projekt));
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
}

TEST_F(Erfassung, ModusWechselDurchOeffnenLadenUndLupe) {
    SkalierungFestlegen(projekt);
    ProjektGeladen(projekt);
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
    VideoGeoeffnet(projekt);
    EXPECT_EQ(projekt.Modus, Klickmodus::SkalierungSchritt1);
    LupeUmschalten(projekt, true);
    EXPECT_TRUE(projekt.LupeAktiv);
    Klick(1, 1);
    EXPECT_FALSE(projekt.LupeAktiv);
}
