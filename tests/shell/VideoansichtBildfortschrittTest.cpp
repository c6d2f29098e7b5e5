// Bild für Bild messen mit echten Klicks: mit einer Schrittweite von einem Bild (über "1 Bild"
// oder getippt), einem halben Bild, zwei Bildern und 0,04 s liegt jeder Klick auf dem Bild, das
// das Video zeigen soll, und jeder Punkt trägt die Zeit dieses Bildes. Welches Bild zu sehen
// ist, liest der Test aus der Nummer, die in jedes Bild des Testvideos gezeichnet ist.
#include "VideoansichtFixture.h"

#include "model/Zeitlupe.h"

#include <QToolButton>
#include <cmath>

namespace kinovark::test {
namespace {

using testvideo::Art;

constexpr int kKlicks = 20;
constexpr const char* kEinBild = "1 Bild";

struct Fall {
    Art art;
    double aufnahmerate; // 0: ohne Zeitlupe
    const char* schritt; // getippt, oder kEinBild für die Schaltfläche
};

class VideoansichtBildfortschritt : public VideoansichtTest {
protected:
    void SchrittweiteWaehlen(const char* schritt) {
        if (QString::fromUtf8(schritt) == QLatin1String(kEinBild)) {
            QTest::mouseClick(&Im<QToolButton>("ButtonEinBild"), Qt::LeftButton);
            return;
        }
        QTest::mouseClick(&Schrittfeld(), Qt::LeftButton);
        Schrittfeld().selectAll();
        QTest::keyClicks(&Schrittfeld(), QString::fromUtf8(schritt));
    }

    void ZeitlupeSetzen(double rate) {
        const Zeitachse alt = fenster->Video().Zeiten();
        const double faktor = fenster->Video().Bildrate() / rate;
        fenster->Steuerung().ZeitlupeSetzen(Zeitlupe{rate, faktor}, alt, alt.MitFaktor(faktor));
    }
};

// Die Zeit von Bild n in ganzen ms, mit Zeitlupe gestreckt.
int32_t Bildzeit(const testvideo::Testvideo& video, int n, long double faktor) {
    return int32_t(std::nearbyint(video.genaueBildzeiten[size_t(n)] * faktor));
}

// Die Bilder, auf die die Klicks fallen sollen: bei einem Schritt kürzer als ein Bild jedes
// Bild, sonst das letzte Bild bis k × Schrittweite.
std::vector<int> ErwarteteBilder(const testvideo::Testvideo& video, long double faktor,
                                 int32_t schritt) {
    std::vector<int> bilder;
    const long double bilddauer = (video.genaueBildzeiten[1] - video.genaueBildzeiten[0]) * faktor;
    for (int k = 0; k < kKlicks; ++k) {
        int bild = k;
        if (schritt >= bilddauer) {
            bild = 0;
            while (Bildzeit(video, bild + 1, faktor) <= k * schritt)
                ++bild;
        }
        bilder.push_back(bild);
    }
    return bilder;
}

TEST_F(VideoansichtBildfortschritt, ZwanzigKlicksLiegenAufDenErwartetenBildern) {
    const Fall faelle[] = {
        {Art::Mpeg1Mpg, 0, kEinBild},     {Art::Bildrate30, 0, kEinBild},
        {Art::Bildrate30, 0, "0,0333"},   {Art::Bildrate30, 0, "0,0167"},
        {Art::Bildrate30, 0, "0,0667"},   {Art::Bildrate30, 0, "0,04"},
        {Art::Ntsc, 0, kEinBild},         {Art::H264Mov60, 0, kEinBild},
        {Art::H264Mov60, 0, "0,0333"},    {Art::Bildrate30, 240, kEinBild},
        {Art::Bildrate30, 240, "0,0042"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(testvideo::Name(fall.art)) + " bei " +
                     std::to_string(fall.aufnahmerate) + ", Schritt " + fall.schritt);
        fenster->Steuerung().Zuruecksetzen();
        const testvideo::Testvideo& video = VideoOeffnen(fall.art);
        const int anzahl = int(video.bildzeiten.size());
        long double faktor = 1;
        if (fall.aufnahmerate > 0) {
            ZeitlupeSetzen(fall.aufnahmerate);
            faktor = Zeitlupenfaktor(fenster->Projekt());
        }
        SchrittweiteWaehlen(fall.schritt);
        const std::vector<int> erwartet =
            ErwarteteBilder(video, faktor, Einstellungen().Schrittweite);
        for (int k = 0; k < kKlicks; ++k) {
            const int bild = erwartet[size_t(k)];
            ASSERT_TRUE(Warte([&] { return testvideo::LiesBildnummer(Bild().Bild()) == bild; }))
                << "Klick " << k << ": zu sehen ist Bild "
                << testvideo::LiesBildnummer(Bild().Bild()) << " statt " << bild;
            Klick(testvideo::Scheibenmitte(bild, anzahl, video.groesse).toPoint());
        }
        const auto& punkte = Punkte();
        ASSERT_EQ(punkte.size(), size_t(kKlicks));
        for (int k = 0; k < kKlicks; ++k)
            EXPECT_EQ(punkte[size_t(k)].t, Bildzeit(video, erwartet[size_t(k)], faktor)) << k;
    }
}

// "1 Bild" schreibt eine Bilddauer ins Feld, so wie man sie tippen würde.
TEST_F(VideoansichtBildfortschritt, EinBildZeigtDieBilddauer) {
    EXPECT_FALSE(Im<QToolButton>("ButtonEinBild").isEnabled()) << "ohne Video gibt es kein Bild";
    VideoOeffnen(Art::Bildrate30);
    EXPECT_TRUE(Im<QToolButton>("ButtonEinBild").isEnabled());
    QTest::mouseClick(&Im<QToolButton>("ButtonEinBild"), Qt::LeftButton);
    EXPECT_EQ(Schrittfeld().text(), QStringLiteral("0,0333"));
    EXPECT_EQ(Einstellungen().Schrittweite, 33);
}

} // namespace
} // namespace kinovark::test
