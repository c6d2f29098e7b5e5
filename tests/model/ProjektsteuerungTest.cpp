/*
 * Drives the project controller through its public calls and watches three things: the project
 * data, the undo history and the signals. Clicks, deletions and settings changes each become undo
 * steps, and undo must restore the exact earlier state, including selection, marking and video
 * time. Changes carrying the same Merkmal can merge into one step. Replacing or resetting the
 * project goes around the history, and the modified flag follows the distance from the last saved
 * state.
 */
#include "model/Projektsteuerung.h"
#include "model/Zeitachse.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

using namespace kinovark;

namespace {

// Holds what a user sees of a point, without the derived speeds. The defaulted comparison lets
// whole lists be compared; braces fill it in the sequence number, time, x, y, comment.
struct Punkt {
    int32_t nr, t, x, y;
    QString kommentar;
    bool operator==(const Punkt&) const = default;
};

// Returns copies, so a list taken before an undo stays valid as the expected value afterwards.
std::vector<Punkt> Punkte(const Projektsteuerung& steuerung) {
    std::vector<Punkt> punkte;
    for (const TMesspunkt& p : steuerung.Daten().Messpunkte)
        punkte.push_back({p.Nr, p.t, p.PixelX, p.PixelY, p.Kommentar});
    return punkte;
}

// Ein Projekt im Messmodus mit automatischem Fortschritt um 40 ms.
class Steuerung : public ::testing::Test {
protected:
    // Setting the mode adds no undo step; a test that relies on an empty history after this setup
    // would fail otherwise.
    void SetUp() override { steuerung.ModusSetzen(Klickmodus::Messen); }

    // Klicks wie im Unterricht: jeder zur aktuellen Videozeit.
    void Klicken(int anzahl) {
        // With automatic advance on, each click moves the video time by 40 ms, so the next one
        // gets a time of its own. Click i lands at (100 + i, 200 - i).
        for (int i = 0; i < anzahl; ++i)
            steuerung.MesspunktAufnehmen(100 + i, 200 - i,
                                         steuerung.Daten().Einstellungen.Videozeit, {});
    }

    // Passes the index on unchecked, so tests can also select a point that does not exist.
    void Auswaehlen(int32_t index) {
        TMesspunktauswahl auswahl;
        auswahl.AusgewaehlterMesspunkt = index;
        auswahl.MesspunktHervorgehoben = true;
        steuerung.AuswahlSetzen(auswahl);
    }

    Projektsteuerung steuerung;
};

// Ten clicks take the times 0 to 360 and leave the video at 400, which is image 10 at 40 ms per
// image. Undoing all of them returns to the clean starting state, so the project no longer counts
// as modified.
TEST_F(Steuerung, ZehnKlicksZehnmalRueckgaengigUndZehnmalWiederherstellen) {
    Klicken(10);
    const auto gesetzt = Punkte(steuerung);
    ASSERT_EQ(gesetzt.size(), 10u);
    EXPECT_EQ(gesetzt.back().t, 360);
    EXPECT_EQ(steuerung.Daten().Einstellungen.Videozeit, 400);
    EXPECT_TRUE(steuerung.Geaendert());

    for (int i = 0; i < 10; ++i)
        steuerung.Rueckgaengig();
    EXPECT_TRUE(steuerung.Daten().Messpunkte.empty());
    // Das Video steht wieder auf dem Bild des ersten Klicks.
    EXPECT_EQ(steuerung.Daten().Einstellungen.Videozeit, 0);
    EXPECT_FALSE(steuerung.Geaendert());
    EXPECT_FALSE(steuerung.Verlauf().canUndo());

    for (int i = 0; i < 10; ++i)
        steuerung.Wiederherstellen();
    EXPECT_EQ(Punkte(steuerung), gesetzt);
    EXPECT_EQ(steuerung.Daten().Einstellungen.Videozeit, 400);
    EXPECT_EQ(steuerung.Daten().Einstellungen.Bildnummer, 10);
}

TEST_F(Steuerung, KlickAufVorhandeneZeitVerschiebtUndRueckgaengigKommtZurueck) {
    // Without automatic advance the video time stays out of the picture, and the clicks below pass
    // their times explicitly.
    steuerung.Aendern({}, Merkmal::Keins,
                      [](Einstellungsstand& s) { s.Einstellungen.AutomatischerFortschritt = 0; });
    steuerung.MesspunktAufnehmen(10, 20, 80, {});
    steuerung.MesspunktAufnehmen(30, 40, 40, {});
    steuerung.MesspunktAufnehmen(50, 60, 80, {});
    EXPECT_EQ(Punkte(steuerung), (std::vector<Punkt>{{1, 40, 30, 40, {}}, {2, 80, 50, 60, {}}}));
    steuerung.Rueckgaengig();
    EXPECT_EQ(Punkte(steuerung), (std::vector<Punkt>{{1, 40, 30, 40, {}}, {2, 80, 10, 20, {}}}));
    // Ein früherer Punkt wurde vorn eingefügt; rückgängig rücken die Nummern wieder auf.
    steuerung.Rueckgaengig();
    EXPECT_EQ(Punkte(steuerung), (std::vector<Punkt>{{1, 80, 10, 20, {}}}));
}

// Eine geladene Datei darf Lücken in den Nummern, Punkte außer der Reihe und Kommentare haben;
// ein Klick ordnet und nummeriert, rückgängig steht alles wieder wie geladen.
TEST_F(Steuerung, RueckgaengigNachKlickInUnregelmaessigerListe) {
    Projektdaten geladen = steuerung.Daten();
    geladen.Messpunkte.resize(3);
    // The times 80, 40, 120 are out of order and the numbers 1, 4, 7 have gaps. The click at 0
    // sorts and renumbers this, so undo has to bring back the old list itself; removing the new
    // point would not be enough.
    const std::vector<Punkt> vorher{{1, 80, 1, 1, {}}, {4, 40, 2, 2, "Wurf"}, {7, 120, 3, 3, {}}};
    for (size_t i = 0; i < vorher.size(); ++i) {
        TMesspunkt& p = geladen.Messpunkte[i];
        p.Nr = vorher[i].nr;
        p.t = vorher[i].t;
        p.PixelX = vorher[i].x;
        p.PixelY = vorher[i].y;
        p.Kommentar = vorher[i].kommentar;
        p.Reserve1 = 5;
    }
    steuerung.Ersetzen(std::move(geladen));
    steuerung.MesspunktAufnehmen(9, 9, 0, {});
    EXPECT_EQ(Punkte(steuerung).front(), (Punkt{1, 0, 9, 9, {}}));
    steuerung.Rueckgaengig();
    EXPECT_EQ(Punkte(steuerung), vorher);
    // Undo must restore even the fields that setting a point clears in its neighbours.
    EXPECT_EQ(steuerung.Daten().Messpunkte[0].Reserve1, 5);
}

TEST_F(Steuerung, LoeschenRueckgaengigBringtNummerKommentarUndAuswahlZurueck) {
    Klicken(4);
    Projektdaten mitKommentar = steuerung.Daten();
    mitKommentar.Messpunkte[2].Kommentar = QStringLiteral("Aufprall");
    steuerung.Ersetzen(std::move(mitKommentar));
    const auto vorher = Punkte(steuerung);
    Auswaehlen(2);
    // Marks number 3, the point at index 2 that is deleted next. Deleting it must drop both
    // highlight and marking, or they would refer to a point that is gone.
    steuerung.MarkierungSetzen(true, 3);

    steuerung.AusgewaehltenMesspunktLoeschen();
    const auto nachher = Punkte(steuerung);
    ASSERT_EQ(nachher.size(), 3u);
    EXPECT_EQ(nachher[2].nr, 4); // Nummern bleiben nach dem Löschen, wie sie waren
    EXPECT_FALSE(steuerung.Auswahl().MesspunktHervorgehoben);
    EXPECT_EQ(steuerung.Daten().Einstellungen.MesspunktMarkiert, 0);

    steuerung.Rueckgaengig();
    EXPECT_EQ(Punkte(steuerung), vorher);
    EXPECT_EQ(steuerung.Auswahl().AusgewaehlterMesspunkt, 2);
    EXPECT_TRUE(steuerung.Auswahl().MesspunktHervorgehoben);
    EXPECT_EQ(steuerung.Daten().Einstellungen.MesspunktMarkiert, 1);

    steuerung.Wiederherstellen();
    EXPECT_EQ(Punkte(steuerung), nachher);
}

// Index 2 lies just past the two points. Deleting then changes nothing and must not leave an empty
// step in the history, so the count stays at the two clicks.
TEST_F(Steuerung, LoeschenOhneGueltigeAuswahlIstKeinSchritt) {
    Klicken(2);
    for (int32_t index : {-1, 2}) {
        Auswaehlen(index);
        steuerung.AusgewaehltenMesspunktLoeschen();
        EXPECT_EQ(steuerung.Daten().Messpunkte.size(), 2u);
        EXPECT_EQ(steuerung.Verlauf().count(), 2);
    }
}

// Knopf, beide Endpunkte und die Länge sind ein Schritt; rückgängig gilt die alte Skalierung.
TEST_F(Steuerung, KalibrierungIstEinSchritt) {
    steuerung.Aendern(QStringLiteral("alt"), Merkmal::Keins, [](Einstellungsstand& s) {
        s.Einstellungen.Skalierung = 0.5f;
        s.Einstellungen.BezugX1 = 1;
        s.Einstellungen.UrsprungX = 7;
    });
    // A copy of the state after the first step, compared at the end with the state after two
    // undos.
    const Einstellungsstand alt{steuerung.Daten().Einstellungen, steuerung.Daten().Diagramm,
                                steuerung.Daten().Modus, std::nullopt};
    const auto schritt = [this](const std::function<void(Einstellungsstand&)>& f) {
        steuerung.Aendern(QStringLiteral("Skalierung festlegen"), Merkmal::Kalibrierung, f);
    };
    // Clears the first reference point and switches the mode, as the start of a calibration does.
    // While the mode stays SkalierungSetzen, further changes with the same Merkmal join this step.
    schritt([](Einstellungsstand& s) {
        s.Einstellungen.BezugX1 = s.Einstellungen.BezugY1 = KeinWert;
        s.Modus = Klickmodus::SkalierungSetzen;
    });
    schritt([](Einstellungsstand& s) { s.Einstellungen.BezugX1 = 10; });
    schritt([](Einstellungsstand& s) { s.Einstellungen.BezugX2 = 110; });
    schritt([](Einstellungsstand& s) {
        s.Einstellungen.Skalierung = 0.01f;
        s.Modus = Klickmodus::Messen;
    });
    // One step for the preparation plus one for the four merged calibration changes. The last of
    // them returned to Messen, so the following change counts as a third step despite the same
    // Merkmal.
    EXPECT_EQ(steuerung.Verlauf().count(), 2);
    // Der nächste Kalibrierschritt beginnt einen eigenen Schritt.
    schritt([](Einstellungsstand& s) { s.Einstellungen.Skalierung = 2.0f; });
    EXPECT_EQ(steuerung.Verlauf().count(), 3);

    QSignalSpy kalibrierung(&steuerung, &Projektsteuerung::KalibrierungGeaendert);
    steuerung.Rueckgaengig();
    steuerung.Rueckgaengig();
    const Einstellungsstand jetzt{steuerung.Daten().Einstellungen, steuerung.Daten().Diagramm,
                                  steuerung.Daten().Modus, std::nullopt};
    EXPECT_EQ(jetzt, alt);
    // One signal for each undo, not one for each merged change.
    EXPECT_EQ(kalibrierung.count(), 2);
}

// The values 100, 120 and 125 share a Merkmal and merge, so a single undo goes back to the default
// 40. The empty change alters nothing and is not recorded.
TEST_F(Steuerung, SchrittweiteTippenIstEinSchrittUndGleichesIstKeiner) {
    for (int32_t ms : {100, 120, 125})
        steuerung.Aendern({}, Merkmal::Schrittweite,
                          [ms](Einstellungsstand& s) { s.Einstellungen.Schrittweite = ms; });
    steuerung.Aendern({}, Merkmal::Keins, [](Einstellungsstand&) {});
    EXPECT_EQ(steuerung.Verlauf().count(), 1);
    steuerung.Rueckgaengig();
    EXPECT_EQ(steuerung.Daten().Einstellungen.Schrittweite, 40);
}

TEST_F(Steuerung, EineWerfendeAenderungLaesstAllesWieEsWar) {
    EXPECT_THROW(steuerung.Aendern({}, Merkmal::Keins,
                                   [](Einstellungsstand& s) {
                                       // Set before the throw on purpose: the new scale must not
                                       // reach the project when the function does not finish.
                                       s.Einstellungen.Skalierung = 3.0f;
                                       throw std::runtime_error("keine Zahl");
                                   }),
                 std::runtime_error);
    EXPECT_EQ(steuerung.Daten().Einstellungen.Skalierung, 1.0f);
    EXPECT_EQ(steuerung.Verlauf().count(), 0);
}

TEST_F(Steuerung, NeuesProjektLeertDenVerlauf) {
    Klicken(3);
    steuerung.Zuruecksetzen();
    steuerung.Rueckgaengig();
    EXPECT_TRUE(steuerung.Daten().Messpunkte.empty());
    EXPECT_FALSE(steuerung.Geaendert());
    EXPECT_EQ(steuerung.Daten().Modus, Klickmodus::Messen); // der Klickmodus bleibt
}

// Saving marks the current place in the history as clean. Undo leaves that place and redo returns
// to it, so the flag turns on and off again without another save.
TEST_F(Steuerung, GespeichertBisZurNaechstenAenderung) {
    Klicken(2);
    steuerung.Gespeichert(QStringLiteral("/tmp/wurf.Kinovark"));
    EXPECT_FALSE(steuerung.Geaendert());
    EXPECT_EQ(steuerung.Daten().Projektdatei, QStringLiteral("/tmp/wurf.Kinovark"));
    steuerung.Rueckgaengig();
    EXPECT_TRUE(steuerung.Geaendert());
    steuerung.Wiederherstellen();
    EXPECT_FALSE(steuerung.Geaendert());
    // Wiederhergestellte Punkte gelten als ungespeichert, bis sie gespeichert sind.
    steuerung.Ersetzen(steuerung.Daten(), true);
    EXPECT_TRUE(steuerung.Geaendert());
}

// Ein Klick meldet jedes betroffene Teil genau einmal, die Videozeit vor den Punkten.
TEST_F(Steuerung, EinKlickMeldetJedesTeilEinmal) {
    std::vector<QString> meldungen;
    // The returned lambda copies name, because the parameter is gone when the signal arrives; the
    // list is captured by reference so that all connections write to the same one.
    const auto merke = [&](const char* name) {
        return [&meldungen, name] { meldungen.push_back(name); };
    };
    QObject::connect(&steuerung, &Projektsteuerung::VideozeitGeaendert, merke("Videozeit"));
    QObject::connect(&steuerung, &Projektsteuerung::PunkteGeaendert, merke("Punkte"));
    QObject::connect(&steuerung, &Projektsteuerung::KalibrierungGeaendert, merke("Kalibrierung"));
    QObject::connect(&steuerung, &Projektsteuerung::Bearbeitet, merke("Bearbeitet"));
    Klicken(1);
    EXPECT_EQ(meldungen, (std::vector<QString>{"Videozeit", "Punkte", "Bearbeitet"}));
    meldungen.clear();
    // Setting the time it already has must stay silent, so the one message comes from the jump to
    // 1000 ms, image 25 at 40 ms each. Moving the video does not count as editing.
    steuerung.VideozeitSetzen(steuerung.Daten().Einstellungen.Videozeit);
    steuerung.VideozeitSetzen(1000);
    EXPECT_EQ(meldungen, (std::vector<QString>{"Videozeit"}));
    EXPECT_EQ(steuerung.Daten().Einstellungen.Bildnummer, 25);
}

// Eine Wahl ändert Auswahl, Videozeit und Markierung; jedes meldet sich einmal, dann einmal
// Gemeldet, auf das hin die Ansichten zeichnen.
TEST_F(Steuerung, GemeinsameAenderungenMeldenSichEinmalAmEnde) {
    Klicken(3);
    std::vector<QString> meldungen;
    const auto merke = [&](const char* name) {
        return [&meldungen, name] { meldungen.push_back(name); };
    };
    QObject::connect(&steuerung, &Projektsteuerung::VideozeitGeaendert, merke("Videozeit"));
    QObject::connect(&steuerung, &Projektsteuerung::EinstellungenGeaendert, merke("Einstellungen"));
    QObject::connect(&steuerung, &Projektsteuerung::AuswahlGeaendert, merke("Auswahl"));
    QObject::connect(&steuerung, &Projektsteuerung::Gemeldet, merke("Gemeldet"));
    // Signals are held back until the function returns, so nothing may arrive inside it. They then
    // come in a fixed sequence, not that of the calls: the selection is set first but reported
    // after video time and settings.
    steuerung.Gemeinsam([&] {
        Auswaehlen(1);
        steuerung.MarkierungSetzen(false, 0);
        steuerung.VideozeitSetzen(40);
        steuerung.MarkierungSetzen(true, 1);
        EXPECT_TRUE(meldungen.empty());
    });
    EXPECT_EQ(meldungen,
              (std::vector<QString>{"Videozeit", "Einstellungen", "Auswahl", "Gemeldet"}));
    EXPECT_EQ(steuerung.Daten().Einstellungen.MarkierterMesspunkt, 1);
}

} // namespace
