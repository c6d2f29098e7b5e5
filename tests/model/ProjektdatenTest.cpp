/*
 * Checks the plain functions that work directly on a project: resetting it, and setting or
 * removing measuring points. Setting a point keeps the list ordered by time and renumbers it from
 * 1, while removing one touches nothing but the list entry. The tests pin down this difference,
 * and what happens to the derived values and comments of the points that stay.
 */
#include "model/Projektdaten.h"

#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Keeps list order, so one comparison covers the number of points, their numbering and their
// sequence.
std::vector<int32_t> Nummern(const Projektdaten& projekt) {
    std::vector<int32_t> nr;
    for (const auto& punkt : projekt.Messpunkte) {
        nr.push_back(punkt.Nr);
    }
    return nr;
}

std::vector<int32_t> Zeiten(const Projektdaten& projekt) {
    std::vector<int32_t> t;
    for (const auto& punkt : projekt.Messpunkte) {
        t.push_back(punkt.t);
    }
    return t;
}

// The fields are first moved away from their defaults, so a field that the reset forgets shows up.
// The click mode is the exception: it must keep the value set here.
TEST(ResetProjektdaten, SetztVorgabenUndBehaeltKlickmodus) {
    Projektdaten projekt;
    projekt.Modus = Klickmodus::Messen;
    projekt.Dateiversion = 7;
    projekt.Einstellungen.Zeiteinheit = "s";
    projekt.Einstellungen.Skalierung = 0.5f;
    projekt.Einstellungen.UrsprungX = 3;
    projekt.Einstellungen.MessstreckeY2 = 4;
    projekt.Einstellungen.AutomatischerFortschritt = 0;
    projekt.Video.VideoDatei = "/tmp/a.avi";
    projekt.Video.BilderProSekunde = 30;
    projekt.Diagramm.SinusGedaempftK = 2.0f;
    // Reserved bytes count as project data too; left alone, they would carry over from the old
    // project into the next file.
    projekt.Diagramm.Reserviert2[5] = 9;
    projekt.Messpunkte.resize(3);
    projekt.Zusatzdaten.resize(1);
    projekt.Projektdatei = "/tmp/p.Kinovark";
    projekt.LupeAktiv = true;
    projekt.VorzeichenHervorheben = false;
    projekt.Ladevorgang = true;

    ResetProjektdaten(projekt);

    const auto& e = projekt.Einstellungen;
    EXPECT_EQ(projekt.Modus, Klickmodus::Messen);
    EXPECT_EQ(projekt.Dateiversion, 120);
    EXPECT_EQ(e.Zeiteinheit, "Millisekunden");
    EXPECT_EQ(e.Skalierung, 1.0f);
    EXPECT_EQ(e.Schrittweite, 40);
    EXPECT_EQ(e.AutomatischerFortschritt, 1);
    EXPECT_EQ(e.AlleMesspunkteZeigen, 1);
    for (int32_t koordinate :
         {e.UrsprungX, e.UrsprungY, e.BezugX1, e.BezugY1, e.BezugX2, e.BezugY2, e.MessstreckeX1,
          e.MessstreckeY1, e.MessstreckeX2, e.MessstreckeY2}) {
        EXPECT_EQ(koordinate, KeinWert);
    }
    EXPECT_TRUE(projekt.Video.VideoDatei.isEmpty());
    EXPECT_EQ(projekt.Video.BilderProSekunde, 25);
    EXPECT_EQ(projekt.Diagramm.Abszisse, 1);
    EXPECT_EQ(projekt.Diagramm.Ordinate, 2);
    EXPECT_EQ(projekt.Diagramm.SinusGedaempftK, 0.0f);
    EXPECT_EQ(projekt.Diagramm.Reserviert2[5], 0);
    EXPECT_TRUE(projekt.Messpunkte.empty());
    EXPECT_TRUE(projekt.Zusatzdaten.empty());
    EXPECT_TRUE(projekt.Projektdatei.isEmpty());
    EXPECT_FALSE(projekt.LupeAktiv);
    EXPECT_TRUE(projekt.VorzeichenHervorheben);
    EXPECT_FALSE(projekt.Ladevorgang);
}

// The time identifies a point. The second call finds 40 already taken and moves that point to (11,
// 21) instead of adding a second one.
TEST(MesspunktSetzen, GleicheZeitVerschiebtDenPunkt) {
    Projektdaten projekt;
    MesspunktSetzen(projekt, 10, 20, 40);
    MesspunktSetzen(projekt, 11, 21, 40);
    ASSERT_EQ(projekt.Messpunkte.size(), 1u);
    EXPECT_EQ(projekt.Messpunkte[0].PixelX, 11);
    EXPECT_EQ(projekt.Messpunkte[0].PixelY, 21);
    EXPECT_EQ(projekt.Messpunkte[0].Nr, 1);
}

// The new time 40 goes before 80 and 120, so the old points move up to numbers 2 and 3. The speed
// and Reserve1 of the point at 120 return to zero although it was not touched itself, because
// derived values depend on the neighbours. Its comment was typed by the user and stays.
TEST(MesspunktSetzen, FruehererPunktWirdNummerEinsUndAbgeleitetesGeloescht) {
    Projektdaten projekt;
    MesspunktSetzen(projekt, 1, 1, 80);
    MesspunktSetzen(projekt, 2, 2, 120);
    projekt.Messpunkte[1].vx = 5.0f;
    projekt.Messpunkte[1].Reserve1 = 3;
    projekt.Messpunkte[1].Kommentar = "Stoß";
    MesspunktSetzen(projekt, 3, 3, 40);
    EXPECT_EQ(Zeiten(projekt), (std::vector<int32_t>{40, 80, 120}));
    EXPECT_EQ(Nummern(projekt), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(projekt.Messpunkte[0].PixelX, 3);
    EXPECT_EQ(projekt.Messpunkte[2].vx, 0.0f);
    EXPECT_EQ(projekt.Messpunkte[2].Reserve1, 0);
    EXPECT_EQ(projekt.Messpunkte[2].Kommentar, "Stoß");
}

// Removing index 1 from the numbers 1 to 4 leaves 1, 3, 4, and the speed 7 moves along with its
// point to index 1. The gap closes when the point at 200 is set, which numbers the whole list
// again.
TEST(MesspunktEntfernen, LuekenBisZumNaechstenSetzen) {
    Projektdaten projekt;
    for (int32_t t : {0, 40, 80, 120}) {
        MesspunktSetzen(projekt, t, t, t);
    }
    projekt.Messpunkte[2].vx = 7.0f;
    MesspunktEntfernen(projekt, 1);
    EXPECT_EQ(Nummern(projekt), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(projekt.Messpunkte[1].vx, 7.0f); // Felder bleiben unverändert
    MesspunktSetzen(projekt, 0, 0, 200);
    EXPECT_EQ(Nummern(projekt), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST(MesspunktEntfernen, IndexAusserhalbLaesstListe) {
    Projektdaten projekt;
    MesspunktSetzen(projekt, 0, 0, 0);
    MesspunktSetzen(projekt, 0, 0, 40);
    // Index 2 is the first one past the end of two points; INT32_MAX would expose a bounds check
    // that adds to the index and overflows.
    for (int32_t index : {-1, 2, INT32_MAX}) {
        MesspunktEntfernen(projekt, index);
        EXPECT_EQ(projekt.Messpunkte.size(), 2u);
    }
}

// Both points are put in directly, as loading could do, since setting them would merge equal
// times. Inserting the point at 40 must move them to index 1 and 2 in their old sequence; a sort
// that is not stable could swap them.
TEST(MesspunktSetzen, DoppelteZeitenAusDateiBleibenErhalten) {
    Projektdaten projekt;
    projekt.Messpunkte.resize(2);
    projekt.Messpunkte[0].t = 80;
    projekt.Messpunkte[0].Kommentar = "erster";
    projekt.Messpunkte[1].t = 80;
    projekt.Messpunkte[1].Kommentar = "zweiter";
    MesspunktSetzen(projekt, 5, 5, 40);
    ASSERT_EQ(projekt.Messpunkte.size(), 3u);
    EXPECT_EQ(projekt.Messpunkte[1].Kommentar, "erster");
    EXPECT_EQ(projekt.Messpunkte[2].Kommentar, "zweiter");
}

} // namespace
