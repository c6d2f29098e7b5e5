/*
 * Writes named payloads into a list of blocks, reads them back and checks the byte layout.
 * ZusatzSchreiben splits a payload into pieces of 240 bytes, and ZusatzLesen joins them again or
 * returns nullopt when the set is incomplete or contradictory. Blocks filled with one constant
 * byte stand for foreign data that must keep its place.
 */
#include "model/Zusatzbloecke.h"

#include "model/Projektdatei.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Since 7 is odd, the pattern repeats only after 256 bytes, so pieces 240 bytes apart differ and
// swapped blocks would show.
QByteArray Muster(qsizetype laenge) {
    QByteArray daten(laenge, Qt::Uninitialized);
    for (qsizetype i = 0; i < laenge; ++i) {
        daten[i] = char(i * 7 + 3);
    }
    return daten;
}

TZusatzblock Fremd(uint8_t fuellung) {
    TZusatzblock block;
    block.fill(fuellung);
    return block;
}

TEST(Zusatzbloecke, NutzdatenJederLaengeKommenZurueckUndFremdeBloeckeBleiben) {
    for (qsizetype laenge : {0, 1, 240, 241, 480, 1000}) {
        SCOPED_TRACE(laenge);
        std::vector<TZusatzblock> bloecke{Fremd(0xAA), Fremd(0x55)};
        ZusatzSchreiben(bloecke, "KVTEST", Muster(laenge));
        ZusatzSchreiben(bloecke, "KVTEST", Muster(laenge)); // ersetzt, verdoppelt nicht
        // Rounds up to whole blocks: 241 gives 480 / 240 = 2. Length 0 gives 0 and is raised to 1,
        // so empty data stays distinct from absent data.
        EXPECT_EQ(bloecke.size(), 2 + std::max<size_t>(1, (size_t(laenge) + 239) / 240));
        EXPECT_EQ(bloecke[0], Fremd(0xAA));
        EXPECT_EQ(bloecke[1], Fremd(0x55));
        EXPECT_EQ(ZusatzLesen(bloecke, "KVTEST"), Muster(laenge));
        EXPECT_EQ(ZusatzLesen(bloecke, "KVANDER"), std::nullopt);
        ZusatzSchreiben(bloecke, "KVTEST", std::nullopt);
        EXPECT_EQ(bloecke.size(), 2u);
    }
}

TEST(Zusatzbloecke, KopfLiegtAnDenVereinbartenStellen) {
    std::vector<TZusatzblock> bloecke;
    ZusatzSchreiben(bloecke, "KVZEIT", Muster(300));
    ASSERT_EQ(bloecke.size(), 2u);
    const auto& b = bloecke[1];
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data()), 8),
              std::string("KVZEIT\0\0", 8));
    // Byte 8 holds the block index counted from 0, byte 12 starts the total length, low byte
    // first: 0x2C + 256 * 0x01 = 300, not the 60 bytes in this block.
    EXPECT_EQ((std::vector<uint8_t>(b.begin() + 8, b.begin() + 16)),
              (std::vector<uint8_t>{1, 0, 0, 0, 0x2C, 0x01, 0, 0}));
    EXPECT_EQ(b[16], uint8_t(240 * 7 + 3));
}

TEST(Zusatzbloecke, UnvollstaendigeOderWiderspruechlicheBloeckeGeltenAlsFehlend) {
    std::vector<TZusatzblock> bloecke;
    ZusatzSchreiben(bloecke, "KVTEST", Muster(500)); // drei Blöcke
    auto ohneMitte = bloecke;
    ohneMitte.erase(ohneMitte.begin() + 1);
    EXPECT_EQ(ZusatzLesen(ohneMitte, "KVTEST"), std::nullopt);
    auto doppelt = bloecke;
    doppelt.push_back(bloecke[2]);
    EXPECT_EQ(ZusatzLesen(doppelt, "KVTEST"), std::nullopt);
    auto falscheLaenge = bloecke;
    // 500 is 0x01F4, so the first block now claims 0x0110 = 272 and contradicts the other two.
    falscheLaenge[0][12] = 0x10;
    EXPECT_EQ(ZusatzLesen(falscheLaenge, "KVTEST"), std::nullopt);
}

TEST(Zusatzbloecke, UeberlebenSpeichernUndOeffnen) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("z.Kinovark");
    Projektdaten projekt;
    projekt.Zusatzdaten.push_back(Fremd(0x11));
    ZusatzSchreiben(projekt.Zusatzdaten, "KVTEST", Muster(700));
    ProjektdateiSchreiben(projekt, pfad);
    Projektdaten gelesen;
    ProjektdateiLesen(gelesen, pfad);
    EXPECT_EQ(gelesen.Zusatzdaten.front(), Fremd(0x11));
    EXPECT_EQ(ZusatzLesen(gelesen.Zusatzdaten, "KVTEST"), Muster(700));
}

} // namespace
