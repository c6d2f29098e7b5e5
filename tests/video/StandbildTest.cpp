/*
 * Runs the command line program as a separate process and judges it from outside, by exit status,
 * error output and the image it writes. Standbild() starts one run and hands back a Lauf; the
 * tests feed it tables of arguments. Which frame was written is read from the picture itself with
 * LiesBildnummer, so the time arithmetic is checked through to the finished file.
 */
#include "Testvideos.h"
#include "model/Projektdatei.h"
#include "model/Zeitlupe.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kinovark;
using testvideo::Art;

namespace {

struct Lauf {
    int status;
    QString fehler;
};

Lauf Standbild(const QStringList& argumente) {
    // Die Indexdateien des Programms landen im Zwischenspeicher des Tests, nicht des Benutzers.
    static QTemporaryDir zwischenspeicher;
    QProcess prozess;
    // setProcessEnvironment replaces the whole environment, so the system's one is copied first
    // and a single variable is changed in it.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_CACHE_HOME"), zwischenspeicher.path());
    prozess.setProcessEnvironment(umgebung);
    // KINOVARK_CLI must be defined by the build as a string literal, because QStringLiteral needs
    // one.
    prozess.start(QStringLiteral(KINOVARK_CLI), QStringList{"standbild"} + argumente);
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // The limit is 60,000 ms.
    EXPECT_TRUE(prozess.waitForFinished(60000));
    return {prozess.exitCode(), QString::fromUtf8(prozess.readAllStandardError())};
}

TEST(KinovarkCliStandbild, SchreibtDasAufrechteBildZurZeitInJedemFormat) {
    QTemporaryDir ordner;
    const auto& video = Testvideos::Hole(Art::Hochkant);
    struct Fall {
        const char* datei;
        int zeit, bild;
    };
    // Frames are 40 ms apart: 439 ms still belongs to frame 10, 440 = 11 × 40 begins frame 11.
    // Times outside the video end at the first or last frame, and "-5" must be taken as a time
    // although it starts like an option. The suffix may be in capitals.
    for (const Fall& f : {Fall{"a.png", 0, 0}, Fall{"b.ppm", 439, 10}, Fall{"c.bmp", 440, 11},
                          Fall{"d.JPG", 99999, 49}, Fall{"e.jpeg", -5, 0}}) {
        const QString ausgabe = ordner.filePath(f.datei);
        const Lauf lauf = Standbild({video.pfad, QString::number(f.zeit), ausgabe});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        const QImage bild(ausgabe);
        EXPECT_EQ(bild.size(), video.groesse) << f.datei;
        EXPECT_EQ(testvideo::LiesBildnummer(bild), f.bild) << f.datei;
    }
}

// Zeiten in ms der Aufnahme: mit --aufnahmerate oder der Zeitlupe eines Projekts. Bild k des
// Videos mit 30 Bildern je Sekunde liegt bei 240 aufgenommen bei k × 1000 / 240 ms.
TEST(KinovarkCliStandbild, AufnahmerateUndZeitlupeDesProjekts) {
    QTemporaryDir ordner;
    const QString video = Testvideos::Hole(Art::Bildrate30).pfad;
    Projektdaten projekt;
    projekt.Video.VideoDatei = video;
    // 0.125 is 30 / 240, the rate of the video over the recorded rate.
    ZeitlupeSchreiben(projekt.Zusatzdaten, Zeitlupe{240, 0.125});
    const QString zeitlupe = ordner.filePath("zeitlupe.Kinovark");
    ProjektdateiSchreiben(projekt, zeitlupe);
    const QString bild = ordner.filePath("bild.png");
    struct Fall {
        QStringList argumente;
        int erwartet;
    };
    // Expected frames for 50 ms: at 30 per second 50 / 33.3 = 1.5, so 1; at 240 it is 50 × 240 /
    // 1000 = 12; at 120 it is 6. The option may stand before or after the other arguments and
    // takes precedence over the project's rate, as the last case shows.
    for (const Fall& f :
         {Fall{{video, "50", bild}, 1}, Fall{{video, "50", bild, "--aufnahmerate", "240"}, 12},
          Fall{{"--aufnahmerate", "120", video, "50", bild}, 6}, Fall{{zeitlupe, "50", bild}, 12},
          Fall{{zeitlupe, "50", bild, "--aufnahmerate", "30"}, 1}}) {
        // The cases share one output path; a picture left from the case before could otherwise
        // pass for the new one.
        QFile::remove(bild);
        const Lauf lauf = Standbild(f.argumente);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        EXPECT_EQ(testvideo::LiesBildnummer(QImage(bild)), f.erwartet)
            << f.argumente.join(' ').toStdString();
    }
    for (const QStringList& falsch : {QStringList{video, "0", bild, "--aufnahmerate", "0"},
                                      QStringList{video, "0", bild, "--aufnahmerate"}}) {
        const Lauf lauf = Standbild(falsch);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_TRUE(lauf.fehler.contains("Aufnahmerate", Qt::CaseInsensitive))
            << lauf.fehler.toStdString();
    }
}

TEST(KinovarkCliStandbild, FehlerGehenAufDieFehlerausgabe) {
    QTemporaryDir ordner;
    const QString video = Testvideos::Hole(Art::Mpeg1Mpg).pfad;
    const QString keinVideo = ordner.filePath("kein.mp4");
    QFile datei(keinVideo);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Dies ist kein Video.\n");
    datei.close();
    struct Fall {
        QStringList argumente;
        int status;
        const char* text;
    };
    // The first two cases are the same call, checked once for the start of the message and once
    // for its end, where a closing bracket and full stop follow the plain text.
    for (const Fall& f :
         {Fall{{"/gibt/es/nicht.mpg", "0", ordner.filePath("x.png")},
               1,
               "Die ausgewählte Datei kann nicht wiedergegeben werden. "},
          Fall{{"/gibt/es/nicht.mpg", "0", ordner.filePath("x.png")}, 1, ")."},
          Fall{{keinVideo, "0", ordner.filePath("x.png")},
               1,
               "Die ausgewählte Datei kann nicht wiedergegeben werden. "},
          Fall{{video, "0", ordner.filePath("x.gif")}, 1, "Bildformat"},
          Fall{{video, "zwei", ordner.filePath("x.png")}, 1, "kein gültiger Integerwert"},
          Fall{{video, "0", "/gibt/es/nicht/x.png"}, 1, "kann nicht erstellt werden"},
          Fall{{video, "0"}, 1, "Aufruf"}}) {
        const Lauf lauf = Standbild(f.argumente);
        EXPECT_EQ(lauf.status, f.status) << f.argumente.join(' ').toStdString();
        EXPECT_TRUE(lauf.fehler.contains(QString::fromUtf8(f.text))) << lauf.fehler.toStdString();
    }
    // x.png was the target of several failing runs above, and none of them may leave even an empty
    // file there.
    EXPECT_FALSE(QFile::exists(ordner.filePath("x.png")));
}

} // namespace
