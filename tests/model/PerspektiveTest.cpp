#include "model/Perspektive.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Kinematik.h"
#include "model/Projektdatei.h"
#include "model/Projektsteuerung.h"
#include "model/Subpixel.h"
#include "support/Schraegkamera.h"

#include <QBuffer>
#include <QDataStream>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Ein Blatt 1,2 m × 0,8 m um den Ebenenpunkt (0, 0), um 40° gekippt und 10° gedreht gefilmt.
// Die Ecken klickt man auf ganze Pixel, den Ursprung auf die Bildmitte, in der (0, 0) liegt.
constexpr double kBreite = 1.2, kHoehe = 0.8;

class Schraeg : public ::testing::Test {
protected:
    Schraeg() : kamera(40, 10) {
        ecken = {Klick(-kBreite / 2, kHoehe / 2), Klick(kBreite / 2, kHoehe / 2),
                 Klick(kBreite / 2, -kHoehe / 2), Klick(-kBreite / 2, -kHoehe / 2)};
        TProjektEinstellungen& e = projekt.Einstellungen;
        e.UrsprungX = 640;
        e.UrsprungY = 360;
    }

    QPointF Klick(double X, double Y) const {
        const QPointF p = kamera.Bildstelle(X, Y);
        return QPointF(Runden(p.x()), Runden(p.y()));
    }

    // Wie bisher: die untere Seite des Blattes als Bezugslinie mit der wahren Breite.
    void NurMassstab() {
        TProjektEinstellungen& e = projekt.Einstellungen;
        const QPointF a = ecken[3], b = ecken[2];
        e.Skalierung = float(kBreite / std::hypot(a.x() - b.x(), a.y() - b.y()));
        PerspektiveSchreiben(projekt.Zusatzdaten, std::nullopt);
    }

    void Entzerren(const std::array<QPointF, 4>& klicks) {
        const Perspektive p = PerspektiveAus(klicks, kBreite, kHoehe, QSize(1280, 720));
        PerspektiveSchreiben(projekt.Zusatzdaten, p);
        MassstabEintragen(projekt.Einstellungen, p);
    }

    // Ein verfolgter Punkt (Zehntelpixel) an der Bildstelle zur Zeit t.
    void Verfolgt(int32_t t, QPointF bild) {
        const Subpixelpunkt s = SubpixelAus(t, bild);
        MesspunktSetzen(projekt, s.PixelX, s.PixelY, t);
        std::vector<Subpixelpunkt> alle = SubpixelLesen(projekt.Zusatzdaten);
        alle.push_back(s);
        SubpixelSchreiben(projekt.Zusatzdaten, alle);
    }

    QPointF Ort(size_t i) const {
        const Feinwerte fein = FeinwerteLesen(projekt.Zusatzdaten);
        const TMesspunkt& p = projekt.Messpunkte.at(i);
        return QPointF(double(OrtX(p, projekt.Einstellungen, fein)),
                       double(OrtY(p, projekt.Einstellungen, fein)));
    }

    Schraegkamera kamera;
    std::array<QPointF, 4> ecken;
    Projektdaten projekt;
};

double Fehlerprozent(QPointF gemessen, QPointF wahr) {
    const QPointF d = gemessen - wahr;
    return 100.0 * std::hypot(d.x(), d.y()) / std::hypot(wahr.x(), wahr.y());
}

// Über das ganze Bild: Stellen im Raster (mit Zehntelpixeln, wie verfolgt), ihr wahrer Ort über
// den Sehstrahl der Kamera. Entzerrt liegt jeder innerhalb 0,5 %. Mit dem einen Maßstab kommen
// zur falschen Richtung der Achsen (die Drehung der Kamera) falsche Abstände: in der fernen
// Bildhälfte 10 % und mehr.
TEST_F(Schraeg, EntzerrtUeberallGenauMassstabAmFernenRandWeitDaneben) {
    int32_t t = 0;
    std::vector<QPointF> wahr;
    for (double by = 60; by <= 660; by += 150)
        for (double bx = 100; bx <= 1180; bx += 180) {
            const QPointF bild(bx + 0.3, by - 0.2);
            if (std::hypot(bx - 640, by - 360) < 100)
                continue; // am Ursprung ist ein Fehler in Prozent nichtssagend
            Verfolgt(t, bild);
            wahr.push_back(kamera.Ebenenpunkt(bild));
            t += 40;
        }
    NurMassstab();
    std::vector<QPointF> schlicht;
    for (size_t i = 0; i < wahr.size(); ++i)
        schlicht.push_back(Ort(i));
    Entzerren(ecken);
    std::printf("  Bildstelle     wahr x / y (m)    entzerrt Fehler   Maßstab: Fehler  Abstand\n");
    double fernAbstand = 100;
    for (size_t i = 0; i < wahr.size(); ++i) {
        const TMesspunkt& p = projekt.Messpunkte[i];
        const double entzerrt = Fehlerprozent(Ort(i), wahr[i]);
        const double massstab = Fehlerprozent(schlicht[i], wahr[i]);
        const double abstand = 100 * std::abs(std::hypot(schlicht[i].x(), schlicht[i].y()) /
                                                  std::hypot(wahr[i].x(), wahr[i].y()) -
                                              1);
        std::printf("  (%4d, %3d)   %7.3f / %6.3f      %6.3f %%       %6.1f %%  %6.1f %%\n",
                    p.PixelX, p.PixelY, wahr[i].x(), wahr[i].y(), entzerrt, massstab, abstand);
        EXPECT_LT(entzerrt, 0.5) << i;
        if (p.PixelY < 100)
            fernAbstand = std::min(fernAbstand, abstand);
    }
    EXPECT_GE(fernAbstand, 10.0);
}

// Eine Scheibe, gleichförmig quer über die Ebene: die entzerrte Geschwindigkeit bleibt
// gleich, mit dem einen Maßstab nicht.
TEST_F(Schraeg, GleichfoermigeBewegungBleibtGleichfoermig) {
    Entzerren(ecken);
    const double vx = 1.0, vy = 0.6; // m/s
    for (int k = 0; k <= 25; ++k) {
        const double s = k * 0.04;
        Verfolgt(k * 40, kamera.Bildstelle(-0.5 + vx * s, -0.3 + vy * s));
    }
    BerechneAlleMesspunkte(projekt);
    for (size_t i = 1; i < projekt.Messpunkte.size(); ++i) {
        const TMesspunkt& p = projekt.Messpunkte[i];
        // Ein Zehntelpixel in 40 ms sind am fernen Rand gut 1 cm/s.
        EXPECT_NEAR(p.vx, vx, 0.03) << i;
        EXPECT_NEAR(p.vy, vy, 0.03) << i;
    }
    // Über lange Strecken mittelt sich das Zehntelpixel weg: die Geschwindigkeit über die
    // ganze Bahn innerhalb 0,5 %.
    const TMesspunkt& a = projekt.Messpunkte.front();
    const TMesspunkt& b = projekt.Messpunkte.back();
    const double dauer = (b.t - a.t) / 1000.0;
    EXPECT_NEAR((b.x - a.x) / dauer, vx, 0.005 * vx);
    EXPECT_NEAR((b.y - a.y) / dauer, vy, 0.005 * vy);
}

TEST_F(Schraeg, EckenInJederReihenfolgeGebenDasselbe) {
    std::array<QPointF, 4> klicks = ecken;
    std::sort(klicks.begin(), klicks.end(),
              [](QPointF a, QPointF b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    const Perspektive erste = PerspektiveAus(klicks, kBreite, kHoehe, std::nullopt);
    EXPECT_EQ(erste.Ecken, ecken);
    int reihenfolgen = 0;
    do {
        const Perspektive p = PerspektiveAus(klicks, kBreite, kHoehe, std::nullopt);
        ASSERT_EQ(p.Ecken, erste.Ecken);
        const Homographie h = HomographieAus(p);
        const Ebenenort o = InEbene(h, 900.5, 123.4);
        const Ebenenort o1 = InEbene(HomographieAus(erste), 900.5, 123.4);
        EXPECT_EQ(o.u, o1.u);
        EXPECT_EQ(o.v, o1.v);
        ++reihenfolgen;
    } while (std::next_permutation(klicks.begin(), klicks.end(), [](QPointF a, QPointF b) {
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    }));
    EXPECT_EQ(reihenfolgen, 24);
}

// Hin und zurück: die Umkehrung trifft die Bildstelle wieder, mit und ohne Entzerrung.
TEST_F(Schraeg, BildstelleAusOrtKehrtDenOrtUm) {
    for (const bool entzerrt : {false, true}) {
        if (entzerrt)
            Entzerren(ecken);
        else
            NurMassstab();
        const Feinwerte fein = FeinwerteLesen(projekt.Zusatzdaten);
        for (const QPointF bild : {QPointF(100, 650), QPointF(1200.5, 40.2), QPointF(640, 360)}) {
            TMesspunkt p;
            p.PixelX = Runden(bild.x());
            p.PixelY = Runden(bild.y());
            const QPointF zurueck = BildstelleAusOrt(projekt, OrtX(p, projekt.Einstellungen, fein),
                                                     OrtY(p, projekt.Einstellungen, fein));
            EXPECT_NEAR(zurueck.x(), p.PixelX, 1e-6) << entzerrt;
            EXPECT_NEAR(zurueck.y(), p.PixelY, 1e-6) << entzerrt;
        }
    }
    // Der Ort (0,5 m; 0,2 m) liegt dort, wo die Kamera ihn hinwirft.
    const QPointF soll = kamera.Bildstelle(0.5, 0.2);
    const QPointF ist = BildstelleAusOrt(projekt, 0.5L, 0.2L);
    EXPECT_NEAR(ist.x(), soll.x(), 1.0);
    EXPECT_NEAR(ist.y(), soll.y(), 1.0);
}

struct Schlechte {
    const char* fall;
    std::array<QPointF, 4> ecken;
    double breite, hoehe;
    const char* meldung;
};

TEST_F(Schraeg, SchlechteEckenGebenMeldungUndAendernNichts) {
    const Schlechte faelle[] = {
        {"drei auf einer Geraden",
         {QPointF(100, 100), QPointF(300, 100), QPointF(500, 101), QPointF(300, 400)},
         1,
         1,
         "Drei der vier Ecken liegen auf einer Geraden"},
        {"eine Ecke im Dreieck der anderen",
         {QPointF(100, 100), QPointF(500, 100), QPointF(300, 500), QPointF(300, 200)},
         1,
         1,
         "kein Viereck ohne überkreuzte Seiten"},
        {"außerhalb des Bildes",
         {QPointF(100, 100), QPointF(1300, 100), QPointF(500, 500), QPointF(100, 500)},
         1,
         1,
         "liegt außerhalb des Videobildes"},
        {"zwei gleiche Ecken",
         {QPointF(100, 100), QPointF(100, 100), QPointF(500, 500), QPointF(100, 500)},
         1,
         1,
         "Drei der vier Ecken liegen auf einer Geraden"},
        {"Breite 0", {ecken[0], ecken[1], ecken[2], ecken[3]}, 0, 1, "größer als 0"},
    };
    Projektsteuerung steuerung;
    for (const Schlechte& f : faelle) {
        const Projektdaten vorher = steuerung.Daten();
        try {
            steuerung.Aendern(
                QStringLiteral("Perspektive entzerren"), Merkmal::Keins, [&](Einstellungsstand& s) {
                    s.Entzerrung = PerspektiveAus(f.ecken, f.breite, f.hoehe, QSize(1280, 720));
                });
            ADD_FAILURE() << f.fall;
        } catch (const Fehler& fehler) {
            EXPECT_TRUE(fehler.text().contains(QString::fromUtf8(f.meldung)))
                << f.fall << ": " << fehler.text().toStdString();
        }
        EXPECT_EQ(ProjektAlsBytes(steuerung.Daten()), ProjektAlsBytes(vorher)) << f.fall;
        EXPECT_EQ(steuerung.Verlauf().count(), 0) << f.fall;
    }
}

// Rückgängig nimmt die Entzerrung samt Maßstab zurück, Wiederherstellen bringt beides wieder;
// ein späterer Ursprung zieht den Maßstab nach.
TEST_F(Schraeg, RueckgaengigUndWiederherstellen) {
    Projektsteuerung steuerung;
    steuerung.Aendern(QStringLiteral("Ursprung"), Merkmal::Keins, [](Einstellungsstand& s) {
        s.Einstellungen.UrsprungX = 640;
        s.Einstellungen.UrsprungY = 360;
        s.Einstellungen.Skalierung = 0.002f;
    });
    const QByteArray schlicht = ProjektAlsBytes(steuerung.Daten());
    const Perspektive p = PerspektiveAus(ecken, kBreite, kHoehe, QSize(1280, 720));
    steuerung.Aendern(QStringLiteral("Perspektive entzerren"), Merkmal::Keins,
                      [&](Einstellungsstand& s) { s.Entzerrung = p; });
    const QByteArray entzerrt = ProjektAlsBytes(steuerung.Daten());
    EXPECT_EQ(PerspektiveLesen(steuerung.Daten().Zusatzdaten), p);
    EXPECT_NEAR(steuerung.Daten().Einstellungen.Skalierung, kamera.MassstabBei(QPointF(640, 360)),
                0.005 * kamera.MassstabBei({640, 360}));

    steuerung.Rueckgaengig();
    EXPECT_EQ(ProjektAlsBytes(steuerung.Daten()), schlicht);
    steuerung.Wiederherstellen();
    EXPECT_EQ(ProjektAlsBytes(steuerung.Daten()), entzerrt);

    steuerung.Aendern(QStringLiteral("Ursprung"), Merkmal::Keins, [](Einstellungsstand& s) {
        s.Einstellungen.UrsprungX = 640;
        s.Einstellungen.UrsprungY = 80;
    });
    const double fern = kamera.MassstabBei(QPointF(640, 80));
    EXPECT_NEAR(steuerung.Daten().Einstellungen.Skalierung, fern, 0.005 * fern);
    // "Skalierung festlegen" ersetzt sie wieder durch den einen Maßstab.
    steuerung.Aendern(QStringLiteral("Skalierung festlegen"), Merkmal::Kalibrierung,
                      [](Einstellungsstand& s) { s.Entzerrung.reset(); });
    EXPECT_FALSE(PerspektiveLesen(steuerung.Daten().Zusatzdaten));
    steuerung.Rueckgaengig();
    EXPECT_EQ(PerspektiveLesen(steuerung.Daten().Zusatzdaten), p);
}

// Ein Leser, der den Block nicht kennt, liest die gespeicherte Datei nach dem festen Aufbau:
// Skalierung bei Byte 24 und der Ursprung bei 92/96; er bekommt den Maßstab am Ursprung.
TEST_F(Schraeg, LeserOhneBlockSiehtDenMassstabAmUrsprung) {
    Entzerren(ecken);
    const QByteArray datei = ProjektAlsBytes(projekt);
    QDataStream leser(datei);
    leser.setByteOrder(QDataStream::LittleEndian);
    leser.setFloatingPointPrecision(QDataStream::SinglePrecision);
    leser.skipRawData(4 + 20);
    float skalierung = 0;
    leser >> skalierung;
    const double soll = kamera.MassstabBei(QPointF(640, 360));
    EXPECT_NEAR(skalierung, soll, 0.005 * soll);
    // Nah am Ursprung misst er Abstände so fast richtig; seine Achsen kennen die Drehung der
    // Kamera nicht, die Richtungen also nicht.
    Projektdaten ohneBlock = projekt;
    PerspektiveSchreiben(ohneBlock.Zusatzdaten, std::nullopt);
    TMesspunkt nah;
    nah.PixelX = 660;
    nah.PixelY = 350;
    const QPointF wahr = kamera.Ebenenpunkt(QPointF(660, 350));
    const Feinwerte fein = FeinwerteLesen(ohneBlock.Zusatzdaten);
    const double abstand = std::hypot(double(OrtX(nah, ohneBlock.Einstellungen, fein)),
                                      double(OrtY(nah, ohneBlock.Einstellungen, fein)));
    EXPECT_NEAR(abstand, std::hypot(wahr.x(), wahr.y()), 0.01 * abstand);
}

// Die Projektdatei (und die Wiederherstellungskopie, die dasselbe Format schreibt) trägt die
// Entzerrung: gelesen rechnet das Projekt dieselben Orte.
TEST_F(Schraeg, ProjektdateiTraegtDieEntzerrung) {
    Entzerren(ecken);
    Verfolgt(0, QPointF(1000.3, 80.6));
    const Projektdaten gelesen = ProjektAusBytes(ProjektAlsBytes(projekt), QString());
    EXPECT_EQ(PerspektiveLesen(gelesen.Zusatzdaten), PerspektiveLesen(projekt.Zusatzdaten));
    const Feinwerte fein = FeinwerteLesen(gelesen.Zusatzdaten);
    const Feinwerte vorher = FeinwerteLesen(projekt.Zusatzdaten);
    EXPECT_EQ(OrtX(gelesen.Messpunkte[0], gelesen.Einstellungen, fein),
              OrtX(projekt.Messpunkte[0], projekt.Einstellungen, vorher));
    EXPECT_EQ(OrtY(gelesen.Messpunkte[0], gelesen.Einstellungen, fein),
              OrtY(projekt.Messpunkte[0], projekt.Einstellungen, vorher));
}

} // namespace
