#include "Diagrammbild.h"

#include "diagrams/Hervorhebung.h"
#include "diagrams/Rasterung.h"
#include "common/Schriftersatz.h"

#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Orange (255, 100, 0) mit Deckkraft a über einer Farbe gemischt, von Hand.
QColor Orange(int a, QColor unter = kWeiss) {
    const auto kanal = [a](int oben, int unten) { return (oben * a + unten * (255 - a)) / 255; };
    return QColor(kanal(255, unter.red()), kanal(100, unter.green()), kanal(0, unter.blue()));
}

// Roter Ring mit den Halbachsen 8 und 7, darüber acht Ringe (7 + i, 6 + i) mit Deckkraft
// 255 - 25 i; der erste liegt auf dem roten. Die Mitte bleibt frei.
TEST(ZeichneHervorhebung, RingeUmDenPunkt) {
    QImage bild = NeuesDiagrammbild(QSize(120, 100));
    ZeichneHervorhebung(bild, {}, -1, QPoint(50, 40));
    EXPECT_TRUE(PixelIst(bild, 50 + 8, 40, Orange(230, kRot)));
    EXPECT_TRUE(PixelIst(bild, 50 - 8, 40, Orange(230, kRot)));
    EXPECT_TRUE(PixelIst(bild, 50, 40 - 7, Orange(230, kRot)));
    EXPECT_TRUE(PixelIst(bild, 50, 40 + 7, Orange(230, kRot)));
    for (int i = 2; i <= 8; ++i) {
        EXPECT_TRUE(PixelIst(bild, 50 + 7 + i, 40, Orange(255 - 25 * i))) << i;
        EXPECT_TRUE(PixelIst(bild, 50, 40 - 6 - i, Orange(255 - 25 * i))) << i;
    }
    EXPECT_TRUE(PixelIst(bild, 50, 40, kWeiss));
    EXPECT_TRUE(PixelIst(bild, 50 + 16, 40, kWeiss));
    EXPECT_TRUE(PixelIst(bild, 50, 40 + 20, kWeiss)); // ohne Kommentar kein Schild
}

struct Schild {
    int links = -1, rechts = -1; // Spalten des Rahmens in der Zeile cy + 24
};

Schild SchildRahmen(const QImage& bild, int zeile) {
    Schild schild;
    for (int x = 0; x < bild.width(); ++x) {
        if (PixelIst(bild, x, zeile, QColor(64, 63, 80, 255), 0)) {
            schild.links = schild.links < 0 ? x : schild.links;
            schild.rechts = x;
        }
    }
    return schild;
}

// Das Kommentarschild liegt mittig unter dem Punkt, 13 Pixel tiefer; Rahmen und Fläche stehen
// samt Deckkraft im Bild (die Fläche also mit 230), die Breite folgt dem Text.
TEST(ZeichneHervorhebung, KommentarschildFolgtDemText) {
    SchriftartenZuordnen();
    std::vector<TMesspunkt> punkte(2);
    punkte[0].Kommentar = QStringLiteral("A");
    punkte[1].Kommentar = QStringLiteral("Höchster Punkt der Bahn");
    const int cx = 150, cy = 30;
    std::vector<Schild> schilder;
    for (int32_t i : {0, 1}) {
        QImage bild = NeuesDiagrammbild(QSize(300, 100));
        ZeichneHervorhebung(bild, punkte, i, QPoint(cx, cy));
        const Schild schild = SchildRahmen(bild, cy + 24);
        ASSERT_GE(schild.links, 0);
        // Rahmen von cx - h - 6 bis cx + h + 5: symmetrisch um die Mitte.
        EXPECT_EQ(schild.links + schild.rechts, 2 * cx - 1);
        EXPECT_TRUE(PixelIst(bild, schild.links, cy + 13, QColor(64, 63, 80, 255), 0));
        EXPECT_TRUE(PixelIst(bild, schild.rechts, cy + 34, QColor(64, 63, 80, 255), 0));
        EXPECT_TRUE(PixelIst(bild, schild.links, cy + 35, kWeiss, 0));
        // Fläche unverändert geschrieben, nicht gemischt.
        EXPECT_TRUE(PixelIst(bild, schild.links + 2, cy + 20, QColor(159, 108, 74, 230), 1));
        // Schatten rechts neben dem Rahmen: Schwarz mit Deckkraft 160 über Weiß.
        EXPECT_TRUE(PixelIst(bild, schild.rechts + 1, cy + 20, QColor(95, 95, 95), 1));
        // Weißer Text auf der Fläche.
        int weiss = 0;
        for (int x = schild.links + 1; x < schild.rechts; ++x) {
            for (int y = cy + 14; y < cy + 34; ++y) {
                weiss += bild.pixelColor(x, y).lightness() > 240 ? 1 : 0;
            }
        }
        EXPECT_GT(weiss, 5);
        schilder.push_back(schild);
    }
    EXPECT_GT(schilder[1].rechts - schilder[1].links, 4 * (schilder[0].rechts - schilder[0].links));
}

// Am Bildrand wird abgeschnitten, nicht übermalt; eine Auswahl außerhalb der Liste zeigt nur
// die Ringe.
TEST(ZeichneHervorhebung, AmRandUndOhneGueltigeAuswahl) {
    std::vector<TMesspunkt> punkte(1);
    punkte[0].Kommentar = QStringLiteral("Rand");
    for (const QPoint lage : {QPoint(0, 0), QPoint(99, 79), QPoint(-5000, 20000)}) {
        QImage bild = NeuesDiagrammbild(QSize(100, 80));
        ZeichneHervorhebung(bild, punkte, 0, lage);
        EXPECT_EQ(bild.size(), QSize(100, 80));
    }
    QImage ohne = NeuesDiagrammbild(QSize(100, 80));
    QImage ausserhalb = ohne;
    ZeichneHervorhebung(ohne, punkte, -1, QPoint(50, 20));
    ZeichneHervorhebung(ausserhalb, punkte, 1, QPoint(50, 20));
    EXPECT_EQ(ohne, ausserhalb);
    EXPECT_TRUE(PixelIst(ohne, 50, 20 + 24, kWeiss));
}

} // namespace
