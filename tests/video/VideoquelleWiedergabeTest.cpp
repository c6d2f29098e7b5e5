/*
 * Checks playback in real time, closing and the index of a Videoquelle. The fixture opens a video
 * of 60 frames at 40 ms each, 2400 ms long; the playback tests start it, let time pass and compare
 * the position and the frame number in the image. The last two tests work on fresh copies and use
 * the progress callback to observe or abort indexing.
 */
#include "Testvideos.h"
#include "common/Fehler.h"
#include "video/Videoquelle.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace kinovark;
using testvideo::Art;

namespace {

class VideoquelleWiedergabe : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    void SetUp() override { quelle.VideoOeffnen(Testvideos::Hole(Art::Mpeg4Avi).pfad); }
    Videoquelle quelle;
};

TEST_F(VideoquelleWiedergabe, SpieltInEchtzeitUndPausiertAufDerErreichtenPosition) {
    quelle.VideoPositionSetzen(400);
    quelle.VideoAbspielen();
    EXPECT_TRUE(quelle.VideoSpielt());
    QThread::msleep(200);
    const int32_t gespielt = quelle.VideoPositionLesen();
    // Sleeping may take longer than asked but not shorter, so 400 + 200 is the lower bound, while
    // the upper one leaves 800 ms for a busy machine.
    EXPECT_GE(gespielt, 600);
    EXPECT_LT(gespielt, 1400);
    quelle.VideoPausieren();
    const int32_t angehalten = quelle.VideoPositionLesen();
    QThread::msleep(60);
    EXPECT_EQ(quelle.VideoPositionLesen(), angehalten);
    QImage bild;
    ASSERT_TRUE(quelle.VideoBildHolen(bild));
    EXPECT_EQ(testvideo::LiesBildnummer(bild), angehalten / 40);
}

TEST_F(VideoquelleWiedergabe, BleibtAmEndeAufDemLetztenBild) {
    const int32_t dauer = quelle.VideoDauerLesen();
    // 150 ms from 2350 would pass the end at 2400, so the position has to stop there. 2400 / 40
    // would be frame 60, but 59 is the last.
    quelle.VideoPositionSetzen(dauer - 50);
    quelle.VideoAbspielen();
    QThread::msleep(150);
    EXPECT_EQ(quelle.VideoPositionLesen(), dauer);
    QImage bild;
    ASSERT_TRUE(quelle.VideoBildHolen(bild));
    EXPECT_EQ(testvideo::LiesBildnummer(bild), 59);
}

TEST_F(VideoquelleWiedergabe, SprungWaehrendDesSpielensSpieltWeiter) {
    quelle.VideoAbspielen();
    quelle.VideoPositionSetzen(1000);
    QThread::msleep(50);
    EXPECT_TRUE(quelle.VideoSpielt());
    // Had the jump stopped playback, the position would still be 1000.
    EXPECT_GE(quelle.VideoPositionLesen(), 1040);
    quelle.VideoStoppen();
    EXPECT_FALSE(quelle.VideoSpielt());
}

TEST_F(VideoquelleWiedergabe, LeerenUndDeaktivierenSchliessenDasVideo) {
    quelle.VideoLeeren();
    EXPECT_TRUE(quelle.VideoAktiv());
    EXPECT_EQ(quelle.VideoDauerLesen(), 0);
    QImage bild;
    EXPECT_FALSE(quelle.VideoBildHolen(bild));
    quelle.VideoOeffnen(Testvideos::Hole(Art::Mpeg4Avi).pfad);
    quelle.VideoDeaktivieren();
    EXPECT_FALSE(quelle.VideoAktiv());
    EXPECT_EQ(quelle.VideoPositionLesen(), 0);
    EXPECT_FALSE(quelle.VideoBildHolen(bild));
}

TEST(VideoquelleIndex, ZweitesOeffnenLiestDenAbgelegtenIndex) {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("kopie.wmv"));
    // A copy at a new path has no stored index yet, so the first opening must report progress.
    ASSERT_TRUE(QFile::copy(Testvideos::Hole(Art::Wmv2Wmv).pfad, pfad));
    int meldungen = 0;
    Videoquelle quelle;
    quelle.IndizierfortschrittSetzen([&](int prozent) {
        EXPECT_GE(prozent, 0);
        EXPECT_LE(prozent, 100);
        ++meldungen;
        // false lets indexing go on; true aborts it, as in the next test.
        return false;
    });
    quelle.VideoOeffnen(pfad);
    EXPECT_GT(meldungen, 0);
    meldungen = 0;
    quelle.VideoOeffnen(pfad);
    EXPECT_EQ(meldungen, 0);
    EXPECT_EQ(quelle.VideoDauerLesen(), 2400);
}

TEST(VideoquelleIndex, AbbruchDesIndizierensIstEinFehler) {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("abbruch.avi"));
    ASSERT_TRUE(QFile::copy(Testvideos::Hole(Art::Mpeg4Avi).pfad, pfad));
    Videoquelle quelle;
    quelle.IndizierfortschrittSetzen([](int) { return true; });
    EXPECT_THROW(quelle.VideoOeffnen(pfad), Fehler);
    // Without the callback the same object must open the same file: an abort may leave nothing
    // behind that blocks a later attempt.
    quelle.IndizierfortschrittSetzen({});
    quelle.VideoOeffnen(pfad);
    EXPECT_EQ(quelle.VideoDauerLesen(), 2400);
}

} // namespace
