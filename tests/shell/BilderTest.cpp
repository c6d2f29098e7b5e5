/*
 * Builds a short synthetic video and a matching project, then exports a stroboscopic image and a
 * video clip through the program menu. The fixture opens the saved project in the main window, and
 * each test scripts the export dialog first, because triggering the menu action runs that script.
 * The results are checked from the written files: pixel brightness in the image, and the frame
 * count reported by ffprobe for the video. Bahn supplies both the drawn positions and the expected
 * ones.
 */
#include "FensterFixture.h"

#include "model/Projektdatei.h"
#include "support/Projektbau.h"
#include "support/Verfolgungsszene.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>

namespace kinovark::test {
namespace {

// Eine helle Scheibe mit dunklem Balken, je Bild 18 Pixel nach rechts und 9 nach unten.
QPointF Bahn(double n) {
    return {40 + 18 * n, 60 + 9 * n};
}

// Stroboskopbild und Video über das Programmmenü, die Dialoge mit Tasten und Maus bedient.
class BilderImMenue : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        const QString video =
            testvideo::SchreibeSzene({.bilder = 13, .bahn = Bahn}, ordner.filePath("s.mp4")).pfad;
        Projektdaten projekt = ZentimeterProjekt(video);
        // 13 frames at 40 ms each give 520 ms, although the last measuring point lies at 480 ms.
        projekt.Video.VideoDauer = 520;
        for (int n = 0; n < 13; ++n)
            MesspunktSetzen(projekt, int(Bahn(n).x()), int(Bahn(n).y()), 40 * n);
        ProjektdateiSchreiben(projekt, ordner.filePath("s.Kinovark"));
        // The scripted file answer has to be in place before OeffnenClick asks for a file.
        rueckfragen.dateien = {ordner.filePath("s.Kinovark")};
        fenster->OeffnenClick();
        QApplication::processEvents();
    }

    // Zeigt den Dialog, lässt `bedienen` daran arbeiten und bestätigt ihn.
    void DialogBedienen(const std::function<void(QDialog&)>& bedienen) {
        // The handler outlives this call, so it captures the function by copy. It reports Accepted
        // itself; no confirm button is clicked.
        rueckfragen.beiModal = [bedienen](QDialog& dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            bedienen(dialog);
            dialog.hide();
            return int(QDialog::Accepted);
        };
    }

    QTemporaryDir ordner;
};

TEST_F(BilderImMenue, StroboskopbildMitJedemDrittenBild) {
    DialogBedienen([](QDialog& dialog) {
        QSpinBox& jedes = Element<QSpinBox>(dialog, "SpinEditJedes");
        QTest::keyClick(&jedes, Qt::Key_Up);
        QTest::keyClick(&jedes, Qt::Key_Up);
    });
    rueckfragen.dateien = {ordner.filePath("strobo.png")};
    Menue().Stroboskopbild->trigger();
    EXPECT_EQ(rueckfragen.modaleDialoge, QStringList{"Stroboskopbild"});
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty()) << rueckfragen.meldungen.join('\n').toStdString();
    const QImage bild(ordner.filePath("strobo.png"));
    // A missing or unreadable file gives an empty QImage, so this stops the test before pixels are
    // read.
    ASSERT_EQ(bild.size(), QSize(320, 240));
    for (int n = 0; n < 13; ++n) {
        // Sampled 5 pixels below the disc's centre. Frames 0, 3, 6, 9 and 12 must show a disc
        // there, the others just background.
        const int hell = qGray(bild.pixel((Bahn(n) + QPointF(0, 5)).toPoint()));
        if (n % 3 == 0)
            EXPECT_GT(hell, 205) << n;
        else
            EXPECT_LT(hell, 170) << n;
    }
}

TEST_F(BilderImMenue, VideoBisZurGewaehltenZeitMitSpur) {
    DialogBedienen([](QDialog& dialog) {
        // Von der Dauer (520 ms) acht Bilder zurück.
        QDoubleSpinBox& bis = Element<QDoubleSpinBox>(dialog, "EditBis");
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(&bis, Qt::Key_Down);
        // Each key press takes off one frame: 0.52 s - 8 * 0.04 s = 0.2 s.
        EXPECT_NEAR(bis.value(), 0.2, 1e-9);
        QTest::mouseClick(&Element<QCheckBox>(dialog, "CheckBoxSpur"), Qt::LeftButton);
    });
    rueckfragen.dateien = {ordner.filePath("messung.mp4")};
    Menue().VideoExportieren->trigger();
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty()) << rueckfragen.meldungen.join('\n').toStdString();
    QProcess ffprobe;
    // ffprobe must be on the search path. It counts decoded frames, and the csv option leaves the
    // bare number as output.
    ffprobe.start("ffprobe",
                  {"-v", "error", "-count_frames", "-show_entries", "stream=nb_read_frames", "-of",
                   "csv=p=0", ordner.filePath("messung.mp4")});
    ASSERT_TRUE(ffprobe.waitForFinished(60000));
    // Bilder bei 0, 40, ..., 200 ms.
    EXPECT_EQ(QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed(), "6");
}

} // namespace
} // namespace kinovark::test
