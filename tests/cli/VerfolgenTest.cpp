/*
 * Follows a thrown disc with the verfolgen command and compares each output row with the formula
 * that drew the video. Two videos, one free and one with an obstacle, are made once for the suite
 * and shared by its tests through static members. A table of cases names the options, the exit
 * status and the frames that must get a row; the click falls on the disc in the first of these
 * frames. The second test passes wrong input and expects a message and no rows.
 */
#include "CliLauf.h"
#include "Verfolgungsszene.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace kinovark;
using namespace kinovark::testvideo;

namespace {

// Image y grows downwards, so the disc climbs from y = 200 to about 106 at n = 19. The top of the
// curve lies just beyond, near n = 20.2.
QPointF Wurf(double n) {
    return {40 + 6.1 * n, 200 - 9.3 * n + 0.23 * n * n};
}

// Zwei kurze Videos für alle Fälle: ein freier Wurf und derselbe mit Hindernis ab Bild 10.
class VerfolgenTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ordner_ = new QTemporaryDir;
        frei_ = SchreibeSzene({.bilder = 20, .bahn = Wurf}, ordner_->filePath("frei.mp4")).pfad;
        verdeckt_ =
            SchreibeSzene({.bilder = 20, .bahn = Wurf, .verdecktAb = 10, .verdecktBilder = 5},
                          ordner_->filePath("verdeckt.mp4"))
                .pfad;
    }
    // Deleting the folder object also removes the videos from disk, so this must wait until the
    // last test of the suite.
    static void TearDownTestSuite() { delete ordner_; }

    static inline QTemporaryDir* ordner_ = nullptr;
    static inline QString frei_, verdeckt_;
};

struct Fall {
    const char* name;
    bool verdeckt;
    QStringList optionen;
    int status;
    std::vector<int> bilder; // Nummern der Bilder, die eine Zeile bekommen
    // True if a line with the reason for stopping follows the rows.
    bool abbruch;
};

std::vector<int> Bilder(int von, int bis, int schritt = 1) {
    std::vector<int> nummern;
    for (int n = von; n <= bis; n += schritt) {
        nummern.push_back(n);
    }
    return nummern;
}

std::vector<int> Mit(std::vector<int> nummern, int dazu) {
    nummern.push_back(dazu);
    return nummern;
}

TEST_F(VerfolgenTest, ZeilenZeitenUndRueckgabewert) {
    const Fall faelle[] = {
        {"jedes Bild bis zum Ende", false, {}, 0, Bilder(0, 19), false},
        {"ab 200 ms bis 480 ms", false, {"--bis", "480"}, 0, Bilder(5, 12), false},
        // 800 ms ist das Ende des Videos: dort steht wie im Fenster das letzte Bild.
        {"Schritt 80 ms", false, {"--schritt", "80"}, 0, Mit(Bilder(0, 18, 2), 19), false},
        {"Hindernis", true, {}, 3, Bilder(0, 9), true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const int erstes = fall.bilder.front();
        // Geklickt wird auf ganze Pixel; verfolgt wird der angeklickte Punkt des Körpers.
        const QPointF klick(std::round(Wurf(erstes).x()), std::round(Wurf(erstes).y()));
        // Rounding the click shifts the followed point for the whole run. At frame 5 the disc is
        // at (70.5, 159.25) and the click at (71, 159), so (0.5, -0.25) is added to each expected
        // place.
        const QPointF versatz = klick - Wurf(erstes);
        const QStringList argumente{
            "verfolgen", fall.verdeckt ? verdeckt_ : frei_, "--start", QString::number(erstes * 40),
            "--x",       QString::number(klick.x()),        "--y",     QString::number(klick.y())};
        const Lauf lauf = Cli(argumente + fall.optionen);
        EXPECT_EQ(lauf.status, fall.status) << lauf.fehler.toStdString();
        QStringList zeilen = lauf.ausgabe.split('\n', Qt::SkipEmptyParts);
        if (fall.abbruch) {
            ASSERT_FALSE(zeilen.isEmpty());
            // The obstacle appears in frame 10, at 10 * 40 = 400 ms. Taking the line out leaves
            // only rows for the count below.
            EXPECT_TRUE(zeilen.takeLast().startsWith("Abbruch\tbei 400 ms: "));
        }
        ASSERT_EQ(size_t(zeilen.size()), fall.bilder.size()) << lauf.ausgabe.toStdString();
        // Fixes the output format as well: decimal points instead of commas, one decimal for the
        // coordinates and three for the last field.
        const QRegularExpression form(R"(^(\d+)\t(\d+\.\d)\t(\d+\.\d)\t([01]\.\d{3})$)");
        for (size_t i = 0; i < fall.bilder.size(); ++i) {
            const auto teile = form.match(zeilen[qsizetype(i)]);
            ASSERT_TRUE(teile.hasMatch()) << zeilen[qsizetype(i)].toStdString();
            const int n = fall.bilder[i];
            EXPECT_EQ(teile.captured(1).toInt(), n * 40);
            const QPointF soll = Wurf(n) + versatz;
            EXPECT_NEAR(teile.captured(2).toDouble(), soll.x(), 0.35);
            EXPECT_NEAR(teile.captured(3).toDouble(), soll.y(), 0.35);
            EXPECT_GE(teile.captured(4).toDouble(), 0.8);
        }
    }
}

TEST_F(VerfolgenTest, FalscheEingabenEndenMitMeldung) {
    // Each case spoils one thing in an otherwise valid call that clicks on the disc's start at
    // (40, 200).
    const struct {
        QStringList argumente;
        const char* meldung;
    } faelle[] = {
        {{"--start", "0", "--x", "40", "--y", "200", "--vorlage", "7"}, "Vorlagengröße"},
        {{"--start", "0", "--x", "40", "--y", "200", "--schwelle", "1,5"}, "Schwelle"},
        {{"--start", "0", "--x", "2", "--y", "200"}, "Bildrand"},
        {{"--start", "5000", "--x", "40", "--y", "200"}, "liegt nicht im Video"},
        {{"--start", "0", "--x", "40"}, "Aufruf"},
        {{"--start", "0", "--x", "vierzig", "--y", "200"}, "kein gültiger Gleitkommawert"},
    };
    for (const auto& fall : faelle) {
        const Lauf lauf = Cli(QStringList{"verfolgen", frei_} + fall.argumente);
        EXPECT_EQ(lauf.status, 1) << fall.meldung;
        EXPECT_TRUE(lauf.fehler.contains(QString::fromUtf8(fall.meldung)))
            << lauf.fehler.toStdString();
        EXPECT_TRUE(lauf.ausgabe.isEmpty());
    }
    // The loop above always passes an existing video, so the missing file needs a call of its own.
    const Lauf fehlt = Cli(
        {"verfolgen", ordner_->filePath("fehlt.mp4"), "--start", "0", "--x", "40", "--y", "200"});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_TRUE(fehlt.fehler.startsWith("Die ausgewählte Datei kann nicht wiedergegeben werden."));
}

} // namespace
