// Der automatische Fortschritt nach einem Klick, ohne Fenster: jeder Klick liegt auf einem
// späteren Bild als der vorige, und Punkte tragen die genaue Zeit ihres Bildes, so dass eine
// gleichförmige Bewegung Bild für Bild eine gleichbleibende Geschwindigkeit ergibt.
#include "model/GenaueZeiten.h"
#include "model/Kinematik.h"
#include "model/Projektsteuerung.h"
#include "model/Zeitachse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace kinovark {
namespace {

// Ein Video mit `zaehler`/`nenner` Bildern je Sekunde, das mit dem Zeitlupenfaktor `faktor`
// gezeigt wird. Die Zeitstempel zählen Bilder, so wie Container mit fester Bildrate sie führen.
struct Bildrate {
    const char* name;
    int64_t zaehler, nenner;
    long double faktor = 1;

    long double BilddauerMs() const { return 1000.0L * nenner / zaehler * faktor; }
    // Bildzeit in ganzen ms, unabhängig von der Zeitachse ausgerechnet.
    int32_t Bildzeit(int n) const { return int32_t(std::nearbyint(n * BilddauerMs())); }
    Zeitachse Achse(int bilder) const {
        std::vector<int64_t> stempel(size_t(bilder), 0);
        std::iota(stempel.begin(), stempel.end(), 0);
        Zeitachse achse(stempel, 1000 * nenner, zaehler, bilder * 1000.0L * nenner / zaehler);
        achse.FaktorSetzen(faktor);
        return achse;
    }
};

const Bildrate kRaten[] = {{"25", 25, 1},
                           {"30", 30, 1},
                           {"30000/1001", 30000, 1001},
                           {"60", 60, 1},
                           {"240 als Zeitlupe", 30, 1, 30.0L / 240}};
constexpr int kBilder = 200;
constexpr int kKlicks = 20;

// Klickt `kKlicks` Mal auf das Bild, das gerade zu sehen ist (das letzte, dessen Zeit nicht nach
// der Videozeit liegt), und liefert die Nummern der geklickten Bilder. Jeder Klick liegt 5 Pixel
// rechts vom vorigen Bild: eine gleichförmige Bewegung.
std::vector<int> Klicken(Projektsteuerung& steuerung, const Zeitachse& achse) {
    std::vector<int> bilder;
    for (int k = 0; k < kKlicks; ++k) {
        const int bild = achse.BildBei(steuerung.Daten().Einstellungen.Videozeit);
        bilder.push_back(bild);
        steuerung.MesspunktAufnehmen(100 + 5 * bild, 50, achse.Bildzeit(bild), achse);
    }
    return bilder;
}

void SchrittweiteSetzen(Projektsteuerung& steuerung, int32_t ms) {
    steuerung.Aendern(QStringLiteral("Bildfortschritt"), Merkmal::Schrittweite,
                      [ms](Einstellungsstand& s) { s.Einstellungen.Schrittweite = ms; });
}

// Die Bilder, die eine Folge von Klicks bei einer Schrittweite trifft, die stets mindestens
// ein Bild weiter reicht: Klick k liegt auf dem letzten Bild bis k × Schrittweite.
std::vector<int> BilderDerSumme(const Bildrate& rate, int32_t schritt) {
    std::vector<int> bilder;
    for (int k = 0; k < kKlicks; ++k) {
        int bild = 0;
        while (rate.Bildzeit(bild + 1) <= k * schritt)
            ++bild;
        bilder.push_back(bild);
    }
    return bilder;
}

std::vector<int> JedesBild() {
    std::vector<int> bilder(kKlicks);
    std::iota(bilder.begin(), bilder.end(), 0);
    return bilder;
}

// Wie ein Benutzer die Schrittweite tippt: Sekunden auf vier Stellen, in ganze ms gerundet.
int32_t Getippt(long double sekunden) {
    return int32_t(std::nearbyint(std::nearbyint(sekunden * 10000.0L) / 10.0L));
}

TEST(Bildfortschritt, JederKlickTrifftDasErwarteteBild) {
    for (const Bildrate& rate : kRaten) {
        const Zeitachse achse = rate.Achse(kBilder);
        const long double bild = rate.BilddauerMs() / 1000.0L;
        struct Fall {
            const char* name;
            int32_t schritt;
        };
        const Fall faelle[] = {{"1 Bild", EinBildSchritt(achse)},
                               {"ein Bild getippt", Getippt(bild)},
                               {"halbes Bild", Getippt(bild / 2)},
                               {"zwei Bilder", Getippt(2 * bild)},
                               {"0,01 s", 10},
                               {"0,04 s", 40}};
        for (const Fall& fall : faelle) {
            // Ein Schritt kürzer als ein Bild führt genau ein Bild weiter; ein längerer dahin,
            // wohin die Summe der Schritte reicht.
            const std::vector<int> erwartet = fall.schritt < rate.BilddauerMs()
                                                  ? JedesBild()
                                                  : BilderDerSumme(rate, fall.schritt);
            Projektsteuerung steuerung;
            SchrittweiteSetzen(steuerung, fall.schritt);
            EXPECT_EQ(Klicken(steuerung, achse), erwartet) << rate.name << ", " << fall.name;
            ASSERT_EQ(steuerung.Daten().Messpunkte.size(), size_t(kKlicks))
                << rate.name << ", " << fall.name;
        }
    }
}

TEST(Bildfortschritt, Bei40MsUnd30BildernWieBisher) {
    const Zeitachse achse = kRaten[1].Achse(kBilder);
    Projektsteuerung steuerung;
    Klicken(steuerung, achse);
    std::vector<int32_t> zeiten;
    for (const TMesspunkt& p : steuerung.Daten().Messpunkte)
        zeiten.push_back(p.t);
    zeiten.resize(8);
    EXPECT_EQ(zeiten, (std::vector<int32_t>{0, 33, 67, 100, 133, 200, 233, 267}));
}

// Die Schaltflächen gehen denselben Weg: vorwärts und zurück kommt jeder Schritt an, auch einer,
// der kürzer ist als ein Bild; ein Schritt von 0 bleibt stehen.
TEST(Bildfortschritt, SchrittzielVorUndZurueck) {
    const Zeitachse achse = kRaten[1].Achse(kBilder); // 0, 33, 67, 100, 133, 167, 200 …
    struct Fall {
        int32_t videozeit, schritt, bildzeit, ziel;
    };
    for (const Fall f : {Fall{0, 33, 0, 33}, Fall{33, 33, 33, 67}, Fall{67, 33, 67, 100},
                         Fall{133, 33, 133, 167}, Fall{40, 40, 33, 80}, Fall{160, 40, 133, 200},
                         Fall{67, -33, 67, 34}, Fall{33, -10, 33, 23}, Fall{40, -5, 33, 0},
                         Fall{200, -40, 200, 160}, Fall{70, 0, 67, 70}, Fall{0, -33, 0, -33}}) {
        EXPECT_EQ(Schrittziel(achse, f.videozeit, f.schritt, f.bildzeit), f.ziel)
            << f.videozeit << " + " << f.schritt;
    }
    EXPECT_EQ(Schrittziel(Zeitachse(), 33, 10, 33), 43) << "ohne Video zählt die Summe";
}

// Ein Körper, der je Bild 5 Pixel weiterkommt, hat in jedem Intervall dieselbe Geschwindigkeit:
// 5 Pixel je Bilddauer. Aus ganzen ms wären die Intervalle 33 und 34 ms (bei 240 Bildern je
// Sekunde 4 und 5 ms) und vx spränge um 3 % (25 %).
TEST(Bildfortschritt, GleichfoermigeBewegungBildFuerBildHatGleichesVx) {
    for (const Bildrate& rate : kRaten) {
        const Zeitachse achse = rate.Achse(kBilder);
        Projektsteuerung steuerung;
        SchrittweiteSetzen(steuerung, EinBildSchritt(achse));
        steuerung.Aendern(QStringLiteral("Kalibrierung"), Merkmal::Keins, [](Einstellungsstand& s) {
            s.Einstellungen.UrsprungX = 0;
            s.Einstellungen.UrsprungY = 0;
            s.Einstellungen.Skalierung = 0.01f;
        });
        Klicken(steuerung, achse);
        Projektdaten projekt = steuerung.Daten();
        BerechneAlleMesspunkte(projekt);
        const double vx = 5 * 0.01 / double(rate.BilddauerMs() / 1000.0L);
        for (size_t i = 1; i < projekt.Messpunkte.size(); ++i)
            EXPECT_NEAR(projekt.Messpunkte[i].vx, vx, vx * 1e-3) << rate.name << ", Punkt " << i;
    }
}

} // namespace
} // namespace kinovark
