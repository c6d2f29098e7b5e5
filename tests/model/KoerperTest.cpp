#include "model/Koerper.h"
#include "common/Fehler.h"
#include "model/Kinematik.h"
#include "model/Perspektive.h"
#include "model/Projektdatei.h"
#include "model/Projektsteuerung.h"
#include "model/Subpixel.h"
#include "model/Zeitachse.h"
#include "model/Zeitlupe.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Liest die Punktliste so, wie ein Programm sie liest, das nur den festen Aufbau der Datei kennt:
// Anzahl bei Byte 552, dann Sätze zu 328 Byte mit t, PixelX, PixelY ab Byte 12 des Satzes.
struct Rohpunkt {
    int32_t t, x, y;
    bool operator==(const Rohpunkt&) const = default;
};

std::vector<Rohpunkt> PunkteDerDatei(const QByteArray& bytes) {
    const auto zahl = [&](qsizetype stelle) {
        return qFromLittleEndian<int32_t>(bytes.constData() + stelle);
    };
    std::vector<Rohpunkt> punkte;
    for (int32_t i = 0; i < zahl(552); ++i) {
        const qsizetype satz = 556 + 328 * qsizetype(i);
        punkte.push_back({zahl(satz + 12), zahl(satz + 16), zahl(satz + 20)});
    }
    return punkte;
}

std::vector<Rohpunkt> Rohpunkte(const std::vector<TMesspunkt>& punkte) {
    std::vector<Rohpunkt> roh;
    for (const TMesspunkt& p : punkte)
        roh.push_back({p.t, p.PixelX, p.PixelY});
    return roh;
}

// Ein kalibriertes Projekt im Messmodus: 1 Pixel = 1 cm, Ursprung bei (100, 400).
class Koerper : public ::testing::Test {
protected:
    void SetUp() override {
        steuerung.Aendern(QStringLiteral("Kalibrierung"), Merkmal::Keins, [](Einstellungsstand& s) {
            s.Einstellungen.Skalierung = 0.01f;
            s.Einstellungen.Laengeneinheit = QStringLiteral("m");
            s.Einstellungen.UrsprungX = 100;
            s.Einstellungen.UrsprungY = 400;
            s.Einstellungen.AutomatischerFortschritt = 0;
            s.Modus = Klickmodus::Messen;
        });
    }

    void Klick(int32_t t, int32_t x, int32_t y) {
        steuerung.VideozeitSetzen(t);
        steuerung.MesspunktAufnehmen(x, y, t, {});
    }

    Projektsteuerung steuerung;
};

TEST(KoerperDatei, EinKoerperBleibtByteFuerByte) {
    const QDir korpus(QStringLiteral(KINOVARK_KORPUS));
    for (const QString& name : korpus.entryList({QStringLiteral("gut_*")})) {
        QFile datei(korpus.filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray bytes = datei.readAll();
        Projektdaten projekt = ProjektAusBytes(bytes, name);
        EXPECT_EQ(ProjektAlsBytes(projekt), bytes) << name.toStdString();
        // Auch mit angelegter Körperliste, solange der eine Körper seine Vorgaben hat.
        KoerperlisteAnlegen(projekt);
        EXPECT_EQ(ProjektAlsBytes(projekt), bytes) << name.toStdString();
    }
}

TEST_F(Koerper, DreiKoerperGespeichertUndGelesen) {
    Klick(0, 110, 390);
    Klick(40, 120, 380);
    steuerung.KoerperAnlegen();
    Klick(0, 300, 200);
    steuerung.KoerperEigenschaftenSetzen(1, QStringLiteral("Wagen"), kKoerperfarben[2], 0.25);
    steuerung.KoerperAnlegen();
    steuerung.LaufUebernehmen({{0, QPointF(50.3, 60.7), true}, {40, QPointF(52, 61), false}}, 0,
                              {});
    ASSERT_EQ(steuerung.Daten().GewaehlterKoerper, 2);

    const QByteArray bytes = ProjektAlsBytes(steuerung.Daten());
    // Wer nur den festen Aufbau kennt, sieht den ersten Körper, gleich welcher gewählt war.
    EXPECT_EQ(PunkteDerDatei(bytes), (std::vector<Rohpunkt>{{0, 110, 390}, {40, 120, 380}}));

    const Projektdaten gelesen = ProjektAusBytes(bytes, QString());
    ASSERT_EQ(KoerperAnzahl(gelesen), 3);
    EXPECT_EQ(gelesen.GewaehlterKoerper, 0);
    const TKoerper wagen = KoerperBeschreibung(gelesen, 1);
    EXPECT_EQ(wagen.Name, QStringLiteral("Wagen"));
    EXPECT_EQ(wagen.Farbe, kKoerperfarben[2]);
    EXPECT_EQ(wagen.Masse, 0.25);
    EXPECT_EQ(KoerperBeschreibung(gelesen, 2).Name, QStringLiteral("Körper 3"));
    EXPECT_EQ(Rohpunkte(PunkteDesKoerpers(gelesen, 1)), (std::vector<Rohpunkt>{{0, 300, 200}}));
    EXPECT_EQ(Rohpunkte(PunkteDesKoerpers(gelesen, 2)),
              (std::vector<Rohpunkt>{{0, 50, 61}, {40, 52, 61}}));
    // Die Zehntel des verfolgten Punktes reisen mit seinem Körper.
    const Projektdaten dritter = MitKoerper(gelesen, 2);
    EXPECT_NEAR(dritter.Messpunkte[0].x, (50.3 - 100) * 0.01, 1e-6);
    EXPECT_NEAR(dritter.Messpunkte[0].y, (400 - 60.7) * 0.01, 1e-6);
    // Gelesen und wieder geschrieben: dieselben Bytes.
    EXPECT_EQ(ProjektAlsBytes(gelesen), bytes);
}

TEST_F(Koerper, SchwerpunktIstDasMitDenMassenGewichteteMittel) {
    // Körper 1 (1 kg) gleichförmig nach rechts, Körper 2 (3 kg) beschleunigt nach oben; bei
    // 120 ms fehlt Körper 2, dort gibt es keinen Schwerpunkt.
    const std::vector<std::array<int32_t, 3>> eins = {
        {0, 110, 300}, {40, 130, 300}, {80, 150, 300}, {120, 170, 300}};
    const std::vector<std::array<int32_t, 3>> zwei = {
        {0, 400, 350}, {40, 400, 340}, {80, 400, 310}};
    for (const auto& [t, x, y] : eins)
        Klick(t, x, y);
    steuerung.KoerperAnlegen();
    for (const auto& [t, x, y] : zwei)
        Klick(t, x, y);
    steuerung.KoerperEigenschaftenSetzen(0, QStringLiteral("Körper 1"), kKoerperfarben[0], 1);
    EXPECT_FALSE(SchwerpunktMoeglich(steuerung.Daten()));
    steuerung.KoerperEigenschaftenSetzen(1, QStringLiteral("Körper 2"), kKoerperfarben[1], 3);
    ASSERT_TRUE(SchwerpunktMoeglich(steuerung.Daten()));

    steuerung.KoerperWaehlen(kSchwerpunkt);
    const auto& punkte = steuerung.Daten().Messpunkte;
    ASSERT_EQ(punkte.size(), 3u);
    for (size_t i = 0; i < punkte.size(); ++i) {
        const double x = (1 * (eins[i][1] - 100) + 3 * (zwei[i][1] - 100)) * 0.01 / 4;
        const double y = (1 * (400 - eins[i][2]) + 3 * (400 - zwei[i][2])) * 0.01 / 4;
        EXPECT_EQ(punkte[i].t, eins[i][0]);
        EXPECT_NEAR(punkte[i].x, x, 1e-6) << i;
        EXPECT_NEAR(punkte[i].y, y, 1e-6) << i;
    }
    // vx des zweiten Punktes: (0,05 m Weg von Körper 1 / 4) in 0,04 s.
    EXPECT_NEAR(punkte[1].vx, 0.2 * 0.25 / 0.04 * 0.25 * 4, 1e-4);
    // Nicht zu bearbeiten.
    EXPECT_THROW(steuerung.MesspunktAufnehmen(1, 1, 200, {}), Fehler);
    // Eine Masse weg: kein Schwerpunkt mehr, der erste Körper ist gewählt.
    steuerung.KoerperEigenschaftenSetzen(1, QStringLiteral("Körper 2"), kKoerperfarben[1], 0);
    EXPECT_EQ(steuerung.Daten().GewaehlterKoerper, 0);
    EXPECT_EQ(steuerung.Daten().Messpunkte.size(), 4u);
}

TEST_F(Koerper, GeloeschterKoerperKommtRueckgaengigGanzZurueck) {
    Klick(0, 110, 390);
    steuerung.KoerperAnlegen();
    Klick(0, 200, 300);
    Klick(40, 210, 290);
    steuerung.KoerperEigenschaftenSetzen(1, QStringLiteral("Kugel"), kKoerperfarben[3], 0.5);
    const QByteArray vorher = ProjektAlsBytes(steuerung.Daten());

    steuerung.KoerperLoeschen(1);
    EXPECT_EQ(KoerperAnzahl(steuerung.Daten()), 1);
    EXPECT_EQ(steuerung.Daten().GewaehlterKoerper, 0);
    EXPECT_EQ(steuerung.Daten().Messpunkte.size(), 1u);
    EXPECT_THROW(steuerung.KoerperLoeschen(0), Fehler);

    steuerung.Rueckgaengig();
    EXPECT_EQ(ProjektAlsBytes(steuerung.Daten()), vorher);
    const TKoerper kugel = KoerperBeschreibung(steuerung.Daten(), 1);
    EXPECT_EQ(kugel.Name, QStringLiteral("Kugel"));
    EXPECT_EQ(kugel.Farbe, kKoerperfarben[3]);
    EXPECT_EQ(kugel.Masse, 0.5);
    EXPECT_EQ(Rohpunkte(PunkteDesKoerpers(steuerung.Daten(), 1)),
              (std::vector<Rohpunkt>{{0, 200, 300}, {40, 210, 290}}));
    steuerung.Wiederherstellen();
    EXPECT_EQ(KoerperAnzahl(steuerung.Daten()), 1);
}

TEST_F(Koerper, RueckgaengigWirktAufDenKoerperDesKlicks) {
    Klick(0, 110, 390);
    steuerung.KoerperAnlegen();
    Klick(0, 200, 300);
    steuerung.KoerperWaehlen(0);
    steuerung.Rueckgaengig();
    // Der Klick auf Körper 2 ist fort, und Körper 2 ist gewählt, damit man es sieht.
    EXPECT_EQ(steuerung.Daten().GewaehlterKoerper, 1);
    EXPECT_TRUE(steuerung.Daten().Messpunkte.empty());
    EXPECT_EQ(PunkteDesKoerpers(steuerung.Daten(), 0).size(), 1u);
}

TEST_F(Koerper, AlleKoerperJeBildRueckenErstNachDemLetztenWeiter) {
    steuerung.Aendern(QStringLiteral("Fortschritt"), Merkmal::Keins,
                      [](Einstellungsstand& s) { s.Einstellungen.AutomatischerFortschritt = 1; });
    steuerung.KoerperAnlegen();
    steuerung.KoerperWaehlen(0);
    steuerung.AlleKoerperJeBildSetzen(true);
    const auto klick = [&](int32_t x) {
        steuerung.MesspunktAufnehmen(x, 300, steuerung.Daten().Einstellungen.Videozeit, {});
    };
    klick(110); // Körper 1 bei 0 ms
    EXPECT_EQ(steuerung.Daten().Einstellungen.Videozeit, 0);
    EXPECT_EQ(steuerung.Daten().GewaehlterKoerper, 1);
    klick(210); // Körper 2 bei 0 ms, dann weiter
    EXPECT_EQ(steuerung.Daten().Einstellungen.Videozeit, 40);
    EXPECT_EQ(steuerung.Daten().GewaehlterKoerper, 0);
    klick(120);
    EXPECT_EQ(Rohpunkte(PunkteDesKoerpers(steuerung.Daten(), 0)),
              (std::vector<Rohpunkt>{{0, 110, 300}, {40, 120, 300}}));
    EXPECT_EQ(Rohpunkte(PunkteDesKoerpers(steuerung.Daten(), 1)),
              (std::vector<Rohpunkt>{{0, 210, 300}}));
}

} // namespace

namespace {

// Die Aufnahmerate streckt die Zeiten aller Körper, nicht nur die des gewählten.
TEST_F(Koerper, ZeitlupeGiltFuerAlleKoerper) {
    const Zeitachse alt({0, 1, 2, 3, 4, 5}, 40, 1, 240.0L);
    for (int32_t t : {0, 40, 80})
        Klick(t, 110 + t, 300);
    steuerung.KoerperAnlegen();
    for (int32_t t : {40, 80})
        Klick(t, 200 + t, 300);
    steuerung.KoerperWaehlen(0);
    steuerung.ZeitlupeSetzen(Zeitlupe{100, 0.25}, alt, alt.MitFaktor(0.25));
    EXPECT_EQ(Rohpunkte(PunkteDesKoerpers(steuerung.Daten(), 0)),
              (std::vector<Rohpunkt>{{0, 110, 300}, {10, 150, 300}, {20, 190, 300}}));
    EXPECT_EQ(Rohpunkte(PunkteDesKoerpers(steuerung.Daten(), 1)),
              (std::vector<Rohpunkt>{{10, 240, 300}, {20, 280, 300}}));
    // Rückgängig, während der andere Körper gewählt ist: beide kommen zurück.
    steuerung.KoerperWaehlen(1);
    steuerung.Rueckgaengig();
    EXPECT_EQ(Rohpunkte(PunkteDesKoerpers(steuerung.Daten(), 1)),
              (std::vector<Rohpunkt>{{40, 240, 300}, {80, 280, 300}}));
    EXPECT_EQ(PunkteDesKoerpers(steuerung.Daten(), 0)[2].t, 80);
}

} // namespace

namespace {

// Auf einer schräg gefilmten Ebene ist der Schwerpunkt das gewichtete Mittel der entzerrten
// Orte, nicht das der Pixel: die Abbildung ist nicht linear.
TEST_F(Koerper, SchwerpunktInDerEntzerrtenEbene) {
    steuerung.Aendern(QStringLiteral("Entzerren"), Merkmal::Keins, [](Einstellungsstand& s) {
        s.Entzerrung = PerspektiveAus(
            {QPointF(100, 100), QPointF(500, 100), QPointF(600, 400), QPointF(0, 400)}, 2.0, 1.0,
            std::nullopt);
    });
    Klick(0, 150, 150);
    steuerung.KoerperAnlegen();
    Klick(0, 450, 380);
    steuerung.KoerperEigenschaftenSetzen(0, QStringLiteral("A"), kKoerperfarben[0], 1);
    steuerung.KoerperEigenschaftenSetzen(1, QStringLiteral("B"), kKoerperfarben[1], 3);
    // Die Orte der beiden Körper in der Ebene, gelesen wie jede Tabelle sie liest.
    const Projektdaten a = MitKoerper(steuerung.Daten(), 0), b = MitKoerper(steuerung.Daten(), 1);
    steuerung.KoerperWaehlen(kSchwerpunkt);
    const TMesspunkt& s = steuerung.Daten().Messpunkte.at(0);
    EXPECT_NEAR(s.x, (1 * a.Messpunkte[0].x + 3 * b.Messpunkte[0].x) / 4, 1e-6);
    EXPECT_NEAR(s.y, (1 * a.Messpunkte[0].y + 3 * b.Messpunkte[0].y) / 4, 1e-6);
}

} // namespace
