#include "video/Pfeile.h"
#include "common/Fehler.h"
#include "model/Kinematik.h"
#include "model/Perspektive.h"
#include "model/Pfeiloptionen.h"
#include "support/Schraegkamera.h"
#include "video/Videobildkomposition.h"

#include <QImage>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Ein Körper mit gleichförmiger Geschwindigkeit: je 40 ms 12 Pixel nach rechts und 5 nach oben,
// bei 2 mm je Pixel also vx = 0,6 m/s und vy = 0,25 m/s (y nach oben).
constexpr double kSkalierung = 0.002;
QPointF Bahn(int n) {
    return {100 + 12.0 * n, 300 - 5.0 * n};
}

Projektdaten Bewegung(const Pfeiloptionen& pfeile) {
    Projektdaten projekt;
    auto& e = projekt.Einstellungen;
    e.Skalierung = float(kSkalierung);
    e.Laengeneinheit = QStringLiteral("m");
    e.UrsprungX = 40;
    e.UrsprungY = 400;
    e.AlleMesspunkteZeigen = 0;
    for (int n = 0; n < 10; ++n)
        MesspunktSetzen(projekt, int(Bahn(n).x()), int(Bahn(n).y()), 40 * n);
    PfeileSchreiben(projekt.Zusatzdaten, pfeile);
    return Durchgerechnet(std::move(projekt));
}

bool IstFarbe(const QImage& bild, QPointF stelle, const QColor& farbe) {
    const QColor c = bild.pixelColor(stelle.toPoint());
    return std::abs(c.red() - farbe.red()) < 70 && std::abs(c.green() - farbe.green()) < 70 &&
           std::abs(c.blue() - farbe.blue()) < 70;
}

// Im Videobild steht der Pfeil am Punkt des gezeigten Bildes, seine Spitze bei
// Punkt + Maßstab × (vx, -vy) Pixel; die übrigen Punkte tragen keinen.
TEST(Pfeile, SpitzeImVideobildNachBahnUndMassstab) {
    Pfeiloptionen pfeile;
    pfeile.Geschwindigkeit = true;
    pfeile.MassstabV = 100; // Pixel je m/s
    Projektdaten projekt = Bewegung(pfeile);
    const int gezeigt = 5;
    projekt.Einstellungen.Videozeit = 40 * gezeigt;
    QImage bild(640, 480, QImage::Format_RGB32);
    bild.fill(Qt::gray);
    ZeichneUeberlagerungen(bild, projekt);

    const double vx = 12 * kSkalierung / 0.04, vy = 5 * kSkalierung / 0.04; // m/s
    const QPointF versatz(pfeile.MassstabV * vx, -pfeile.MassstabV * vy);
    const QPointF richtung = versatz / std::hypot(versatz.x(), versatz.y());
    const QPointF spitze = Bahn(gezeigt) + versatz;
    const QColor gruen = Pfeilfarben::Geschwindigkeit;
    EXPECT_TRUE(IstFarbe(bild, spitze - 4 * richtung, gruen));
    EXPECT_TRUE(IstFarbe(bild, Bahn(gezeigt) + 0.5 * versatz, gruen));
    EXPECT_FALSE(IstFarbe(bild, spitze + 3 * richtung, gruen));
    // Jedes grüne Pixel gehört zu diesem einen Pfeil: keines weiter als die halbe Spitze vom
    // Schaft.
    const QLineF schaft(Bahn(gezeigt), spitze);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            if (!IstFarbe(bild, QPointF(x, y), gruen))
                continue;
            const QPointF p(x, y);
            const double t =
                std::clamp(QPointF::dotProduct(p - schaft.p1(), richtung), 0.0, schaft.length());
            ASSERT_LT(QLineF(p, schaft.p1() + t * richtung).length(), 8.0) << x << ' ' << y;
        }
}

// Die Komponenten liegen waagrecht und senkrecht am Punkt und reichen bis Maßstab × vx bzw.
// Maßstab × vy; die Beschleunigung einer gleichförmigen Bewegung hat keinen Pfeil.
TEST(Pfeile, KomponentenUndNullbeschleunigung) {
    Pfeiloptionen pfeile;
    pfeile.Geschwindigkeit = pfeile.Beschleunigung = pfeile.Komponenten = true;
    pfeile.MassstabV = 100;
    pfeile.MassstabA = 100;
    Projektdaten projekt = Bewegung(pfeile);
    projekt.Einstellungen.Videozeit = 40 * 6;
    QImage bild(640, 480, QImage::Format_RGB32);
    bild.fill(Qt::gray);
    ZeichneUeberlagerungen(bild, projekt);
    const QPointF fuss = Bahn(6);
    EXPECT_TRUE(IstFarbe(bild, fuss + QPointF(100 * 0.6 - 4, 0), Pfeilfarben::Geschwindigkeit));
    EXPECT_TRUE(IstFarbe(bild, fuss + QPointF(0, -(100 * 0.25 - 4)), Pfeilfarben::Geschwindigkeit));
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ASSERT_FALSE(IstFarbe(bild, QPointF(x, y), Pfeilfarben::Beschleunigung))
                << x << ' ' << y;
}

// Der Maßstab aus den Daten macht den längsten Pfeil höchstens ein Fünftel, mindestens ein
// Zehntel der Bildbreite lang (1, 2 oder 5 mal eine Zehnerpotenz).
TEST(Pfeile, VorgabeMassstabNachBildbreite) {
    const Projektdaten projekt = Bewegung({});
    const double v = std::hypot(0.6, 0.25);
    for (const int breite : {320, 640, 1920}) {
        const double massstab = VorgabeMassstab(projekt, Vektor::Geschwindigkeit, breite);
        EXPECT_LE(massstab * v, breite / 5.0 + 1e-9) << breite;
        EXPECT_GE(massstab * v, breite / 10.0 - 1e-9) << breite;
    }
}

// Auf einer schräg gefilmten Ebene zeigt der Pfeil dorthin, wo der Körper in der Ebene hingeht:
// seine Spitze ist das Kamerabild des Ortes + Maßstab × Meter je Pixel am Punkt × Vektor, mit
// der Kamera gerechnet, nicht mit der Entzerrung des Programms.
TEST(Pfeile, SpitzeAufDerSchraegenEbeneNachDerKamera) {
    const Schraegkamera kamera(40, 10, 3.0, 500.0, 640.0, 480.0);
    const auto bild = [&](double X, double Y) { return kamera.Bildstelle(X, Y); };
    Projektdaten projekt;
    auto& e = projekt.Einstellungen;
    e.UrsprungX = 320;
    e.UrsprungY = 240;
    e.Laengeneinheit = QStringLiteral("m");
    const std::array<QPointF, 4> ecken{bild(-0.6, 0.4), bild(0.6, 0.4), bild(0.6, -0.4),
                                       bild(-0.6, -0.4)};
    PerspektiveSchreiben(projekt.Zusatzdaten, PerspektiveAus(ecken, 1.2, 0.8, QSize(640, 480)));
    ASSERT_TRUE(FuerPfeileKalibriert(projekt));
    const Feinwerte fein = FeinwerteLesen(projekt);
    const double massstab = 40; // Pixel je m/s
    for (const QPointF ort : {QPointF(-0.3, 0.2), QPointF(0.25, -0.3), QPointF(0.4, 0.1)}) {
        TMesspunkt punkt;
        punkt.PixelX = int(std::lround(bild(ort.x(), ort.y()).x()));
        punkt.PixelY = int(std::lround(bild(ort.x(), ort.y()).y()));
        const QPointF pixel(punkt.PixelX, punkt.PixelY);
        const QPointF wahr = kamera.Ebenenpunkt(pixel);
        for (const QPointF w : {QPointF(1.5, 0.0), QPointF(0.0, -1.0), QPointF(0.8, 0.6)}) {
            const auto pfeil = PfeilAmPunkt(e, fein, punkt, float(w.x()), float(w.y()), massstab);
            ASSERT_TRUE(pfeil);
            const double k = massstab * kamera.MassstabBei(pixel);
            const QPointF erwartet = bild(wahr.x() + k * w.x(), wahr.y() + k * w.y());
            EXPECT_LT(QLineF(pfeil->Spitze, erwartet).length(), 0.5)
                << ort.x() << ' ' << ort.y() << ' ' << w.x() << ' ' << w.y();
            EXPECT_LT(QLineF(pfeil->Fuss, pixel).length(), 1e-9);
        }
    }
}

TEST(Pfeile, OhneKalibrierungDieBitteStattPfeilen) {
    Pfeiloptionen pfeile;
    pfeile.Geschwindigkeit = true;
    Projektdaten projekt = Bewegung(pfeile);
    projekt.Einstellungen.Laengeneinheit.clear();
    projekt.Einstellungen.Skalierung = 1.0f;
    projekt.Einstellungen.UrsprungX = projekt.Einstellungen.UrsprungY = KeinWert;
    projekt.Einstellungen.Videozeit = 200;
    try {
        PfeileMoeglichPruefen(projekt);
        FAIL();
    } catch (const Fehler& fehler) {
        EXPECT_EQ(fehler.text(), QStringLiteral("Pfeile brauchen eine Kalibrierung: bitte zuerst "
                                                "die Bezugslänge setzen."));
    }
    QImage bild(640, 480, QImage::Format_RGB32);
    bild.fill(Qt::gray);
    ZeichneUeberlagerungen(bild, Durchgerechnet(projekt));
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ASSERT_FALSE(IstFarbe(bild, QPointF(x, y), Pfeilfarben::Geschwindigkeit));
}

} // namespace
