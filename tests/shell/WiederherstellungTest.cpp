/*
 * Tests the recovery copy of unsaved measuring points: it appears during work, is offered at the
 * next start after a hard stop, is put aside when damaged and disappears on saving. For the hard
 * stop the test program starts itself a second time as a child process, reads the points from the
 * child's output and kills it. Both processes find the same copy because XDG_DATA_HOME names the
 * same temporary folder; it has to be set before the window opens. The remaining tests stay in one
 * process and place or move the file themselves.
 */
#include "VideoansichtFixture.h"
#include "model/Projektdatei.h"
#include "model/Zusatzbloecke.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace kinovark::test {
namespace {

// This environment variable separates the two roles: where it is set, Kind runs and the parent
// test skips itself; where it is empty, it is the other way round.
const char* const Kindprozess = "KINOVARK_KINDPROZESS";

// Has to name the very place where the program puts its copy, since the tests wait for the file
// here and also plant their own.
QString Ablage(const QString& datenordner) {
    return datenordner + u'/' + QCoreApplication::applicationName() +
           QStringLiteral("/Wiederherstellung.Kinovark");
}

// Setzt den Datenordner für die Dauer eines Tests.
class Datenordner {
public:
    explicit Datenordner(const QString& pfad) : vorher_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", pfad.toLocal8Bit());
    }
    // A variable that was not set before is left empty; under the XDG base directory rules that
    // counts as unset.
    ~Datenordner() { qputenv("XDG_DATA_HOME", vorher_); }

private:
    QByteArray vorher_;
};

using Wiederherstellung = VideoansichtTest;

// Im Kindprozess: Video öffnen, fünfmal klicken, die Punkte nennen, sobald die Kopie
// geschrieben ist, und dann warten, bis der Elternprozess das Programm hart beendet.
TEST_F(Wiederherstellung, Kind) {
    // In a normal run nobody would end the endless loop at the bottom, so the test runs only when
    // a parent has set the variable.
    if (qEnvironmentVariableIsEmpty(Kindprozess))
        GTEST_SKIP() << "läuft nur als Kindprozess";
    VideoOeffnen(testvideo::Art::Mpeg4Avi);
    for (int i = 0; i < 5; ++i) {
        Klick(QPoint(20 + 7 * i, 40 + 2 * i));
        // After each click the slider moves on by one picture of 40 ms, to 40, 80 and so on up to
        // 200. Waiting for it makes the five clicks fall on five different pictures.
        ASSERT_TRUE(Warte([&] { return Regler().value() == 40 * (i + 1); }));
    }
    const QString kopie = Ablage(qEnvironmentVariable("XDG_DATA_HOME"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kopie); }, 10000));
    // That the file exists does not yet mean that all five points are in it, hence the extra time.
    QTest::qWait(200);
    // The parent compares these lines as text with its own "%1 %2 %3", so order and spacing must
    // match there.
    for (const TMesspunkt& p : Punkte())
        std::printf("PUNKT %d %d %d\n", p.t, p.PixelX, p.PixelY);
    std::printf("BEREIT\n");
    // Output to a pipe is buffered, and a killed process does not write its buffer out; without
    // the flush the parent could wait for BEREIT in vain.
    std::fflush(stdout);
    for (;;)
        QTest::qWait(1000);
}

TEST_F(Wiederherstellung, NachHartemBeendenKommenDiePunkteZurueck) {
    if (!qEnvironmentVariableIsEmpty(Kindprozess))
        GTEST_SKIP();
    QTemporaryDir daten;
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QString::fromLatin1(Kindprozess), QStringLiteral("1"));
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), daten.path());
    kind.setProcessEnvironment(umgebung);
    kind.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=Wiederherstellung.Kind")});
    QString ausgabe;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            kind.waitForReadyRead(50);
            // The output arrives in pieces that may split a word, so the search runs over
            // everything collected so far.
            ausgabe += QString::fromUtf8(kind.readAllStandardOutput());
            // Also stops when the child has ended, so an early failure shows up at once and not
            // after two minutes. That is why BEREIT is checked again after the wait.
            return ausgabe.contains(QStringLiteral("BEREIT")) ||
                   kind.state() == QProcess::NotRunning;
        },
        120000));
    ASSERT_TRUE(ausgabe.contains(QStringLiteral("BEREIT"))) << ausgabe.toStdString();
    kind.kill(); // SIGKILL: kein Aufräumen, wie bei leerem Akku
    kind.waitForFinished();

    QStringList erwartet;
    for (const QString& zeile : ausgabe.split(u'\n'))
        if (zeile.startsWith(QStringLiteral("PUNKT ")))
            erwartet << zeile.mid(6);
    ASSERT_EQ(erwartet.size(), 5);

    // Declared after the temporary folder, so the old value is back before the folder is deleted.
    const Datenordner ordner(daten.path());
    // The answer must be ready before the window opens, because the question comes up during the
    // start.
    rueckfragen.antworten = {Antwort::Ja};
    Oeffnen(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Punkte().empty(); }, 5000));
    EXPECT_EQ(rueckfragen.fragen,
              QStringList({QStringLiteral("Kinovark wurde nicht ordnungsgemäß beendet. Sollen die "
                                          "nicht gespeicherten Messpunkte wiederhergestellt "
                                          "werden?")}));
    QStringList wieder;
    for (const TMesspunkt& p : Punkte())
        wieder << QStringLiteral("%1 %2 %3").arg(p.t).arg(p.PixelX).arg(p.PixelY);
    EXPECT_EQ(wieder, erwartet);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinovark - []*"));
    // Das Video ist wieder da und steht am Anfang: ein Klick verschiebt den ersten Punkt.
    Klick(QPoint(50, 50));
    // A new point would make six. Instead the first one, clicked at x = 20 in the child, now has x
    // = 50.
    ASSERT_EQ(Punkte().size(), 5u);
    EXPECT_EQ(Punkte().front().PixelX, 50);
}

TEST_F(Wiederherstellung, BeschaedigteKopieWirdGemeldetUndBeiseitegelegt) {
    QTemporaryDir daten;
    const QString kopie = Ablage(daten.path());
    // QFile creates the file but not the folders above it.
    QDir().mkpath(QFileInfo(kopie).absolutePath());
    QFile datei(kopie);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(100, '\x01')); // abgeschnitten: kürzer als der Kopf
    datei.close();

    const Datenordner ordner(daten.path());
    Oeffnen(QString());
    QApplication::processEvents();
    ASSERT_EQ(rueckfragen.meldungen.size(), 1);
    EXPECT_TRUE(rueckfragen.meldungen.front().startsWith(
        QStringLiteral("Die Wiederherstellungskopie ist beschädigt")));
    EXPECT_TRUE(rueckfragen.fragen.isEmpty());
    // The damaged file is renamed, not deleted: it is gone from its old place, so the next start
    // does not find it there, but its content is kept.
    EXPECT_FALSE(QFile::exists(kopie));
    EXPECT_TRUE(QFile::exists(kopie + QStringLiteral(".defekt")));
    // Ein normaler Start: "Video laden ..." ist da, das Projekt ist leer.
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinovark - []"));
    EXPECT_TRUE(Punkte().empty());
}

TEST_F(Wiederherstellung, SpeichernEntferntDieKopie) {
    QTemporaryDir daten;
    const Datenordner ordner(daten.path());
    Oeffnen(QString());
    VideoOeffnen(testvideo::Art::Mpeg4Avi);
    Klick(QPoint(20, 30));
    const QString kopie = Ablage(daten.path());
    // The copy must have existed once, or the last check would pass even if saving removed
    // nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kopie); }, 5000));
    rueckfragen.dateien = {daten.filePath(QStringLiteral("gespeichert.Kinovark"))};
    fenster->SpeichernClick();
    EXPECT_FALSE(QFile::exists(kopie));
}

// Die Kopie bleibt liegen wie nach einem Absturz: sie wird vor dem Schließen des Fensters
// beiseitegenommen und danach zurückgelegt. Ein gespeichertes Projekt kommt unter seinem Namen
// zurück, und Strg+S schreibt ohne Frage dorthin; ein nie gespeichertes fragt nach einem Namen.
TEST_F(Wiederherstellung, WiederhergestelltesProjektBehaeltSeinenNamen) {
    for (const bool gespeichert : {true, false}) {
        SCOPED_TRACE(gespeichert ? "gespeichert" : "nie gespeichert");
        QTemporaryDir daten;
        const Datenordner ordner(daten.path());
        const QString kopie = Ablage(daten.path());
        const QString datei = daten.filePath(QStringLiteral("Wurf.Kinovark"));
        const QString neu = daten.filePath(QStringLiteral("Neu.Kinovark"));
        Oeffnen(QString());
        VideoOeffnen(testvideo::Art::Mpeg4Avi);
        if (gespeichert) {
            Klick(QPoint(20, 30));
            rueckfragen.dateien = {datei};
            ASSERT_TRUE(fenster->SpeichernClick());
        }
        // In the first pass this click comes after saving and makes the project unsaved again, so
        // a new copy has to be written.
        Klick(QPoint(40, 50));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kopie); }, 5000));
        // Counted instead of fixed, since the first pass has one click more than the second.
        const size_t anzahl = Punkte().size();
        ASSERT_TRUE(QFile::copy(kopie, kopie + QStringLiteral(".absturz")));
        fenster.reset();
        // QFile::rename does not overwrite an existing file, so this succeeds only if closing the
        // window has removed the copy.
        ASSERT_TRUE(QFile::rename(kopie + QStringLiteral(".absturz"), kopie));

        rueckfragen.antworten = {Antwort::Ja};
        Oeffnen(QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Punkte().empty(); }, 5000));
        EXPECT_EQ(Punkte().size(), anzahl);
        EXPECT_EQ(fenster->windowTitle(),
                  QStringLiteral("Kinovark - [%1]*").arg(gespeichert ? datei : QString()));

        rueckfragen.speichertitel.clear();
        // A file name is ready in both passes, but only the project that was never saved may ask
        // for it; the other must write to its old name.
        rueckfragen.dateien = {neu};
        QTest::keySequence(fenster.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
        const QString ziel = gespeichert ? datei : neu;
        EXPECT_EQ(rueckfragen.speichertitel.size(), gespeichert ? 0 : 1);
        EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinovark - [%1]").arg(ziel));
        // Reads the file back from disk, so the test sees what was really written and not what the
        // window still holds.
        Projektdaten geschrieben;
        ProjektdateiLesen(geschrieben, ziel);
        EXPECT_EQ(geschrieben.Messpunkte.size(), anzahl);
        // Der Name gehört nur in die Kopie, nicht in die Projektdatei.
        EXPECT_FALSE(ZusatzLesen(geschrieben.Zusatzdaten, "KVPRJNAM"));
    }
}

} // namespace
} // namespace kinovark::test
