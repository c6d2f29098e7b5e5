#include "video/Bildspeicher.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/pixfmt.h>
}

using namespace kinovark;

namespace {

// Ein 64 x 16 großes Graubild (eine Ebene), jedes Byte mit dem Wert `wert`.
struct Graubild {
    explicit Graubild(uint8_t wert) : pixel(64 * 16, wert) {
        rahmen.Data[0] = pixel.data();
        rahmen.Linesize[0] = 64;
        rahmen.EncodedWidth = 64;
        rahmen.EncodedHeight = 16;
        rahmen.EncodedPixelFormat = AV_PIX_FMT_GRAY8;
    }
    std::vector<uint8_t> pixel;
    FFMS_Frame rahmen{};
};

bool UeberallGleich(const Rohbild& bild, uint8_t wert) {
    for (int i = 0; i < 64 * 16; ++i) {
        if (bild.ebenen[0][i] != wert) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(Bildspeicher, VerdraengtDasAmLaengstenNichtGebrauchte) {
    Bildspeicher speicher(3 * 64 * 16);
    for (int nummer = 0; nummer < 3; ++nummer) {
        speicher.Aufnehmen(nummer, Graubild(uint8_t(nummer)).rahmen);
    }
    ASSERT_NE(speicher.Finde(0), nullptr); // 0 ist jetzt zuletzt gebraucht, 1 am längsten nicht
    speicher.Aufnehmen(3, Graubild(3).rahmen);
    EXPECT_FALSE(speicher.Enthaelt(1));
    for (int nummer : {0, 2, 3}) {
        ASSERT_NE(speicher.Finde(nummer), nullptr);
        EXPECT_TRUE(UeberallGleich(*speicher.Finde(nummer), uint8_t(nummer)));
    }
}

// Ein reservierter Platz gehört dem Thread, der hineinkopiert: kein anderes Bild darf ihn
// bekommen, solange er nicht eingetragen ist, auch wenn das Budget voll ist.
TEST(Bildspeicher, ReservierterPlatzWirdNichtVergeben) {
    Bildspeicher speicher(3 * 64 * 16);
    speicher.Aufnehmen(0, Graubild(0).rahmen);
    const Bildspeicher::Platz platz = speicher.Reservieren(64 * 16);
    Rohbild kopie;
    kopie.Kopiere(Graubild(77).rahmen, platz.anfang);
    for (int nummer = 1; nummer < 6; ++nummer) {
        speicher.Aufnehmen(nummer, Graubild(uint8_t(nummer)).rahmen);
    }
    EXPECT_TRUE(UeberallGleich(kopie, 77));
    speicher.Eintragen(9, platz, kopie);
    ASSERT_NE(speicher.Finde(9), nullptr);
    EXPECT_TRUE(UeberallGleich(*speicher.Finde(9), 77));
    EXPECT_TRUE(UeberallGleich(*speicher.Finde(5), 5));

    // Ein zurückgegebener Platz ist wieder frei: das nächste Bild verdrängt dann keines.
    speicher.Zurueckgeben(speicher.Reservieren(64 * 16)); // verdrängt Bild 4
    speicher.Aufnehmen(10, Graubild(10).rahmen);
    for (int nummer : {5, 9, 10}) {
        EXPECT_TRUE(speicher.Enthaelt(nummer)) << nummer;
    }
}

// Der beim Start bereitgelegte Bereich wird mit Nullen beschrieben, während schon ein Video ihn
// nehmen kann. Sobald ein Bildspeicher ihn hat, darf dieser Thread nichts mehr hineinschreiben.
TEST(Bildspeicher, BereitgelegterBereichGehoertDemVideoGanz) {
    constexpr std::size_t Budget = 256u << 20; // groß genug, dass das Beschreiben noch läuft
    Bildspeicher::Vorbereiten(Budget);
    Bildspeicher speicher(Budget);
    std::vector<int> nummern;
    for (int nummer = 0; nummer < 200; ++nummer) {
        speicher.Aufnehmen(nummer, Graubild(uint8_t(nummer + 1)).rahmen);
        nummern.push_back(nummer);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (const int nummer : nummern) {
        const Rohbild* bild = speicher.Finde(nummer);
        ASSERT_NE(bild, nullptr);
        EXPECT_TRUE(UeberallGleich(*bild, uint8_t(nummer + 1))) << nummer;
    }
}
