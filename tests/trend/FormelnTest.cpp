/*
 * Draws trend formulas into an image and checks the pieces the drawing functions return: text,
 * position and font size. Gesetzt computes the expected positions from the same font metrics, so
 * the layout tests do not depend on fixed pixel widths. Bad input must raise an error before
 * anything is drawn. The last test compares whole pictures with stored ones, or rewrites those
 * when an environment variable is set.
 */
#include "trend/Formeln.h"
#include "common/Fehler.h"
#include "common/Schriftersatz.h"

#include <QDir>
#include <QFontMetrics>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Ein erwartetes Stück: Text, Größe in Punkt, Oberkante, Abstand davor und danach.
struct Stueck {
    QString text;
    int punkte = 25;
    int y = 4;
    int davor = 0;
    int danach = 0;
};

int Textbreite(const QString& text, int punkte) {
    QFont schrift(QStringLiteral("Segoe UI"));
    // Points are converted at 96 dpi, so 25 pt becomes 33 pixels and 20 pt becomes 27. Setting the
    // pixel size keeps the result independent of the screen's resolution.
    schrift.setPixelSize(static_cast<int>(std::lround(punkte * 96.0 / 72.0)));
    return QFontMetrics(schrift).horizontalAdvance(text);
}

// Die Positionen von Hand: von x = 5 gemessen, dann bei (W − Ende) div 2 begonnen.
std::vector<Formelstueck> Gesetzt(const std::vector<Stueck>& stuecke, int breite) {
    // A first pass only adds up widths and gaps, because the start of a centred line is known only
    // once its full length is. The initial 5 is part of that sum and moves the formula slightly to
    // the left.
    int ende = 5;
    for (const auto& s : stuecke) {
        ende += s.davor + Textbreite(s.text, s.punkte) + s.danach;
    }
    std::vector<Formelstueck> ergebnis;
    // Integer division cuts towards zero. With width 100 and an end at 341 the start is −120, so a
    // formula that is too wide begins outside the image.
    int x = (breite - ende) / 2;
    for (const auto& s : stuecke) {
        // The gap before a piece moves the piece itself, while the gap after it only moves what
        // follows.
        x += s.davor;
        ergebnis.push_back({s.text, x, s.y, s.punkte});
        x += Textbreite(s.text, s.punkte) + s.danach;
    }
    return ergebnis;
}

// Joins the texts only. Pixel gaps leave no trace here, which is why an expected string can read
// "0,00· x" although the drawing shows a space.
QString Text(const std::vector<Formelstueck>& stuecke) {
    QString text;
    for (const auto& s : stuecke) {
        text += s.text;
    }
    return text;
}

class Formeln : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the fonts are assigned before any text is
    // measured or drawn.
    static void SetUpTestSuite() { SchriftartenZuordnen(); }
    // GoogleTest builds a new fixture for each test, so no drawing carries over. Qt leaves the
    // pixels of such an image uninitialised; tests that look at pixels fill it first.
    QImage bild{768, 53, QImage::Format_ARGB32};
};

const QString Punkt = QString::fromUtf8("·");

TEST_F(Formeln, LinearMitGetipptemMUndVorzeichenVonB) {
    // The slope is shown as typed, while the intercept is formatted with two decimals and its sign
    // becomes the operator: "-2" turns into " - 2,00".
    const auto stuecke = FormelZeichnenLinear(bild, {"1,5", "-2"}, {1, 2});
    EXPECT_EQ(Text(stuecke), QString::fromUtf8("y = 1,5 · x - 2,00"));
    EXPECT_EQ(stuecke,
              Gesetzt({{"y", 20}, {QString::fromUtf8(" = 1,5 · "), 20}, {"x", 20}, {" - 2,00", 20}},
                      768));

    // The typed slope keeps even leading zeros and "-0". The sign of b is taken before rounding,
    // so −0.001 is shown as "- 0,00".
    const std::pair<QStringList, const char*> faelle[] = {
        {{"007", "123,456"}, "y = 007 · x + 123,46"}, // b mit höchstens fünf gültigen Stellen
        {{"1", "-0,001"}, "y = 1 · x - 0,00"},
        {{"-0", "0"}, "y = -0 · x + 0,00"}};
    for (const auto& [felder, text] : faelle) {
        EXPECT_EQ(Text(FormelZeichnenLinear(bild, felder, {1, 2})), QString::fromUtf8(text));
    }
}

TEST_F(Formeln, QuadratischMitLueckenNachDenZahlen) {
    const auto stuecke = FormelZeichnenQuadratisch(bild, {"0", "-1", "0"}, {1, 2});
    EXPECT_EQ(Text(stuecke), QString::fromUtf8("y = 0,00· x² - 1,00· x + 0,00"));
    // Entries with only a text use the defaults: 25 pt, top edge 4, no gaps. Each formatted number
    // is followed by a gap of 4 pixels.
    EXPECT_EQ(stuecke, Gesetzt({{"y"},
                                {" = "},
                                {"0,00", 25, 4, 0, 4},
                                {Punkt + " "},
                                {"x"},
                                {QString::fromUtf8("²")},
                                {" - 1,00", 25, 4, 0, 4},
                                {Punkt + " "},
                                {"x"},
                                {" + 0,00", 25, 4, 0, 4}},
                               768));
}

TEST_F(Formeln, KomponentenMitTiefemIndex) {
    // Abszisse vx: "v" in 25 pt, darunter "x" in 15 pt, 16 Bildpunkte tiefer.
    const auto stuecke = FormelZeichnenSinus(bild, {"1,5", "2", "-0,5", "0"}, {4, 2});
    EXPECT_EQ(stuecke, Gesetzt({{"y"},
                                {" = "},
                                {"1,50", 25, 4, 0, 4},
                                {" " + Punkt + " sin("},
                                {"2,00", 25, 4, 0, 4},
                                {Punkt + " "},
                                {"v"},
                                {"x", 15, 20},
                                {" - 0,50", 25, 4, 0, 4},
                                {")"},
                                {" + 0,00", 25, 4, 0, 4}},
                               768));
}

TEST_F(Formeln, GedaempfterSinusMitExponent) {
    // k wie getippt im Exponenten, dahinter die Abszisse vx in 15 pt mit Index in 10 pt.
    const auto stuecke = FormelZeichnenSinusGedaempft(bild, {"2", "3", "0", "0", "0,5"}, {4, 8});
    // The value 4 + 6 is the usual gap after a number plus 6 more before the dot. The minus in
    // "-0,5" comes from the formula, since k was typed as 0,5. The raised abscissa is again split
    // in two, with its index 12 pixels below the letter.
    EXPECT_EQ(stuecke, Gesetzt({{"a"},
                                {"y", 15, 20},
                                {" = "},
                                {"2,00", 25, 4, 0, 4 + 6},
                                {Punkt + " e"},
                                {"-0,5", 15, 5, 1},
                                {"v", 15, 1, 2},
                                {"x", 10, 13},
                                {" sin("},
                                {"3,00", 25, 4, 0, 4},
                                {Punkt + " "},
                                {"v"},
                                {"x", 15, 20},
                                {" + 0,00", 25, 4, 0, 4},
                                {")"},
                                {" + 0,00", 25, 4, 0, 4}},
                               768));
}

TEST_F(Formeln, OhneAchsenwahlKeinZeichenUndZuBreitLinksAbgeschnitten) {
    // With no axes chosen, both symbols are empty, and only the spaces around them remain.
    EXPECT_EQ(Text(FormelZeichnenLinear(bild, {"1", "0"}, {})), " = 1 " + Punkt + "  + 0,00");
    QImage schmal(100, 53, QImage::Format_ARGB32);
    const auto stuecke = FormelZeichnenSinus(schmal, {"1", "1", "1", "1"}, {0, 2});
    // Shows that the line is still centred and not pushed to the left edge, so its beginning is
    // what gets lost.
    EXPECT_LT(stuecke.front().x, 0);
    EXPECT_EQ(stuecke, Gesetzt({{"y"},
                                {" = "},
                                {"1,00", 25, 4, 0, 4},
                                {" " + Punkt + " sin("},
                                {"1,00", 25, 4, 0, 4},
                                {Punkt + " "},
                                {"t"},
                                {" + 1,00", 25, 4, 0, 4},
                                {")"},
                                {" + 1,00", 25, 4, 0, 4}},
                               100));
}

TEST_F(Formeln, KeineZahlLaesstDasBildWieEsWar) {
    bild.fill(Qt::gray);
    // Qt images share their data until one is written to, so drawing into `bild` cannot change
    // this copy.
    const QImage vorher = bild;
    // The first field is valid on purpose: if numbers were drawn as they are read, part of the
    // formula would already be in the image when the second one fails.
    EXPECT_THROW(FormelZeichnenQuadratisch(bild, {"1", "-", "0"}, {1, 2}), Fehler);
    EXPECT_THROW(FormelZeichnenLinear(bild, {"", "0"}, {1, 2}), Fehler);
    EXPECT_EQ(bild, vorher);
}

// Anzahl der Bildpunkte, die in einem Kanal um mehr als `toleranz` abweichen.
int Abweichungen(const QImage& a, const QImage& b, int toleranz) {
    int anzahl = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            // A pixel counts once, however many channels differ. Alpha is not compared.
            if (std::abs(p.red() - q.red()) > toleranz ||
                std::abs(p.green() - q.green()) > toleranz ||
                std::abs(p.blue() - q.blue()) > toleranz) {
                ++anzahl;
            }
        }
    }
    return anzahl;
}

struct Vorlage {
    const char* datei;
    Trendmodell modell;
    QStringList felder;
    Formelachsen achsen;
    QColor ecke;
};

TEST_F(Formeln, BilderGleichenDenVorlagen) {
    const Vorlage vorlagen[] = {
        {"linear.png", Trendmodell::Linear, {"1,5", "-2"}, {0, 2}, Formelgruen},
        {"quadratisch.png", Trendmodell::Quadratisch, {"-4,905", "3,4", "0"}, {0, 2}, Qt::white},
        {"sinus.png", Trendmodell::Sinus, {"1,5", "6,28", "-0,5", "0,2"}, {0, 4}, Qt::white},
        {"sinus-gedaempft.png",
         Trendmodell::SinusGedaempft,
         {"2", "3,14", "0", "0,5", "0,3"},
         {4, 8},
         Qt::white}};
    const bool neuSchreiben = std::getenv("KINOVARK_FORMELBILDER_SCHREIBEN") != nullptr;
    for (const auto& vorlage : vorlagen) {
        // Black appears in no expected corner or background, so a spot left undrawn is noticed.
        bild.fill(Qt::black);
        FormelZeichnen(bild, vorlage.modell, vorlage.felder, vorlage.achsen);
        // Nur die Ecken behalten den Hintergrund des Modells, die Fläche ist weiß.
        EXPECT_EQ(bild.pixelColor(0, 0), vorlage.ecke) << vorlage.datei;
        EXPECT_EQ(bild.pixelColor(767, 52), vorlage.ecke) << vorlage.datei;
        EXPECT_EQ(bild.pixelColor(2, 26), QColor(Qt::white)) << vorlage.datei;
        const QString pfad = QDir(KINOVARK_FORMELBILDER).filePath(vorlage.datei);
        // In this mode the picture becomes the new reference, and comparing it with itself would
        // prove nothing.
        if (neuSchreiben) {
            ASSERT_TRUE(bild.convertToFormat(QImage::Format_RGB32).save(pfad));
            continue;
        }
        const QImage erwartet(pfad);
        // A file that cannot be loaded gives an empty image of size 0 by 0, so it fails here,
        // before pixels are read.
        ASSERT_EQ(erwartet.size(), bild.size()) << vorlage.datei;
        // Up to 203 of the 40704 pixels may differ by more than 40 levels, which leaves room for
        // small differences in text smoothing.
        EXPECT_LE(Abweichungen(bild, erwartet.convertToFormat(QImage::Format_ARGB32), 40),
                  bild.width() * bild.height() / 200)
            << vorlage.datei;
    }
}

} // namespace
