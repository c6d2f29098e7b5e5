#include "model/Groessen.h"
#include "common/Fehler.h"
#include "model/Kinematik.h"
#include "model/Koerper.h"
#include "model/Projektdatei.h"
#include "model/Zusatzbloecke.h"

#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace kinovark;

namespace {

// 1 Pixel = 1 mm, Ursprung bei (0, 1000); Punkte alle 40 ms an den Pixeln der Bahn.
Projektdaten Bahn(const std::vector<QPointF>& pixel) {
    Projektdaten projekt;
    projekt.Einstellungen.Skalierung = 0.001f;
    projekt.Einstellungen.Laengeneinheit = QStringLiteral("m");
    projekt.Einstellungen.UrsprungX = 0;
    projekt.Einstellungen.UrsprungY = 1000;
    for (size_t i = 0; i < pixel.size(); ++i)
        MesspunktSetzen(projekt, int32_t(std::lround(pixel[i].x())),
                        int32_t(std::lround(pixel[i].y())), int32_t(40 * i));
    return Durchgerechnet(projekt);
}

std::vector<float> Spalte(const Projektdaten& projekt, double masse, const QString& name,
                          const Groesseneinstellungen& groessen = {}) {
    return GroessenWerte(projekt, masse, groessen, {name}).front();
}

// Ein reibungsfreier Wurf (0,5 kg, g = 9,81 m/s²) auf ganze Millimeter gerundet: die Energie
// bleibt bis auf das, was die Rundung der Orte ausmacht.
TEST(Groessen, EnergieEinesWurfsBleibt) {
    std::vector<QPointF> pixel;
    for (int i = 0; i < 20; ++i) {
        const double t = 0.04 * i;
        pixel.emplace_back(1000 * 2.0 * t, 1000 - 1000 * (3.5 * t - 9.81 / 2 * t * t));
    }
    const Projektdaten wurf = Bahn(pixel);
    const std::vector<float> eges = Spalte(wurf, 0.5, "Eges");
    const double erwartet = 0.5 * 0.5 * (2.0 * 2.0 + 3.5 * 3.5);
    EXPECT_EQ(eges[0], KeinWertF);
    // Ein halber Millimeter Rundung je Ort ändert v um höchstens 0,5 mm·√2 / 0,04 s.
    const double dv = 0.0005 * std::sqrt(2.0) / 0.04;
    const double schranke =
        0.5 * (2 * 4.1 * dv + dv * dv) + 0.5 * 9.81 * 0.0005 + 0.5 * 9.81 * 9.81 * 0.04 * 0.04 / 8;
    for (size_t i = 1; i < eges.size(); ++i)
        EXPECT_NEAR(eges[i], erwartet, schranke) << i;
    // Ohne Masse keine Energie, aber eigene Größen ohne m rechnen weiter.
    EXPECT_EQ(Spalte(wurf, 0, "Ekin")[5], KeinWertF);
}

// Jeder Operator und jede Funktion, die die Hilfe nennt, gegen die Bibliothek der Sprache.
TEST(Groessen, EigeneFormelnWieVonHandGerechnet) {
    const Projektdaten projekt = Bahn({{100, 900}, {250, 700}, {420, 650}, {600, 720}});
    const auto x = Spalte(projekt, 0, "x"), y = Spalte(projekt, 0, "y");
    const auto vx = Spalte(projekt, 0, "vx"), vy = Spalte(projekt, 0, "vy");
    const struct {
        const char* formel;
        std::function<double(double, double, double, double)> soll;
    } faelle[] = {
        {"x+y", [](double x, double y, double, double) { return x + y; }},
        {"x-y", [](double x, double y, double, double) { return x - y; }},
        {"x*y", [](double x, double y, double, double) { return x * y; }},
        {"x/y", [](double x, double y, double, double) { return x / y; }},
        {"x^3", [](double x, double, double, double) { return x * x * x; }},
        {"-x+2*(y-1)", [](double x, double y, double, double) { return -x + 2 * (y - 1); }},
        {"sqrt(x)", [](double x, double, double, double) { return std::sqrt(x); }},
        {"sin(x)+cos(y)",
         [](double x, double y, double, double) { return std::sin(x) + std::cos(y); }},
        {"tan(x)", [](double x, double, double, double) { return std::tan(x); }},
        {"atan2(vy, vx)*180/pi",
         [](double, double, double vx, double vy) {
             return std::atan2(vy, vx) * 180 / std::numbers::pi;
         }},
        {"abs(vy)", [](double, double, double, double vy) { return std::abs(vy); }},
        {"exp(x)", [](double x, double, double, double) { return std::exp(x); }},
        {"ln(y)", [](double, double y, double, double) { return std::log(y); }},
        {"log10(y)", [](double, double y, double, double) { return std::log10(y); }},
        {"min(x, y)", [](double x, double y, double, double) { return std::min(x, y); }},
        {"max(x, y)", [](double x, double y, double, double) { return std::max(x, y); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.formel);
        Groesseneinstellungen groessen;
        groessen.Eigene.push_back({"q", "", fall.formel});
        const auto q = Spalte(projekt, 0, "q", groessen);
        for (size_t i = 0; i < q.size(); ++i) {
            if (vx[i] == KeinWertF && QString(fall.formel).contains('v')) {
                EXPECT_EQ(q[i], KeinWertF);
                continue;
            }
            const double soll = fall.soll(x[i], y[i], vx[i], vy[i]);
            EXPECT_NEAR(q[i], soll, 1e-5 * std::max(1.0, std::abs(soll))) << i;
        }
    }
}

TEST(Groessen, UngueltigeFormelnMeldenSichDeutsch) {
    const Projektdaten projekt = Bahn({{100, 900}, {250, 700}, {420, 650}});
    const struct {
        EigeneGroesse groesse;
        const char* meldung;
    } faelle[] = {
        {{"q", "", "x+z"}, "Unbekannter Name 'z' an Stelle 3."},
        {{"q", "", "(x+1"}, "Eine Klammer wird bis zum Ende der Formel nicht geschlossen."},
        {{"q", "", "x+)"}, "Unerwartete Klammer an Stelle 3."},
        {{"q", "", ""}, "Die Formel ist leer."},
        {{"q", "", "x/(y-y)"},
         "Die Formel ergibt in keiner Zeile einen Wert (teilt sie durch eine Größe, die überall 0 "
         "ist?)."},
        {{"Ekin", "", "x"}, "Eine Größe mit dem Namen 'Ekin' gibt es schon."},
        {{"2q", "", "x"},
         "'2q' ist kein gültiger Name: erlaubt sind Buchstaben ohne Umlaute, Ziffern und _, am "
         "Anfang keine Ziffer."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.groesse.Formel.toStdString());
        try {
            EigeneGroessePruefen(fall.groesse, projekt, {});
            ADD_FAILURE() << "keine Meldung";
        } catch (const Fehler& fehler) {
            EXPECT_EQ(fehler.text(), QString::fromUtf8(fall.meldung));
        }
    }
}

// Eine Division durch 0 in einer Zeile lässt nur diese Zeile leer.
TEST(Groessen, NullteilungNurInIhrerZeile) {
    const Projektdaten projekt = Bahn({{100, 900}, {250, 700}, {420, 650}, {600, 720}});
    Groesseneinstellungen groessen;
    groessen.Eigene.push_back({"q", "1/s", "1/(t-0.04)"});
    EXPECT_NO_THROW(EigeneGroessePruefen(groessen.Eigene.front(), projekt, {}));
    const auto q = Spalte(projekt, 0, "q", groessen);
    EXPECT_NEAR(q[0], 1 / (0.0 - 0.04), 1e-4);
    EXPECT_EQ(q[1], KeinWertF);
    EXPECT_NEAR(q[2], 1 / (0.08 - 0.04), 1e-4);
    EXPECT_NEAR(q[3], 1 / (0.12 - 0.04), 1e-4);
}

// Der Impuls der beiden Körper zusammen ist der des Schwerpunkts mit der Summe der Massen, zu
// jeder Zeit, auch im Abschnitt des Stoßes; vor und nach dem elastischen Stoß bleibt er gleich.
TEST(Groessen, ImpulsBeimStossZweierKoerper) {
    // Körper 1 (1 kg) mit 2 m/s auf Körper 2 (3 kg) in Ruhe, Stoß bei 0,2 s; danach -1 m/s und
    // 1 m/s. Impuls 2 kg·m/s und Energie 2 J vorher wie nachher; der Stoß fällt auf ein Bild,
    // jeder Abschnitt liegt ganz davor oder ganz danach.
    constexpr double stoss = 0.2;
    Projektdaten projekt = Bahn({});
    for (int i = 0; i < 10; ++i) {
        const double t = 0.04 * i;
        const double x1 = t <= stoss ? 2 * t : 0.4 - (t - stoss);
        MesspunktSetzen(projekt, int32_t(std::lround(200 + 1000 * x1)), 500, int32_t(40 * i));
    }
    KoerperlisteAnlegen(projekt);
    projekt.Koerper[0].Masse = 1;
    TKoerper zweiter = NeuerKoerper(2);
    zweiter.Masse = 3;
    for (int i = 0; i < 10; ++i) {
        const double t = 0.04 * i;
        const double x2 = t <= stoss ? 0.0 : t - stoss;
        TMesspunkt punkt;
        punkt.Nr = i + 1;
        punkt.t = 40 * i;
        punkt.PixelX = int32_t(std::lround(200 + 1000 * (0.4 + x2)));
        punkt.PixelY = 500;
        zweiter.Punkte.push_back(punkt);
    }
    projekt.Koerper.push_back(zweiter);
    const auto px1 = Spalte(MitKoerper(projekt, 0), 1, "px");
    const auto px2 = Spalte(MitKoerper(projekt, 1), 3, "px");
    const auto e1 = Spalte(MitKoerper(projekt, 0), 1, "Ekin");
    const auto e2 = Spalte(MitKoerper(projekt, 1), 3, "Ekin");
    const Projektdaten schwerpunkt = MitKoerper(projekt, kSchwerpunkt);
    const auto pxS = Spalte(schwerpunkt, MasseDesGewaehlten(schwerpunkt), "px");
    for (size_t i = 1; i < px1.size(); ++i) {
        EXPECT_NEAR(pxS[i], px1[i] + px2[i], 1e-4) << i;
        EXPECT_NEAR(px1[i] + px2[i], 2.0, 1e-4) << i;
        EXPECT_NEAR(e1[i] + e2[i], 2.0, 1e-4) << i;
    }
}

// Die Einstellungen stehen in ihrem Block; ein Leser, der ihn nicht kennt, sieht dieselben
// Punkte, und ohne Abweichung von den Vorgaben gibt es keinen Block.
TEST(Groessen, BlockHinUndZurueck) {
    Projektdaten projekt = Bahn({{100, 900}, {250, 700}});
    const QByteArray ohne = ProjektAlsBytes(projekt);
    GroessenSchreiben(projekt.Zusatzdaten, {});
    EXPECT_EQ(ProjektAlsBytes(projekt), ohne);
    Groesseneinstellungen groessen{9.80665, 0.25, {{"w", "°", "atan2(vy, vx)*180/pi"}}};
    GroessenSchreiben(projekt.Zusatzdaten, groessen);
    const QByteArray mit = ProjektAlsBytes(projekt);
    EXPECT_EQ(mit.left(ohne.size() - 4), ohne.left(ohne.size() - 4));
    EXPECT_EQ(GroessenLesen(ProjektAusBytes(mit, {}).Zusatzdaten), groessen);
}

} // namespace
