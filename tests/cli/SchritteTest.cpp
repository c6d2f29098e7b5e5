// kinovark-cli schritte: die Bilder, auf die Klicks mit automatischem Fortschritt fallen, und
// ihre genauen Zeiten, gemessen an dem, was ffprobe über dieselben Videos sagt.
#include "CliLauf.h"
#include "FfmpegReferenz.h"
#include "video/Testvideos.h"

#include <gtest/gtest.h>

using namespace kinovark;
using testvideo::Art;

namespace {

// One output row: frame number, time in whole milliseconds and the exact time, also in
// milliseconds.
struct Zeile {
    int bild;
    int32_t ms;
    double genau;
};

std::vector<Zeile> Zeilen(const QString& ausgabe) {
    std::vector<Zeile> zeilen;
    for (const QString& zeile : ausgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList felder = zeile.split(QLatin1Char('\t'));
        EXPECT_EQ(felder.size(), 3) << zeile.toStdString();
        // A malformed row is reported above and then left out, so the field accesses stay in range
        // and the row count checked by the callers no longer fits.
        if (felder.size() == 3)
            zeilen.push_back({felder[0].toInt(), felder[1].toInt(), felder[2].toDouble()});
    }
    return zeilen;
}

// Ein Bild je Klick, auch bei 30000/1001 Bildern je Sekunde und in der Zeitlupe; die genaue Zeit
// ist die, die ffprobe angibt (auf µs), mit dem Zeitlupenfaktor gestreckt.
TEST(KinovarkCliSchritte, EinBildJeKlickMitDenZeitenVonFfprobe) {
    struct Fall {
        Art art;
        QStringList optionen;
        // Factor from video time to real time. Filmed at 240 and played at 30 frames per second it
        // is 0.125, so frame 8 at 266.667 ms counts as 33.333 ms.
        double faktor;
    };
    for (const Fall& fall :
         {Fall{Art::Ntsc, {}, 1.0}, Fall{Art::Bildrate30, {"--schritt", "bild"}, 1.0},
          Fall{Art::Bildrate30, {"--aufnahmerate", "240"}, 30.0 / 240}}) {
        const testvideo::Testvideo& video = Testvideos::Hole(fall.art);
        SCOPED_TRACE(testvideo::Name(fall.art) + fall.optionen.join(' ').toStdString());
        const Lauf lauf = Cli(QStringList{"schritte", video.pfad} + fall.optionen);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        const std::vector<double> ffprobe = ffmpegreferenz::GenaueBildzeiten(video.pfad);
        const std::vector<Zeile> zeilen = Zeilen(lauf.ausgabe);
        // Without --anzahl the command has to print 20 rows; the loop relies on that number.
        ASSERT_EQ(zeilen.size(), 20u);
        for (int k = 0; k < 20; ++k) {
            const Zeile& z = zeilen[size_t(k)];
            EXPECT_EQ(z.bild, k);
            EXPECT_NEAR(z.genau, ffprobe[size_t(k)] * fall.faktor, 1e-3) << k;
            // The whole milliseconds must be the rounded exact time, not the truncated one: 66.667
            // becomes 67.
            EXPECT_EQ(z.ms, int32_t(std::nearbyint(z.genau))) << k;
        }
    }
}

// 0,04 s bei 30 Bildern je Sekunde: von der Videozeit aus weiter, also 0, 33, 67, 100, 133, 200.
TEST(KinovarkCliSchritte, VierzigMillisekundenBeiDreissigBildern) {
    const Lauf lauf = Cli(
        {"schritte", Testvideos::Hole(Art::Bildrate30).pfad, "--schritt", "0,04", "--anzahl", "7"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    std::vector<int32_t> ms;
    for (const Zeile& z : Zeilen(lauf.ausgabe))
        ms.push_back(z.ms);
    // The clock runs on in steps of 40 ms and each time takes the frame showing then. 160 ms still
    // falls into frame 4 at 133, while 200 ms is already the start of frame 6, so frame 5 at 167
    // is skipped. Counting on from the frame's own time would give 133 + 40 = 173 and hit frame 5
    // instead.
    EXPECT_EQ(ms, (std::vector<int32_t>{0, 33, 67, 100, 133, 200, 233}));
}

TEST(KinovarkCliSchritte, FalscheAngabenGebenDeutscheMeldung) {
    const QString video = Testvideos::Hole(Art::Bildrate30).pfad;
    struct Fall {
        QStringList argumente;
        const char* meldung;
    };
    // The cases cover a number out of range, text that is no number, a missing file and a missing
    // argument. Each must end with status 1.
    for (const Fall& fall :
         {Fall{{video, "--schritt", "0"}, "Die Schrittweite muss größer als 0 s sein."},
          Fall{{video, "--schritt", ","}, "',' ist kein gültiger Gleitkommawert"},
          Fall{{video, "--anzahl", "0"}, "Die Anzahl muss mindestens 1 sein."},
          Fall{{"/gibt/es/nicht.mp4"}, "Die ausgewählte Datei kann nicht wiedergegeben werden."},
          Fall{{}, "Aufruf: kinovark-cli schritte VIDEO"}}) {
        const Lauf lauf = Cli(QStringList{"schritte"} + fall.argumente);
        EXPECT_EQ(lauf.status, 1) << fall.meldung;
        // Only the start is compared, so the message may go on, for instance with further usage
        // text.
        EXPECT_TRUE(lauf.fehler.startsWith(QString::fromUtf8(fall.meldung)))
            << lauf.fehler.toStdString();
        // After an error nothing may stand on the normal output, or a script would take it for
        // rows.
        EXPECT_TRUE(lauf.ausgabe.isEmpty());
    }
}

} // namespace
