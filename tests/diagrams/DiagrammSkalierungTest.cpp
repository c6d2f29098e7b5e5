#include "diagrams/DiagrammSkalierung.h"
#include "common/Fehler.h"
#include "diagrams/Diagrammgroessen.h"
#include "model/Projektdaten.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace kinovark;

namespace {

QStringList Texte(const std::vector<Teilstrich>& striche) {
    QStringList texte;
    for (const auto& strich : striche) {
        texte << strich.Text;
    }
    return texte;
}

TEST(Teilungsschritt, StufenEinsZweiKommaFuenfUndFuenf) {
    struct Fall {
        float bereich;
        float schritt;
    };
    const Fall faelle[] = {
        {10.0f, 1.0f},
        {10.5f, 2.5f},
        {3.0f, 0.5f},
        {2.0f, 0.25f},
        {1.5f, 0.25f},
        {0.8f, 0.1f},
        {0.37f, 0.05f},
        {123.0f, 25.0f},
        {0.0001f, 0.00001f},
        {5.0e8f, 5.0e7f},
        {1.0e-5f, 1.0e-6f},
        // Eine Stelle über der Schwelle zählt noch zu ihr, wie sie die float-Rechnung liefert.
        {std::nextafter(0.2f, 1.0f), 0.025f},
        {std::nextafter(std::nextafter(0.1f, 1.0f), 1.0f), 0.01f},
        {std::nextafter(10.0f, 11.0f), 1.0f},
        // Über 5·10^8 gibt es keine Stufe: keine Teilung, statt einer endlosen.
        {5.0e8f * 1.01f, 0.0f},
        {std::numeric_limits<float>::infinity(), 0.0f},
    };
    for (const Fall& fall : faelle) {
        EXPECT_FLOAT_EQ(Teilungsschritt(fall.bereich), fall.schritt) << "Bereich " << fall.bereich;
    }
}

// Bereiche, Lage der Achsen und Teilung, von Hand aus den Rändern 20, 25, 30, 30 ermittelt.
struct Skalierungsfall {
    const char* name;
    std::vector<float> abszisse, ordinate;
    float minX, maxX, minY, maxY;
    int spalteNull, zeileNull; // bei 205 × 173
    QStringList abszissenTexte, ordinatenTexte;
};

class Skalierung : public ::testing::TestWithParam<Skalierungsfall> {};

TEST_P(Skalierung, BereicheAchsenUndTeilung) {
    const Skalierungsfall& f = GetParam();
    const DiagrammSkalierung s = BerechneSkalierung(f.abszisse, f.ordinate, QSize(205, 173));
    EXPECT_FLOAT_EQ(s.MinX, f.minX);
    EXPECT_FLOAT_EQ(s.MaxX, f.maxX);
    EXPECT_FLOAT_EQ(s.MinY, f.minY);
    EXPECT_FLOAT_EQ(s.MaxY, f.maxY);
    EXPECT_EQ(DatenZuPixelX(s, 205, 0.0f), f.spalteNull);
    EXPECT_EQ(DatenZuPixelY(s, 173, 0.0f), f.zeileNull);
    EXPECT_EQ(Texte(AbszissenTeilung(s)), f.abszissenTexte);
    EXPECT_EQ(Texte(OrdinatenTeilung(s)), f.ordinatenTexte);
}

QStringList Hunderttausendstel(int von, int bis) {
    QStringList texte;
    for (int k = von; k <= bis; ++k) {
        texte << QStringLiteral("0,%1").arg(k, 5, 10, QLatin1Char('0'));
    }
    return texte;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Skalierung,
    ::testing::Values(
        // Ein Punkt im Ursprung: beide Bereiche 0 … 0,0001, Schritt 0,00001, der Punkt im
        // Achsenkreuz; die Beschriftungen tragen die fünf Nachkommastellen des Schritts.
        Skalierungsfall{"EinPunktImUrsprung",
                        {0.0f},
                        {0.0f},
                        0.0f,
                        0.0001f,
                        0.0f,
                        0.0001f,
                        20,
                        143,
                        Hunderttausendstel(0, 10),
                        Hunderttausendstel(1, 10)},
        // Nur positive Abszissen: die senkrechte Achse liegt auf Spalte 20. Bereich 10: Schritt 1;
        // die Ordinate bekommt keine eigene 0.
        Skalierungsfall{"AllesPositiv",
                        {2.0f, 10.0f},
                        {1.0f, 2.0f},
                        0.0f,
                        10.0f,
                        0.0f,
                        2.0f,
                        20,
                        143,
                        {"0,00", "1,00", "2,00", "3,00", "4,00", "5,00", "6,00", "7,00", "8,00",
                         "9,00", "10,00"},
                        {"0,25", "0,50", "0,75", "1,00", "1,25", "1,50", "1,75", "2,00"}},
        // Nur negative Ordinaten: die waagerechte Achse liegt auf Zeile 30. Bereich 10,5:
        // Schritt 2,5, erst die positive Seite samt 0, dann die negative.
        Skalierungsfall{"AllesNegativ",
                        {-10.5f, -1.0f},
                        {-3.0f, -1.0f},
                        -10.5f,
                        0.0f,
                        -3.0f,
                        0.0f,
                        180,
                        30,
                        {"0,00", "-2,50", "-5,00", "-7,50", "-10,00"},
                        {"-0,50", "-1,00", "-1,50", "-2,00", "-2,50", "-3,00"}},
        // KeinWert zählt nicht zum Minimum und hebt kein Maximum.
        Skalierungsfall{"KeinWertUebergangen",
                        {KeinWertF, 1.0f, 2.0f},
                        {0.5f, KeinWertF, 0.37f},
                        0.0f,
                        2.0f,
                        0.0f,
                        0.5f,
                        20,
                        143,
                        {"0,00", "0,25", "0,50", "0,75", "1,00", "1,25", "1,50", "1,75", "2,00"},
                        // 10 · 0,05f liegt knapp über 0,5: der oberste Strich fällt weg.
                        {"0,05", "0,10", "0,15", "0,20", "0,25", "0,30", "0,35", "0,40", "0,45"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Jede Beschriftung, mit Punkt statt Komma als Zahl gelesen, ist der Wert ihres Strichs, auch
// wenn der Schritt mehr als zwei Nachkommastellen hat (0,025 bei einer 0,2 s langen Zeitachse).
TEST(Teilung, BeschriftungenNennenDenWertIhresStrichs) {
    for (const float bereich : {0.1f, 0.2f, 0.3f, 0.02f, 2.0e-5f, 20.0f, 2.0e5f}) {
        SCOPED_TRACE(bereich);
        const DiagrammSkalierung s =
            BerechneSkalierung({0.0f, bereich}, {-bereich, 0.0f}, QSize(423, 290));
        const double schritt = Teilungsschritt(bereich);
        for (const auto& striche : {AbszissenTeilung(s), OrdinatenTeilung(s)}) {
            ASSERT_GE(striche.size(), 4u);
            for (const Teilstrich& strich : striche) {
                const double gelesen =
                    std::stod(QString(strich.Text).replace(',', '.').toStdString());
                EXPECT_NEAR(gelesen, strich.Wert, 1e-6 * schritt) << strich.Text.toStdString();
            }
        }
    }
}

// Umrechnung von Hand: Abszisse 0 … 10 auf 160 Pixel (Faktor 16), Ordinate -2 … 6 auf 113 Pixel
// (Faktor 14,125); jedes Produkt wird für sich gerundet, Hälften zur geraden Zahl.
TEST(DiagrammUmrechnung, WertePixelUndZurueck) {
    const DiagrammSkalierung s = BerechneSkalierung({0.0f, 10.0f}, {-2.0f, 6.0f}, QSize(205, 173));
    EXPECT_FLOAT_EQ(s.FaktorX, 16.0f);
    EXPECT_FLOAT_EQ(s.FaktorY, 14.125f);
    EXPECT_EQ(DatenZuPixelX(s, 205, 0.0f), 20);
    EXPECT_EQ(DatenZuPixelX(s, 205, 5.0f), 100);
    EXPECT_EQ(DatenZuPixelX(s, 205, 10.0f), 180); // W - 25
    EXPECT_EQ(DatenZuPixelY(s, 173, 6.0f), 30);
    EXPECT_EQ(DatenZuPixelY(s, 173, -2.0f), 143); // H - 30
    // 173 - 30 - rd(28,25) - rd(42,375) = 173 - 30 - 28 - 42
    EXPECT_EQ(DatenZuPixelY(s, 173, 3.0f), 73);
    EXPECT_FLOAT_EQ(PixelZuDatenX(s, 100), 5.0f);
    EXPECT_FLOAT_EQ(PixelZuDatenX(s, 0), -1.25f); // im Rand, unbegrenzt
    EXPECT_FLOAT_EQ(PixelZuDatenY(s, 173, 30), 6.0f);
    EXPECT_FLOAT_EQ(PixelZuDatenY(s, 173, 143), -2.0f);
    EXPECT_FLOAT_EQ(PixelZuDatenY(s, 173, 172), -(172.0f - 143.0f) / 14.125f - 2.0f);
    // Außerhalb des Bereichs begrenzt auf 0 … W bzw. 0 … H.
    EXPECT_EQ(DatenZuPixelX(s, 205, 1000.0f), 205);
    EXPECT_EQ(DatenZuPixelX(s, 205, KeinWertF), 0);
    EXPECT_EQ(DatenZuPixelY(s, 173, KeinWertF), 173);
    EXPECT_EQ(DatenZuPixelY(s, 173, 1.0e30f), 0);
}

TEST(DiagrammUmrechnung, JedesProduktWirdFuerSichGerundet) {
    // Faktor 2,5 über -1 … 1: rd(2,5) + 20 + rd(2,5) = 2 + 20 + 2, nicht rd(5) + 20.
    const DiagrammSkalierung s = BerechneSkalierung({-1.0f, 1.0f}, {0.0f}, QSize(50, 100));
    EXPECT_FLOAT_EQ(s.FaktorX, 2.5f);
    EXPECT_EQ(DatenZuPixelX(s, 50, 1.0f), 24);
    EXPECT_EQ(DatenZuPixelX(s, 50, 3.0f), 30); // rd(2,5) + 20 + rd(7,5) = 2 + 20 + 8
}

// Die Umrechnung gilt für das zuletzt gezeichnete Bild: nach dem kleinen Diagramm der
// Tabellenansicht liefert sie für das große Bild Lagen im Maßstab des kleinen.
TEST(DiagrammUmrechnung, NachDemZeichnenEinerAnderenGroesse) {
    const DiagrammSkalierung klein =
        BerechneSkalierung({0.0f, 10.0f}, {-2.0f, 6.0f}, QSize(205, 173));
    EXPECT_EQ(DatenZuPixelX(klein, 683, 5.0f), 100);
    EXPECT_EQ(DatenZuPixelX(klein, 683, 10.0f), 180);
    EXPECT_EQ(DatenZuPixelY(klein, 592, 3.0f), 592 - 30 - 28 - 42);
    const DiagrammSkalierung gross =
        BerechneSkalierung({0.0f, 10.0f}, {-2.0f, 6.0f}, QSize(683, 592));
    EXPECT_EQ(DatenZuPixelX(gross, 683, 10.0f), 683 - 25);
    EXPECT_EQ(DatenZuPixelY(gross, 592, 6.0f), 30);
}

// Werte aus einer beschädigten Datei: was keine endliche Zahl ist, zählt wie KeinWert; riesige
// Bereiche ergeben endliche Faktoren und keine Teilung statt einer endlosen.
TEST(DiagrammUmrechnung, UnsinnigeWerteHaltenDieRechnungEndlich) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Projektdaten projekt;
    projekt.Messpunkte.resize(4);
    projekt.Messpunkte[0].x = nan;
    projekt.Messpunkte[1].x = inf;
    projekt.Messpunkte[2].x = -inf;
    projekt.Messpunkte[3].x = 2.0f;
    const std::vector<float> werte = Diagrammwerte(projekt, AchsenindexAusName(projekt, "x"));
    EXPECT_EQ(werte, (std::vector<float>{KeinWertF, KeinWertF, KeinWertF, 2.0f}));

    for (const std::vector<float>& riesig : {std::vector<float>{3.0e38f, -3.0e38f},
                                             std::vector<float>{6.0e8f}, std::vector<float>{}}) {
        const DiagrammSkalierung s = BerechneSkalierung(riesig, riesig, QSize(423, 290));
        EXPECT_TRUE(std::isfinite(s.FaktorX) && s.FaktorX > 0.0f);
        EXPECT_LE(AbszissenTeilung(s).size(), 11u);
        EXPECT_LE(OrdinatenTeilung(s).size(), 11u);
        const int spalte = DatenZuPixelX(s, 423, riesig.empty() ? 0.0f : riesig[0]);
        EXPECT_GE(spalte, 0);
        EXPECT_LE(spalte, 423);
    }
}

TEST(Diagrammgroessen, ZeitNachT0InSekundenUndUnbekannteNamen) {
    Projektdaten projekt;
    projekt.Einstellungen.t0 = 120.0f;
    projekt.Messpunkte.resize(2);
    projekt.Messpunkte[0].t = 80;
    projekt.Messpunkte[1].t = 2120;
    projekt.Messpunkte[1].ay = -9.81f;
    EXPECT_EQ(Diagrammwerte(projekt, AchsenindexAusName(projekt, "t")),
              (std::vector<float>{-0.04f, 2.0f}));
    EXPECT_EQ(Diagrammwerte(projekt, AchsenindexAusName(projekt, "ay"))[1], -9.81f);
    for (const char* falsch : {"", "T", "vz", "s"}) {
        EXPECT_THROW(AchsenindexAusName(projekt, falsch), Fehler) << falsch;
    }
}

} // namespace
