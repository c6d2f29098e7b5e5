#include "diagrams/Diagrammansicht.h"

#include <QColor>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Drei Punkte mit t und x, und eine gespeicherte waagerechte Gerade weit über den Daten: ihre
// Kurve läuft auf der obersten Bildzeile, die sonst weiß bleibt.
Projektdaten MitGespeicherterGerade() {
    Projektdaten projekt;
    projekt.Einstellungen.UrsprungX = 0;
    projekt.Einstellungen.UrsprungY = 0;
    projekt.Einstellungen.Skalierung = 0.1f;
    for (int i = 0; i < 3; ++i)
        MesspunktSetzen(projekt, 10 * i, 0, 40 * i);
    projekt.Diagramm.Trendkurve = 1;
    projekt.Diagramm.LinearM = 0.0f;
    projekt.Diagramm.LinearB = 1000.0f;
    return projekt;
}

int FarbigeInZeileNull(const QImage& bild) {
    int farbig = 0;
    for (int x = 0; x < bild.width(); ++x)
        if (QColor(bild.pixel(x, 0)) != QColor(Qt::white))
            ++farbig;
    return farbig;
}

// Gezeichnet wird die Kurve des Modells, das die Trendkurvenwahl zeigt, nicht die gespeicherte:
// beim ersten Zeigen steht die Wahl auf "Keine", auch wenn das Projekt eine Kurve kennt.
TEST(Ansichtsdiagramm, ZeichnetDieKurveDerTrendkurvenwahl) {
    const Projektdaten projekt = MitGespeicherterGerade();
    struct Fall {
        Trendmodell modell;
        bool kurve;
    };
    for (const Fall fall : {Fall{Trendmodell::Keine, false}, Fall{Trendmodell::Linear, true}}) {
        QImage bild;
        DiagrammSkalierung skalierung{};
        ZeichneAnsichtsdiagramm(bild, QSize(300, 200), skalierung, projekt, Achsen{0, 1},
                                fall.modell, TMesspunktauswahl{});
        EXPECT_EQ(FarbigeInZeileNull(bild) > 100, fall.kurve) << int(fall.modell);
    }
}

} // namespace
