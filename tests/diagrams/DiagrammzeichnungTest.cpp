#include "Diagrammbild.h"

#include "common/Fehler.h"
#include "common/Schriftersatz.h"
#include "diagrams/Diagrammzeichnung.h"
#include "diagrams/Hervorhebung.h"
#include "diagrams/Rasterung.h"
#include "model/Kinematik.h"
#include "model/Koerper.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace kinovark;

namespace {

struct Gezeichnet {
    QImage bild;
    DiagrammSkalierung skalierung;
};

Gezeichnet Zeichne(const Projektdaten& projekt, QSize groesse, const Kurvenfunktion& kurve = {},
                   const QString& ordinate = "y", const QString& abszisse = "x") {
    Gezeichnet z{NeuesDiagrammbild(groesse), {}};
    ZeichneDiagramm(z.bild, z.skalierung, projekt, ordinate, abszisse, Qt::black, kurve);
    return z;
}

// Die Achsen gehen durch den Ursprung der Daten: nur positive Abszissen legen die senkrechte
// Achse auf Spalte 20, nur negative an das Ende der Zeichenfläche (W - 25); die waagerechte liegt
// bei nur positiven Ordinaten auf H - 30, bei nur negativen auf Zeile 30.
TEST(ZeichneDiagramm, AchsenDurchDenUrsprung) {
    struct Fall {
        std::vector<std::pair<float, float>> orte;
        int x0, y0;
    };
    const Fall faelle[] = {
        {{{1.0f, 1.0f}, {4.0f, 3.0f}}, 20, 143},
        {{{-1.0f, -1.0f}, {-4.0f, -3.0f}}, 180, 30},
    };
    for (const Fall& fall : faelle) {
        const QImage bild = Zeichne(PunkteBei(fall.orte), QSize(205, 173)).bild;
        EXPECT_TRUE(PixelIst(bild, fall.x0, 95, kSchwarz));
        EXPECT_TRUE(PixelIst(bild, fall.x0, 23, kSchwarz)); // Pfeilspitze
        EXPECT_TRUE(PixelIst(bild, fall.x0, 22, kWeiss));
        EXPECT_TRUE(PixelIst(bild, 110, fall.y0, kSchwarz));
        EXPECT_TRUE(PixelIst(bild, 205 - 18, fall.y0, kSchwarz)); // Pfeilspitze
        EXPECT_TRUE(PixelIst(bild, 205 - 17, fall.y0, kWeiss));
        // Die Pfeile sind offene Dreiecke: innen weiß, die Schenkel dunkel.
        EXPECT_TRUE(PixelIst(bild, fall.x0, 26, kWeiss));
        EXPECT_TRUE(PixelIst(bild, fall.x0 - 2, 28, kSchwarz, 40));
        EXPECT_TRUE(PixelIst(bild, fall.x0 + 2, 28, kSchwarz, 40));
        EXPECT_TRUE(PixelIst(bild, 205 - 25, fall.y0, kSchwarz));
        EXPECT_TRUE(PixelIst(bild, 205 - 21, fall.y0, kWeiss));
    }
}

// Eine Marke wird nur gezeichnet, wenn sie ganz ins Bild passt. In sehr kleinen Bildern ist die
// Zeichenfläche negativ breit, und Punkte fallen an den Bildrand: bei W = 28 auf Spalte 3, bei
// W = 29 auf Spalte 4; ebenso bei H = 32 auf Zeile 2 und bei H = 33 auf Zeile 3.
TEST(ZeichneDiagramm, MarkeNurWennSieGanzInsBildPasst) {
    struct Fall {
        QSize groesse;
        std::pair<float, float> ort;
        int p, q;
        bool gezeichnet;
    };
    const Fall faelle[] = {
        {{28, 100}, {1.0f, 1.0f}, 3, 30, false},
        {{29, 100}, {1.0f, 1.0f}, 4, 30, true},
        {{100, 32}, {1.0f, 0.0f}, 75, 2, false},
        {{100, 33}, {1.0f, 0.0f}, 75, 3, true},
    };
    for (const Fall& fall : faelle) {
        const Gezeichnet z = Zeichne(PunkteBei({fall.ort}), fall.groesse);
        const auto& s = z.skalierung;
        ASSERT_EQ(DatenZuPixelX(s, fall.groesse.width(), fall.ort.first), fall.p);
        ASSERT_EQ(DatenZuPixelY(s, fall.groesse.height(), fall.ort.second), fall.q);
        const bool marke = PixelIst(z.bild, fall.p, fall.q, kPunktgrau) &&
                           PixelIst(z.bild, fall.p - 3, fall.q, kPunktgrau) &&
                           PixelIst(z.bild, fall.p + 3, fall.q, kPunktgrau);
        EXPECT_EQ(marke, fall.gezeichnet) << fall.groesse.width() << " x " << fall.groesse.height();
    }
}

// Punkt (1, 1) liegt bei (100, 87), Punkt (2, 2) bei (180, 30): Faktoren 80 und 56,5,
// rd(56,5) = 56. Ein Kommentar macht die Füllung rot und den Rand deckend.
TEST(ZeichneDiagramm, KommentierterPunktRot) {
    Projektdaten projekt = PunkteBei({{1.0f, 1.0f}, {2.0f, 2.0f}});
    projekt.Messpunkte[0].Kommentar = QStringLiteral("Abwurf");
    const QImage bild = Zeichne(projekt, QSize(205, 173)).bild;
    EXPECT_TRUE(PixelIst(bild, 100, 87, kRot));
    EXPECT_TRUE(PixelIst(bild, 97, 87, kRot));
    EXPECT_TRUE(PixelIst(bild, 100, 89, kRot));
    EXPECT_TRUE(PixelIst(bild, 100, 90, kPunktgrau)); // Rand bei b = 3, deckend
    EXPECT_TRUE(PixelIst(bild, 104, 87, kPunktgrau)); // Rand bei a = 4
    EXPECT_TRUE(PixelIst(bild, 105, 89, kWeiss));
    EXPECT_TRUE(PixelIst(bild, 180, 30, kPunktgrau));
    EXPECT_TRUE(PixelIst(bild, 177, 31, kPunktgrau));
}

// Die Kurve reicht über die ganze Breite; über der Zeichenfläche läuft sie auf Zeile 0, unter
// ihr auf Zeile H, also außerhalb des Bildes.
TEST(ZeichneDiagramm, TrendkurveAmBildrandBegrenzt) {
    const Projektdaten projekt = PunkteBei({{0.0f, 0.0f}, {1.0f, 1.0f}});
    const QImage oben =
        Zeichne(projekt, QSize(205, 173), [](long double x) { return 100 * x; }).bild;
    const QImage unten =
        Zeichne(projekt, QSize(205, 173), [](long double x) { return -100 * x; }).bild;
    for (int x = 40; x < 205; x += 7) {
        EXPECT_TRUE(PixelIst(oben, x, 0, kRot));
        EXPECT_TRUE(PixelIst(oben, x, 1, kWeiss));
        EXPECT_TRUE(PixelIst(unten, x, 172, kWeiss));
    }
    // Links vom Ursprung, im Rand, steigt die Kurve 100 · (i - 20) / 160 und liegt auf der Achse.
    EXPECT_TRUE(PixelIst(oben, 0, 143 + 2, kWeiss));
    EXPECT_TRUE(PixelIst(oben, 20, 143, kRot));
}

// Abszisse t, Sinus mit b = 2π: die Kurve schneidet die waagerechte Achse jede halbe Sekunde,
// bei Faktor 80 also alle 40 Spalten ab Spalte 20; dazwischen bleibt die Achse schwarz.
TEST(ZeichneDiagramm, SinusSchneidetDieAchseJedeHalbeSekunde) {
    Projektdaten projekt = PunkteBei({{0.0f, -1.0f}, {0.0f, 1.0f}});
    projekt.Messpunkte[1].t = 2000;
    const auto sinus = [](long double t) {
        return std::sin(2 * std::numbers::pi_v<long double> * t);
    };
    const Gezeichnet z = Zeichne(projekt, QSize(205, 173), sinus, "y", "t");
    const int y0 = 87;
    ASSERT_EQ(DatenZuPixelY(z.skalierung, 173, 0.0f), y0);
    const auto rotAufDerAchse = [&](int spalte) {
        for (int x = spalte - 1; x <= spalte + 1; ++x) {
            const QColor farbe = z.bild.pixelColor(x, y0);
            if (farbe.red() - farbe.green() > 100) {
                return true;
            }
        }
        return false;
    };
    for (int spalte : {60, 100, 140}) {
        EXPECT_TRUE(rotAufDerAchse(spalte)) << spalte;
    }
    for (int spalte : {40, 80, 120, 160}) {
        EXPECT_FALSE(rotAufDerAchse(spalte)) << spalte;
        EXPECT_TRUE(PixelIst(z.bild, spalte, y0, kSchwarz));
    }
}

// Eine Kurve, deren Parameter keine Zahl ist, bricht die Zeichnung ab; Skalierung und Punkte
// bleiben. Eine Kurve ohne Zahlenwerte zeichnet nichts.
TEST(ZeichneDiagramm, KurveOhneZahlenLaesstDasUebrigeStehen) {
    const Projektdaten projekt = PunkteBei({{1.0f, 1.0f}, {2.0f, 2.0f}});
    Gezeichnet z{NeuesDiagrammbild(QSize(205, 173)), {}};
    EXPECT_THROW(ZeichneDiagramm(z.bild, z.skalierung, projekt, "y", "x", Qt::black,
                                 [](long double) -> long double {
                                     throw Fehler("'1,2,3' ist kein gültiger Gleitkommawert");
                                 }),
                 Fehler);
    EXPECT_FLOAT_EQ(z.skalierung.FaktorX, 80.0f);
    EXPECT_TRUE(PixelIst(z.bild, 100, 87, kPunktgrau));

    const QImage ohne = Zeichne(projekt, QSize(205, 173)).bild;
    const QImage nan = Zeichne(projekt, QSize(205, 173), [](long double) {
                           return std::numeric_limits<long double>::quiet_NaN();
                       }).bild;
    EXPECT_EQ(ohne, nan);
}

// Werte aus einer beschädigten Datei und Bereiche, die keine Stufe der Teilung mehr kennen:
// die Zeichnung endet, und nur Punkte mit zwei endlichen Werten bekommen eine Marke.
TEST(ZeichneDiagramm, UnsinnigeWerteZeichnenOhneAbsturz) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::vector<std::pair<float, float>>> faelle = {
        {{nan, 1.0f}, {1.0f, inf}, {2.0f, 2.0f}},
        {{3.0e38f, -3.0e38f}, {-3.0e38f, 3.0e38f}},
        {{1.0e9f, 1.0f}},
        {{KeinWertF, KeinWertF}},
        {},
    };
    for (const auto& orte : faelle) {
        const Gezeichnet z = Zeichne(PunkteBei(orte), QSize(423, 290),
                                     [](long double x) { return x * x * 1.0e30L; });
        EXPECT_TRUE(std::isfinite(z.skalierung.FaktorX));
        EXPECT_TRUE(std::isfinite(z.skalierung.FaktorY));
    }
    EXPECT_TRUE(Zeichne(PunkteBei(faelle[0]), QSize(0, 0)).bild.isNull());
    // Im ersten Fall bleibt nur der dritte Punkt: dasselbe Bild wie von ihm allein.
    EXPECT_EQ(Zeichne(PunkteBei(faelle[0]), QSize(423, 290)).bild,
              Zeichne(PunkteBei({{2.0f, 2.0f}}), QSize(423, 290)).bild);
}

TEST(ZeichneDiagramm, UnbekannterNameAendertNichts) {
    Gezeichnet z{NeuesDiagrammbild(QSize(100, 100)), {}};
    z.skalierung.FaktorX = 7.0f;
    const QImage vorher = z.bild;
    EXPECT_THROW(
        ZeichneDiagramm(z.bild, z.skalierung, PunkteBei({{1.0f, 1.0f}}), "vz", "t", Qt::black),
        Fehler);
    EXPECT_EQ(z.bild, vorher);
    EXPECT_FLOAT_EQ(z.skalierung.FaktorX, 7.0f);
}

// Ein vollständiges Diagramm: ein Wurf, vy über t mit Indexschrift an beiden Achsennamen,
// negativen Werten, einem kommentierten Punkt, der Trendgeraden und der Hervorhebung mit
// Kommentarschild. Verglichen mit einer einmal erzeugten und geprüften Vorlage; die Toleranz
// fängt kleine Unterschiede der Kantenglättung ab.
Projektdaten Wurf() {
    Projektdaten projekt;
    projekt.Einstellungen.UrsprungX = 40;
    projekt.Einstellungen.UrsprungY = 400;
    projekt.Einstellungen.Skalierung = 0.01f;
    projekt.Einstellungen.t0 = 40.0f;
    for (int i = 0; i < 16; ++i) {
        const double t = i * 0.04;
        MesspunktSetzen(projekt, 40 + static_cast<int>(std::lround(150 * t)),
                        400 - static_cast<int>(std::lround(300 * t - 490.5 * t * t)), i * 40);
    }
    projekt.Messpunkte[9].Kommentar = QStringLiteral("Scheitel");
    BerechneAlleMesspunkte(projekt);
    return projekt;
}

TEST(ZeichneDiagramm, VollstaendigesDiagrammWieDieVorlage) {
    SchriftartenZuordnen();
    const Projektdaten projekt = Wurf();
    Gezeichnet z{NeuesDiagrammbild(QSize(423, 290)), {}};
    ZeichneDiagramm(z.bild, z.skalierung, projekt, "vy", "t", Qt::black,
                    [](long double t) { return 2.8L - 9.81L * t; });
    const int punkt = 9;
    const QPoint lage(
        DatenZuPixelX(z.skalierung, 423, (projekt.Messpunkte[punkt].t - 40) / 1000.0f),
        DatenZuPixelY(z.skalierung, 290, projekt.Messpunkte[punkt].vy));
    ZeichneHervorhebung(z.bild, projekt.Messpunkte, punkt, lage);

    // Nach einer gewollten Änderung des Aussehens mit KINOVARK_VORLAGE_SCHREIBEN=1 neu schreiben
    // und die Vorlage ansehen, bevor sie eingecheckt wird.
    const QString pfad = QStringLiteral(KINOVARK_DIAGRAMMVORLAGEN "/Diagrammvorlage.png");
    if (qEnvironmentVariableIsSet("KINOVARK_VORLAGE_SCHREIBEN")) {
        ASSERT_TRUE(z.bild.save(pfad));
    }
    const QImage vorlage = QImage(pfad).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(vorlage.isNull()) << pfad.toStdString();
    ASSERT_EQ(vorlage.size(), z.bild.size());
    const QImage bild = z.bild.convertToFormat(QImage::Format_ARGB32);
    int abweichend = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (!PixelIst(bild, x, y, vorlage.pixelColor(x, y), 40)) {
                ++abweichend;
            }
        }
    }
    EXPECT_LE(abweichend, bild.width() * bild.height() / 200) << "Pixel weichen ab";
}

} // namespace

namespace {

// Ein zweiter Körper mit Punkten bei x = 6 bis 10 (1 Pixel = 1 Einheit, Ursprung bei 0, 0).
Projektdaten ZweiKoerper(bool alleZeigen) {
    Projektdaten projekt;
    projekt.Einstellungen.UrsprungX = 0;
    projekt.Einstellungen.UrsprungY = 0;
    for (int i = 1; i <= 4; ++i)
        MesspunktSetzen(projekt, i, -i, 40 * i);
    KoerperlisteAnlegen(projekt);
    projekt.Koerper.push_back(NeuerKoerper(2));
    for (int i = 6; i <= 10; ++i) {
        TMesspunkt punkt;
        punkt.Nr = i - 5;
        punkt.t = 40 * i;
        punkt.PixelX = i;
        punkt.PixelY = -2 * i;
        projekt.Koerper[1].Punkte.push_back(punkt);
    }
    projekt.AlleKoerperZeigen = alleZeigen;
    return Durchgerechnet(projekt);
}

int PixelInFarbe(const QImage& bild, uint32_t farbe) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            anzahl += PixelIst(bild, x, y, QColor(QRgb(farbe)), 4) ? 1 : 0;
    return anzahl;
}

} // namespace

// Mit "Alle Körper zeigen" kommen die Punkte des zweiten Körpers in seiner Farbe dazu, und die
// Achsen reichen über beide Körper; ohne bleibt das Diagramm das des gewählten.
TEST(ZeichneDiagramm, AlleKoerperInIhrenFarben) {
    for (const bool alle : {false, true}) {
        SCOPED_TRACE(alle);
        const Gezeichnet z = Zeichne(ZweiKoerper(alle), QSize(400, 300));
        EXPECT_EQ(z.skalierung.MaxX >= 10.0f, alle);
        EXPECT_EQ(z.skalierung.MaxY >= 20.0f, alle);
        EXPECT_EQ(PixelInFarbe(z.bild, kKoerperfarben[1]) > 5 * 10, alle);
    }
}
