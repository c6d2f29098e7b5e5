#include "capture/Verfolgung.h"
#include "video/Videoquelle.h"

#include "Verfolgungsszene.h"

#include <QLineF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace kinovark;
using namespace kinovark::testvideo;

namespace {

// Wie ein Lauf enden soll: am Ende des Videos, oder mit einem Abbruch genau bei einem Bild
// (verdeckt) bzw. irgendwo, solange der Körper noch nicht ganz aus dem Bild ist (Rand).
enum class Ende { AmEnde, AbbruchBeiBild, AbbruchAmRand };

struct Fall {
    const char* name;
    Verfolgungsszene szene;
    double toleranz; // größte Abweichung eines gefundenen Punktes von der Bahn, in Pixeln
    Ende ende;
    int abbruchbild = -1;
    bool vorherGeklickt = false; // Bild 0 ist von Hand angeklickt, verfolgt wird ab Bild 1
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// Ein Wurf: Parabel mit ganzzahligem Startpunkt, denn dort klickt der Benutzer.
QPointF Wurf(double n) {
    return {40 + 6.1 * n, 200 - 9.3 * n + 0.23 * n * n};
}

// Ein schneller Wurf bei 30 Bildern je Sekunde: gut 60 Pixel von Bild zu Bild, zuerst schräg
// nach oben, wie ein Ball, den man von links unten wirft.
QPointF SchnellerWurf(double n) {
    return {40 + 57 * n, 420 - 21 * n + 1.1 * n * n};
}
const Verfolgungsszene kSchnellerWurf{
    .groesse = {640, 480}, .bilder = 11, .bilderProSekunde = 30, .bahn = SchnellerWurf};

std::vector<Fall> Faelle() {
    std::vector<Fall> faelle;
    faelle.push_back({"Wurf", {.bahn = Wurf}, 0.3, Ende::AmEnde});
    faelle.push_back({"WurfVerwischtVerrauscht",
                      {.bahn = Wurf, .bewegungsunschaerfe = true, .rauschen = 6},
                      1.0,
                      Ende::AmEnde});
    faelle.push_back({"DrehtSichUndSchrumpft",
                      {.bahn = [](double n) { return QPointF(60 + 4.3 * n, 120 + 1.7 * n); },
                       .radius = [](double n) { return 12.0 - 6.0 * n / 39.0; },
                       .drehung = [](double n) { return 45.0 * n / 39.0; }},
                      1.0,
                      Ende::AmEnde});
    faelle.push_back({"Verdeckt",
                      {.bahn = Wurf, .verdecktAb = 20, .verdecktBilder = 5},
                      0.3,
                      Ende::AbbruchBeiBild,
                      20});
    faelle.push_back({"VerlaesstDasBild",
                      {.bahn = [](double n) { return QPointF(200 + 5.2 * n, 120 + 0.3 * n); }},
                      1.0,
                      Ende::AbbruchAmRand});
    faelle.push_back({"SchnellerWurfAusEinemKlick", kSchnellerWurf, 0.5, Ende::AmEnde});
    // Das große erste Suchfenster darf nichts im Hintergrund für den Körper halten.
    Verfolgungsszene verdeckt = kSchnellerWurf;
    verdeckt.verdecktAb = 1, verdeckt.verdecktBilder = 1;
    faelle.push_back({"SchnellerWurfGleichVerdeckt", verdeckt, 0.5, Ende::AbbruchBeiBild, 1});
    // 75 Pixel je Bild sind mehr als ein Viertel der Bildhöhe; das angeklickte Bild davor sagt,
    // wohin es geht.
    faelle.push_back({"ZuSchnellFuerEinenKlickAberVorherGeklickt",
                      {.groesse = {640, 240},
                       .bilder = 8,
                       .bahn = [](double n) { return QPointF(30 + 75 * n, 120 + 3 * n); }},
                      0.5,
                      Ende::AmEnde,
                      -1,
                      true});
    return faelle;
}

class VerfolgungTest : public testing::TestWithParam<Fall> {};

TEST_P(VerfolgungTest, FolgtDerGezeichnetenBahn) {
    const Fall& fall = GetParam();
    QTemporaryDir ordner;
    const Testvideo video = SchreibeSzene(fall.szene, ordner.filePath("szene.mp4"));
    Videoquelle quelle;
    quelle.VideoOeffnen(video.pfad);
    const int start = fall.vorherGeklickt ? 1 : 0;
    Verfolgungsauftrag auftrag;
    auftrag.Start = video.bildzeiten[size_t(start)];
    auftrag.Punkt = fall.szene.bahn(start);
    if (fall.vorherGeklickt) {
        const QPointF klick = fall.szene.bahn(0);
        auftrag.Vorher = Bahnpunkt{0, QPointF(std::round(klick.x()), std::round(klick.y()))};
    }
    Verfolgung lauf(quelle, auftrag);

    std::vector<Verfolgungsschritt> gefunden{lauf.Anfang()};
    std::optional<Verfolgungsschritt> abbruch;
    while (auto schritt = lauf.Weiter()) {
        if (schritt->treffer.befund != Befund::Gefunden) {
            abbruch = schritt;
            break;
        }
        gefunden.push_back(*schritt);
    }

    const QRectF bildflaeche(QPointF(0, 0), QSizeF(video.groesse));
    for (size_t i = 0; i < gefunden.size(); ++i) {
        const size_t bild = size_t(start) + i;
        SCOPED_TRACE(testing::Message() << "Bild " << bild);
        ASSERT_EQ(gefunden[i].Bildzeit, video.bildzeiten[bild]);
        const QPointF ort = gefunden[i].treffer.Ort;
        EXPECT_LE(QLineF(ort, fall.szene.bahn(double(bild))).length(), fall.toleranz);
        EXPECT_TRUE(bildflaeche.contains(ort));
        // Zehntel, nicht mehr: so landen sie im Projekt.
        EXPECT_DOUBLE_EQ(ort.x() * 10, std::round(ort.x() * 10));
    }
    switch (fall.ende) {
    case Ende::AmEnde:
        EXPECT_FALSE(abbruch.has_value());
        EXPECT_EQ(gefunden.size(), size_t(fall.szene.bilder - start));
        break;
    case Ende::AbbruchBeiBild:
        ASSERT_TRUE(abbruch.has_value());
        EXPECT_EQ(abbruch->Bildzeit, video.bildzeiten[size_t(fall.abbruchbild)]);
        EXPECT_EQ(abbruch->treffer.befund, Befund::Unsicher);
        EXPECT_LT(abbruch->treffer.Sicherheit, 0.8);
        EXPECT_EQ(gefunden.size(), size_t(fall.abbruchbild - start));
        break;
    case Ende::AbbruchAmRand: {
        ASSERT_TRUE(abbruch.has_value());
        // Aufgehört wird, bevor die Mitte des Körpers das Bild verlässt.
        const double mitteDraussen = (video.groesse.width() - 200) / 5.2;
        EXPECT_LE(double(gefunden.size()), mitteDraussen);
        EXPECT_GE(double(gefunden.size()), mitteDraussen - 4);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Szenen, VerfolgungTest, testing::ValuesIn(Faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
