// Ein Punkt gehört zu dem Bild, auf das geklickt wurde. Bei 30 Bildern je Sekunde und einem
// Schritt von 40 ms liegt die Stellung des Reglers meist zwischen zwei Bildern, und alle fünf
// Schritte wird ein Bild übersprungen: mit der Reglerzeit statt der Bildzeit kämen dort
// Geschwindigkeitsspitzen heraus.
#include "VideoansichtFixture.h"

#include "model/Kinematik.h"

#include <cmath>

namespace kinovark::test {
namespace {

using testvideo::Art;

using VideoansichtBildzeit = VideoansichtTest;

TEST_F(VideoansichtBildzeit, KlicksBei30BildernJeSekundeTragenDieZeitIhresBildes) {
    const testvideo::Testvideo& video = VideoOeffnen(Art::Bildrate30);
    const int anzahl = int(video.bildzeiten.size());
    const TProjektEinstellungen& e = Einstellungen();
    ASSERT_EQ(e.Schrittweite, 40);

    std::vector<int> geklickteBilder;
    for (int32_t t = 0; t + 40 <= video.bildzeiten.back(); t += 40) {
        ASSERT_EQ(e.Videozeit, t);
        int bild = 0;
        while (bild + 1 < anzahl && video.bildzeiten[size_t(bild) + 1] <= t)
            ++bild;
        EXPECT_EQ(testvideo::LiesBildnummer(Bild().Bild()), bild) << "bei " << t << " ms";
        const QPointF mitte = testvideo::Scheibenmitte(bild, anzahl, video.groesse);
        Klick(mitte.toPoint());
        geklickteBilder.push_back(bild);
    }

    const auto& punkte = Punkte();
    ASSERT_EQ(punkte.size(), geklickteBilder.size());
    for (size_t i = 0; i < punkte.size(); ++i)
        EXPECT_EQ(punkte[i].t, video.bildzeiten[size_t(geklickteBilder[i])]) << i;

    // Ursprung erst jetzt, damit keine Achsen über dem Muster liegen.
    EinstellungenAendern([&](TProjektEinstellungen& kalibrierung) {
        kalibrierung.UrsprungX = 0;
        kalibrierung.UrsprungY = video.groesse.height();
        kalibrierung.Skalierung = 1.0f;
    });
    // Jeder Klick trifft die Scheibenmitte auf ein halbes Pixel genau; über ein Intervall
    // addieren sich zwei solche Fehler zu höchstens einem Pixel.
    Projektdaten berechnet = fenster->Projekt();
    BerechneAlleMesspunkte(berechnet);
    const auto& gerechnet = berechnet.Messpunkte;
    ASSERT_EQ(gerechnet.size(), punkte.size());
    for (size_t i = 1; i < gerechnet.size(); ++i) {
        const QPointF von = testvideo::Scheibenmitte(geklickteBilder[i - 1], anzahl, video.groesse);
        const QPointF bis = testvideo::Scheibenmitte(geklickteBilder[i], anzahl, video.groesse);
        const double sekunden = (video.bildzeiten[size_t(geklickteBilder[i])] -
                                 video.bildzeiten[size_t(geklickteBilder[i - 1])]) /
                                1000.0;
        const double toleranz = 1.0 / sekunden + 1e-3;
        EXPECT_NEAR(gerechnet[i].vx, (bis.x() - von.x()) / sekunden, toleranz) << i;
        EXPECT_NEAR(gerechnet[i].vy, (von.y() - bis.y()) / sekunden, toleranz) << i;
    }
}

} // namespace
} // namespace kinovark::test
