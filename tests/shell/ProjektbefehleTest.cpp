/*
 * Plays through the project commands with real files: loading a video, saving, opening, starting
 * anew and quitting, each also with a cancelled dialog, a broken file or a failed write. File
 * choices and answers are queued in rueckfragen before a command runs, and the recorded questions
 * and messages are checked afterwards. Project contents are compared as the bytes that would be
 * saved. The last two tests need no window and check the path rules that let a project find its
 * video again.
 */
#include "FensterFixture.h"

#include "model/Kinematik.h"
#include "model/Projektdatei.h"
#include "model/Videosuche.h"
#include "support/Testvideo.h"
#include "tables/Wertetabelle.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <csignal>
#include <sys/resource.h>

namespace kinovark::test {
namespace {

// The texts are compared word for word with what the program shows, so new wording must be entered
// here too.
const QString Speicherfrage = QStringLiteral("Soll das Projekt zuerst gespeichert werden?");
const QString NichtGefunden =
    QStringLiteral("Die zum Projekt gehörende Videodatei konnte nicht gefunden werden.");
const QString NichtAbspielbar =
    QStringLiteral("Die ausgewählte Datei kann nicht wiedergegeben werden.");

// Ein Hauptfenster mit einem eigenen Ordner für Videos und Projektdateien.
class Projektbefehle : public FensterTest {
protected:
    QString Pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // Only writes the video and returns its path and duration; loading it is a separate step.
    // mkpath also succeeds when the folder is already there.
    testvideo::Testvideo VideoSchreiben(const QString& unterordner = QString()) {
        const QString ziel = unterordner.isEmpty() ? ordner.path() : Pfad(unterordner);
        QDir().mkpath(ziel);
        return testvideo::Schreibe(testvideo::Art::Mpeg4Avi, ziel);
    }

    void VideoLaden(const QString& pfad) {
        rueckfragen.dateien = {pfad};
        fenster->SpeedButtonVideoLadenClick();
    }

    // The file is chosen before the question about saving. A caller whose project has points must
    // therefore queue an answer as well.
    void ProjektOeffnen(const QString& pfad) {
        rueckfragen.dateien = {pfad};
        fenster->OeffnenClick();
    }

    void SpeichernUnter(const QString& pfad) {
        rueckfragen.dateien = {pfad};
        EXPECT_TRUE(fenster->SpeichernUnterClick());
    }

    // Ein Projekt mit Kalibrierung, Achsenwahl und drei Punkten, wie nach einer Erfassung;
    // Video und Videozeit bleiben, wie sie sind.
    void Erfassen() {
        // Works on a copy and puts it in place with one call, so the window never sees a
        // half-filled project.
        Projektdaten p = fenster->Projekt();
        p.Einstellungen.Schrittweite = 80;
        p.Einstellungen.Bezugslaenge = 1.5f;
        p.Einstellungen.Skalierung = 0.0125f;
        p.Einstellungen.Laengeneinheit = QStringLiteral("m");
        p.Einstellungen.UrsprungX = 12;
        p.Einstellungen.UrsprungY = 100;
        p.Diagramm.Abszisse = 0;
        p.Diagramm.Ordinate = 5;
        // Gives the pixels (0, 0), (10, 20), (20, 40) at the times 0, 40, 80.
        for (int i = 0; i < 3; ++i)
            MesspunktSetzen(p, 10 * i, 20 * i, 40 * i);
        fenster->Steuerung().Ersetzen(std::move(p), true);
    }

    // One entry speaks for the group of commands that need a loaded video.
    bool ProjektbefehleAn() { return Menue().ProjektSpeichern->isEnabled(); }
    QSlider& Regler() { return Im<QSlider>("TrackBarVideoTime"); }
    QLineEdit& Schrittfeld() { return Im<QLineEdit>("EditSchrittweite"); }

    QTemporaryDir ordner;
};

// Compares by way of the file format, so only what is saved counts. The path of the project file
// and the mode are not covered and are checked by the caller.
void ErwarteGleicheDaten(const Projektdaten& a, const Projektdaten& b) {
    EXPECT_EQ(ProjektAlsBytes(a), ProjektAlsBytes(b));
}

TEST_F(Projektbefehle, VideoLadenBeginntBeiNullMitDerKalibrierung) {
    const auto video = VideoSchreiben();
    VideoLaden(video.pfad);

    // A reference to the project that has just been loaded, read after the loading is over.
    const Projektdaten& p = fenster->Projekt();
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty()) << rueckfragen.meldungen.join('\n').toStdString();
    EXPECT_EQ(p.Video.VideoDatei, video.pfad);
    EXPECT_EQ(p.Video.VideoDauer, video.dauer);
    EXPECT_EQ(p.Einstellungen.Videozeit, 0);
    EXPECT_EQ(p.Einstellungen.Bildnummer, 0);
    EXPECT_TRUE(p.Messpunkte.empty());
    EXPECT_TRUE(ProjektbefehleAn());
    EXPECT_FALSE(Im<Wertetabelle>("StringGridWertetabelle").isHidden());
    EXPECT_EQ(fenster->windowTitle(), "Kinovark - []");
    // Frame 0 is really on show; -1 would mean that there is no frame.
    EXPECT_EQ(fenster->Video().AngezeigteBildnummer(), 0);

    const QSlider& regler = Regler();
    EXPECT_EQ(regler.minimum(), 0);
    EXPECT_EQ(regler.maximum(), video.dauer);
    EXPECT_EQ(regler.value(), 0);
    // The step is in milliseconds, and 40 is its value before the user changes it.
    EXPECT_EQ(regler.singleStep(), 40);
    // Loading leads straight on to setting the reference length, without a further click.
    EXPECT_EQ(rueckfragen.modaleDialoge, QStringList{"Setzen der Bezugslänge"});
}

TEST_F(Projektbefehle, AbgebrochenerVideodialogAendertNichts) {
    Erfassen();
    const QByteArray vorher = ProjektAlsBytes(fenster->Projekt());
    // An entry without a value stands for a cancelled file dialog. There are points, but the
    // question about saving must not come either, as nothing is going to replace them.
    rueckfragen.dateien = {std::nullopt};
    fenster->SpeedButtonVideoLadenClick();
    EXPECT_EQ(ProjektAlsBytes(fenster->Projekt()), vorher);
    EXPECT_TRUE(rueckfragen.fragen.isEmpty());
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty());
}

TEST_F(Projektbefehle, UnabspielbaresVideoLaesstKeinVideoOffen) {
    QFile kaputt(Pfad("kaputt.avi"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    // The file exists and has the right ending, so the failure comes from its content and not from
    // a missing file.
    kaputt.write(QByteArray(4096, 'x'));
    // Closed before loading, so that the content has left the buffer and lies on disk.
    kaputt.close();

    VideoLaden(kaputt.fileName());

    EXPECT_EQ(rueckfragen.meldungen, QStringList{NichtAbspielbar});
    EXPECT_EQ(fenster->Video().AngezeigteBildnummer(), -1);
    EXPECT_FALSE(ProjektbefehleAn());
    EXPECT_TRUE(Im<QPushButton>("SpeedButtonSkalierungSetzen").isHidden());
    EXPECT_TRUE(Im<Wertetabelle>("StringGridWertetabelle").isHidden());
    // After a failed load the dialog for the reference length must not open.
    EXPECT_TRUE(rueckfragen.modaleDialoge.isEmpty());
}

TEST_F(Projektbefehle, GespeichertGeschlossenUndGeoeffnetIstDasselbeProjekt) {
    const auto video = VideoSchreiben();
    VideoLaden(video.pfad);
    Erfassen();
    // Nach dem Laden sind die abgeleiteten Größen berechnet (die ausführliche Tabelle ist
    // gefüllt); die gespeicherten Rohdaten müssen dieselben sein.
    Projektdaten vorher = fenster->Projekt();
    // Applied to the copy only; the project in the window stays as it was entered.
    BerechneAlleMesspunkte(vorher);
    const QString datei = Pfad("wurf.Kinovark");

    SpeichernUnter(datei);
    EXPECT_EQ(fenster->windowTitle(), "Kinovark - [" + datei + "]");
    EXPECT_EQ(fenster->Projekt().Projektdatei, datei);

    // There are points, so NeuClick asks. Nein drops them, which is harmless because they were
    // saved just before.
    rueckfragen.antworten = {Antwort::Nein};
    fenster->NeuClick();
    // Makes sure that the points found below come from the file and are not left over.
    ASSERT_TRUE(fenster->Projekt().Messpunkte.empty());
    ProjektOeffnen(datei);

    const Projektdaten& p = fenster->Projekt();
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty()) << rueckfragen.meldungen.join('\n').toStdString();
    ErwarteGleicheDaten(p, vorher);
    EXPECT_EQ(p.Projektdatei, datei);
    // Opening must end in measuring mode with the loading flag off again, ready for the next
    // click.
    EXPECT_EQ(p.Modus, Klickmodus::Messen);
    EXPECT_FALSE(p.Ladevorgang);
    EXPECT_EQ(fenster->windowTitle(), "Kinovark - [" + datei + "]");
    EXPECT_TRUE(ProjektbefehleAn());
    EXPECT_EQ(Im<QComboBox>("ComboBoxAbszisse").currentIndex(), 0);
    EXPECT_EQ(Im<QComboBox>("ComboBoxOrdinate").currentIndex(), 5);
    EXPECT_EQ(Regler().singleStep(), 80);
    // The slider counts in milliseconds and the field shows seconds with a decimal comma: 80
    // becomes "0,08".
    EXPECT_EQ(Schrittfeld().text(), "0,08");
}

TEST_F(Projektbefehle, StartMitProjektdateiOeffnetSie) {
    const auto video = VideoSchreiben();
    VideoLaden(video.pfad);
    Erfassen();
    const QString datei = Pfad("start.Kinovark");
    SpeichernUnter(datei);

    Oeffnen(datei);
    QApplication::processEvents();
    EXPECT_EQ(fenster->windowTitle(), "Kinovark - [" + datei + "]");
    EXPECT_EQ(fenster->Projekt().Messpunkte.size(), 3u);
    EXPECT_TRUE(ProjektbefehleAn());
}

// Der gespeicherte Pfad passt nicht mehr; das Video liegt neben der Projektdatei.
TEST_F(Projektbefehle, VideoNebenDerProjektdateiWirdGefundenUndGemerkt) {
    const auto video = VideoSchreiben();
    const QString name = QFileInfo(video.pfad).fileName();
    // A Windows path, a Unix path and a bare name. In each case only the last part can be used,
    // and it must lead to the video beside the project file.
    for (const QString& alt : {"C:\\Unterricht\\Filme\\" + name, "/alter/ordner/" + name, name}) {
        Projektdaten gespeichert;
        gespeichert.Video.VideoDatei = alt;
        gespeichert.Video.VideoDauer = video.dauer;
        MesspunktSetzen(gespeichert, 5, 6, 40);
        const QString datei = Pfad("verschoben.Kinovark");
        // Written past the window, because saving there would store the valid path instead of the
        // outdated one.
        ProjektdateiSchreiben(gespeichert, datei);

        fenster->LoadProject(datei);

        EXPECT_TRUE(rueckfragen.meldungen.isEmpty()) << alt.toStdString();
        EXPECT_EQ(fenster->Projekt().Video.VideoDatei, video.pfad) << alt.toStdString();
        EXPECT_EQ(fenster->Projekt().Messpunkte.size(), 1u);
        // Beim nächsten Speichern steht der neue Pfad in der Datei.
        ASSERT_TRUE(fenster->SpeichernClick());
        Projektdaten wieder;
        ProjektdateiLesen(wieder, datei);
        EXPECT_EQ(wieder.Video.VideoDatei, video.pfad);
        // The point that was read makes NeuClick ask, so the answer must be ready before the next
        // round.
        rueckfragen.antworten = {Antwort::Nein};
        fenster->NeuClick();
    }
}

TEST_F(Projektbefehle, VideoNirgendsGibtWarnungUndLeeresProjekt) {
    Projektdaten gespeichert;
    // No video lies beside the project file either, so the search by name must fail too.
    gespeichert.Video.VideoDatei = QStringLiteral("/gibt/es/nicht/wurf.avi");
    MesspunktSetzen(gespeichert, 5, 6, 40);
    const QString datei = Pfad("ohnevideo.Kinovark");
    ProjektdateiSchreiben(gespeichert, datei);

    ProjektOeffnen(datei);

    EXPECT_EQ(rueckfragen.meldungen, QStringList{NichtGefunden});
    EXPECT_TRUE(rueckfragen.fragen.isEmpty());
    // The point in the file must not appear: without its video the project is dropped as a whole,
    // and neither its name nor its path remains.
    EXPECT_TRUE(fenster->Projekt().Messpunkte.empty());
    EXPECT_TRUE(fenster->Projekt().Projektdatei.isEmpty());
    EXPECT_EQ(fenster->windowTitle(), "Kinovark - []");
    EXPECT_FALSE(ProjektbefehleAn());
}

TEST_F(Projektbefehle, UnlesbareProjektdateiLaesstEinLeeresProjekt) {
    QFile kaputt(Pfad("kaputt.Kinovark"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Projekt");
    kaputt.close();

    // Both ways in, directly with a path and through the file dialog, must end alike.
    for (const bool beimStart : {true, false}) {
        // Cleared in each round, so that exactly one message belongs to each way in.
        rueckfragen.meldungen.clear();
        if (beimStart)
            fenster->LoadProject(kaputt.fileName());
        else
            ProjektOeffnen(kaputt.fileName());
        ASSERT_EQ(rueckfragen.meldungen.size(), 1);
        EXPECT_TRUE(rueckfragen.meldungen.first().contains(kaputt.fileName()));
        EXPECT_TRUE(fenster->Projekt().Messpunkte.empty());
        // The loading flag has to be reset on the failing path as well, not only after a
        // successful load.
        EXPECT_FALSE(fenster->Projekt().Ladevorgang);
        EXPECT_EQ(fenster->windowTitle(), "Kinovark - []");
        EXPECT_FALSE(ProjektbefehleAn());
    }
}

// "Neues Projekt" und "Projekt öffnen ..." mit Punkten: Abbrechen, auch im Speicherdialog
// nach Ja, lässt alles, wie es ist.
TEST_F(Projektbefehle, AbbrechenDerSpeicherfrageLaesstDasProjekt) {
    const auto video = VideoSchreiben();
    VideoLaden(video.pfad);
    Erfassen();
    // Leaves the default view, so that the check at the end can tell whether a cancelled command
    // switches back to the video.
    fenster->SpeedButtonTabelleClick();
    const QByteArray vorher = ProjektAlsBytes(fenster->Projekt());
    const QString anderes = Pfad("anderes.Kinovark");
    // A readable project with other content: if it were opened despite the cancel, the byte
    // comparison would show it.
    ProjektdateiSchreiben(Projektdaten{}, anderes);

    struct Fall {
        const char* name;
        Antwort antwort;
        bool oeffnen;
    };
    for (const Fall fall : {Fall{"Neu, Abbrechen", Antwort::Abbrechen, false},
                            Fall{"Neu, Ja ohne Datei", Antwort::Ja, false},
                            Fall{"Öffnen, Abbrechen", Antwort::Abbrechen, true},
                            Fall{"Öffnen, Ja ohne Datei", Antwort::Ja, true}}) {
        rueckfragen.antworten = {fall.antwort};
        // Öffnen wählt zuerst die Datei, dann fragt es; nach Ja wird der Speicherdialog
        // abgebrochen.
        rueckfragen.dateien.clear();
        if (fall.oeffnen)
            rueckfragen.dateien.push_back(anderes);
        // The project has no file name yet, so Ja leads to the save dialog, and that is the one
        // cancelled here.
        if (fall.antwort == Antwort::Ja)
            rueckfragen.dateien.push_back(std::nullopt);
        if (fall.oeffnen)
            fenster->OeffnenClick();
        else
            fenster->NeuClick();

        SCOPED_TRACE(fall.name);
        // Takes the question off the list, so the next round cannot pass with an old one.
        EXPECT_EQ(rueckfragen.fragen.takeLast(), Speicherfrage);
        EXPECT_EQ(ProjektAlsBytes(fenster->Projekt()), vorher);
        EXPECT_EQ(fenster->Video().AngezeigteBildnummer(), 0);
        EXPECT_TRUE(ProjektbefehleAn());
        EXPECT_FALSE(Tabellenansicht().isHidden());
        // An empty queue proves that each expected dialog was shown. With "Öffnen, Ja ohne Datei"
        // both the chosen file and the cancelled save must have been used up.
        EXPECT_TRUE(rueckfragen.dateien.empty());
    }
}

TEST_F(Projektbefehle, NeuesProjektSetztAllesZurueck) {
    const auto video = VideoSchreiben();
    VideoLaden(video.pfad);
    Erfassen();
    fenster->UpdateSchaltflaechen();
    fenster->SpeedButtonTabelleClick();
    const QString datei = Pfad("vorher.Kinovark");
    SpeichernUnter(datei);

    // Ja speichert in die bekannte Datei, ohne nach dem Namen zu fragen.
    rueckfragen.antworten = {Antwort::Ja};
    fenster->NeuClick();

    Projektdaten gespeichert;
    ProjektdateiLesen(gespeichert, datei);
    // Three points in the file and none in the window: saving has to come before emptying.
    EXPECT_EQ(gespeichert.Messpunkte.size(), 3u);
    const Projektdaten& p = fenster->Projekt();
    EXPECT_TRUE(p.Messpunkte.empty());
    EXPECT_TRUE(p.Projektdatei.isEmpty());
    EXPECT_TRUE(p.Video.VideoDatei.isEmpty());
    EXPECT_EQ(fenster->windowTitle(), "Kinovark - []");
    EXPECT_FALSE(ProjektbefehleAn());
    EXPECT_TRUE(Menue().VideoLaden->isEnabled());
    EXPECT_FALSE(Videoansicht().isHidden());
    EXPECT_TRUE(Im<QToolButton>("SpeedButtonVideodaten").isChecked());
    // No frame is on show any more, just as after a video that could not be played.
    EXPECT_EQ(fenster->Video().AngezeigteBildnummer(), -1);
    // Erfassen had set the axes to entries 0 and 5, so x and y here show that the choice was
    // reset.
    EXPECT_EQ(Im<QComboBox>("ComboBoxAbszisse").currentText(), "x");
    EXPECT_EQ(Im<QComboBox>("ComboBoxOrdinate").currentText(), "y");
    EXPECT_EQ(Schrittfeld().text(), "0,04");
    EXPECT_EQ(Im<QWidget>("ImageVideoScreen").size(), QSize(0, 0));

    // Ohne Punkte fragt es nicht.
    fenster->NeuClick();
    // Still the one question from the first NeuClick, so the second one asked nothing.
    EXPECT_EQ(rueckfragen.fragen.size(), 1);
}

TEST_F(Projektbefehle, OeffnenAbgebrochenLiestNichts) {
    Erfassen();
    const QByteArray vorher = ProjektAlsBytes(fenster->Projekt());
    rueckfragen.dateien = {std::nullopt};
    fenster->OeffnenClick();
    EXPECT_EQ(ProjektAlsBytes(fenster->Projekt()), vorher);
    // The dialog was cancelled before the question about saving had its turn, although there are
    // points.
    EXPECT_TRUE(rueckfragen.fragen.isEmpty());
}

TEST_F(Projektbefehle, SpeichernFragtNurOhneBekannteDatei) {
    const auto video = VideoSchreiben();
    VideoLaden(video.pfad);
    Erfassen();
    const QString datei = Pfad("erst.Kinovark");
    rueckfragen.dateien = {datei};
    ASSERT_TRUE(fenster->SpeichernClick());
    EXPECT_EQ(fenster->Projekt().Projektdatei, datei);

    // A fourth point makes the second save differ from the first, so the file shows whether it was
    // written again.
    fenster->Steuerung().MesspunktAufnehmen(1, 2, 400, {});
    // A name that must not be used. It stays in the queue as long as no dialog asks for it, which
    // the size of 1 then proves.
    rueckfragen.dateien = {Pfad("falsch.Kinovark")};
    ASSERT_TRUE(fenster->SpeichernClick());
    EXPECT_EQ(rueckfragen.dateien.size(), 1u);
    Projektdaten gespeichert;
    ProjektdateiLesen(gespeichert, datei);
    EXPECT_EQ(gespeichert.Messpunkte.size(), 4u);
    EXPECT_FALSE(QFile::exists(Pfad("falsch.Kinovark")));

    // Beenden mit Ja speichert ebenso in die bekannte Datei und schließt dann.
    fenster->Steuerung().MesspunktAufnehmen(1, 2, 480, {});
    rueckfragen.antworten = {Antwort::Ja};
    EXPECT_TRUE(fenster->close());
    ProjektdateiLesen(gespeichert, datei);
    EXPECT_EQ(gespeichert.Messpunkte.size(), 5u);
}

TEST_F(Projektbefehle, MisslungenesSpeichernBehaeltPunkteUndAlteDatei) {
    const auto video = VideoSchreiben();
    VideoLaden(video.pfad);
    const QString datei = Pfad("alt.Kinovark");
    SpeichernUnter(datei);
    const QByteArray alt = [&] {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The limit of 600 bytes below rests on this: the file without points fits, and the one with
    // three points must not. If the format changes in size, the limit has to be chosen anew
    // between the two.
    ASSERT_EQ(alt.size(), 560);
    // Only now do the points come in, after the small file has been written.
    Erfassen();

    // Ein Ordner, der in Wahrheit eine Datei ist.
    const QString unmoeglich = datei + QStringLiteral("/neu.Kinovark");
    rueckfragen.dateien = {unmoeglich};
    EXPECT_FALSE(fenster->SpeichernUnterClick());
    ASSERT_EQ(rueckfragen.meldungen.size(), 1);
    // Taken off the list, so that the count after the second failure starts from zero.
    EXPECT_EQ(rueckfragen.meldungen.takeFirst(),
              "Datei " + unmoeglich + " kann nicht erstellt werden");

    // Die Platte ist voll: die Datei darf nicht über 600 Byte wachsen.
    rlimit vorher{};
    getrlimit(RLIMIT_FSIZE, &vorher);
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that the program can report.
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit eng = vorher;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    eng.rlim_cur = 600;
    setrlimit(RLIMIT_FSIZE, &eng);
    const bool gespeichert = fenster->SpeichernClick();
    // The limit holds for the whole process, including output that the test run itself writes to
    // files, so it is lifted before anything is checked.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);

    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(rueckfragen.meldungen.size(), 1);
    EXPECT_EQ(fenster->Projekt().Messpunkte.size(), 3u);
    // The project keeps its file name after the failure, so a later save goes to the same place.
    EXPECT_EQ(fenster->Projekt().Projektdatei, datei);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old file must survive byte for byte, so it may not be emptied before the new content is
    // completely written.
    EXPECT_EQ(f.readAll(), alt);
}

// Ein Videopfad, der nicht in 255 Zeichen Windows-1252 passt, kommt als Dateiname in die
// Projektdatei und wird neben ihr wiedergefunden.
TEST_F(Projektbefehle, UnpassenderVideopfadWirdNebenDerDateiGefunden) {
    // The first folder has letters such as Ł and Δ that Windows-1252 lacks. The second is too
    // long: two levels of 120 characters with their separators take 242, and the temporary folder
    // and the file name come on top.
    for (const QString& unterordner :
         {QStringLiteral("Wurf_Łódź_ΔΣ"),
          QString(120, QLatin1Char('a')) + "/" + QString(120, QLatin1Char('b'))}) {
        const auto video = VideoSchreiben(unterordner);
        ASSERT_FALSE(video.pfad.isEmpty());
        VideoLaden(video.pfad);
        Erfassen();
        // The project file must lie in the same folder as the video, because only the bare name is
        // stored and the search starts from there.
        const QString datei = QFileInfo(video.pfad).dir().filePath("projekt.Kinovark");
        SpeichernUnter(datei);

        Projektdaten gespeichert;
        ProjektdateiLesen(gespeichert, datei);
        EXPECT_EQ(gespeichert.Video.VideoDatei, QFileInfo(video.pfad).fileName());

        rueckfragen.antworten = {Antwort::Nein};
        fenster->NeuClick();
        ProjektOeffnen(datei);
        EXPECT_TRUE(rueckfragen.meldungen.isEmpty());
        // The full path is back in the project, although the file holds only the name.
        EXPECT_EQ(fenster->Projekt().Video.VideoDatei, video.pfad);
        EXPECT_EQ(fenster->Projekt().Messpunkte.size(), 3u);
        rueckfragen.antworten = {Antwort::Nein};
        fenster->NeuClick();
    }
}

// Das Vorführprojekt: ein Wurf, dessen Punkte auf dem Ball liegen und die Wurfphysik wiedergeben.
TEST_F(Projektbefehle, VorfuehrprojektZeigtDenWurf) {
    QProcess cli;
    cli.start(QStringLiteral(KINOVARK_CLI), {"demo", Pfad("demo")});
    // Gives up after 60 seconds, so a hanging program fails the test instead of blocking it.
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    fenster->LoadProject(Pfad("demo/Wurf.Kinovark"));
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty()) << rueckfragen.meldungen.join('\n').toStdString();
    // A copy, because the quantities are calculated on it and the window's project should stay as
    // loaded.
    Projektdaten p = fenster->Projekt();
    ASSERT_EQ(p.Messpunkte.size(), 18u);
    EXPECT_EQ(p.Einstellungen.Laengeneinheit, "m");
    BerechneAlleMesspunkte(p);
    // Auf ein Pixel (1/300 m) genau die Wurfbahn, im Mittel die Fallbeschleunigung.
    double ay = 0;
    int mitBeschleunigung = 0;
    for (const TMesspunkt& punkt : p.Messpunkte) {
        // The throw starts at 200 ms, and from there t is in seconds. The point at 400 ms has t =
        // 0.2, so x should be 0.48 and y 0.68 - 0.1962 = 0.4838.
        const double t = (punkt.t - 200) / 1000.0;
        // 0.004 lies just above one pixel, which is 1/300 or about 0.0033 m.
        EXPECT_NEAR(punkt.x, 2.4 * t, 0.004) << punkt.t;
        EXPECT_NEAR(punkt.y, 3.4 * t - 9.81 / 2 * t * t, 0.004) << punkt.t;
        // Points without an acceleration carry KeinWertF, which would spoil the mean if it were
        // added.
        if (punkt.ay != KeinWertF) {
            ay += punkt.ay;
            ++mitBeschleunigung;
        }
    }
    // Also keeps the division below from running with zero, since a failing ASSERT ends the test
    // here.
    ASSERT_GT(mitBeschleunigung, 10);
    EXPECT_NEAR(ay / mitBeschleunigung, -9.81, 0.5);

    for (const TMesspunkt& punkt : p.Messpunkte) {
        // The video must stand at the time of the point before the frame is fetched, or the colour
        // would be read from another frame.
        fenster->Video().VideoPositionSetzen(punkt.t);
        QImage bild;
        ASSERT_TRUE(fenster->Video().VideoBildHolen(bild));
        const QColor ball = bild.pixelColor(punkt.PixelX, punkt.PixelY);
        // Much red together with little blue: a white or grey background fails on one of the two
        // limits, so the pixel must lie on the orange to red ball.
        EXPECT_GT(ball.red(), 180) << punkt.t;
        EXPECT_LT(ball.blue(), 120) << punkt.t;
    }
}

TEST(Videosuche, PfadNebenDerProjektdatei) {
    struct Fall {
        QString projekt, video, erwartet;
    };
    // Both kinds of slash separate folders, even mixed in one path, and the last one counts. The
    // folder of the project file keeps its own notation, and a project file without a folder gives
    // the bare video name.
    for (const Fall& f : {
             Fall{"/neu/ort/p.Kinovark", "C:\\Filme\\wurf.avi", "/neu/ort/wurf.avi"},
             Fall{"/neu/ort/p.Kinovark", "/alt/wurf.avi", "/neu/ort/wurf.avi"},
             Fall{"D:\\Schule\\p.Kinovark", "wurf.avi", "D:\\Schule\\wurf.avi"},
             Fall{"p.Kinovark", "/alt/wurf.avi", "wurf.avi"},
             Fall{"/neu/p.Kinovark", "C:\\Filme/gemischt\\wurf.avi", "/neu/wurf.avi"},
             Fall{"/neu/p.Kinovark", "", "/neu/"},
         })
        EXPECT_EQ(PfadNebenProjektdatei(f.projekt, f.video), f.erwartet) << f.video.toStdString();
}

TEST(Videosuche, SpeicherbarerPfad) {
    // The folder alone is longer than 255 characters, but the name is short, so the name is what
    // remains.
    const QString lang = "/" + QString(300, QLatin1Char('a')) + "/wurf.avi";
    // Here even the name is too long with 304 characters. The expected result is the first 255
    // characters of the whole path, that is the slash and 254 letters, without the ending.
    const QString langerName = "/" + QString(300, QLatin1Char('a')) + ".avi";
    struct Fall {
        QString pfad, erwartet;
    };
    // Umlauts and the euro sign exist in Windows-1252, so those paths stay whole. Ł and ź do not,
    // so that path shrinks to the file name.
    for (const Fall& f : {
             Fall{"/home/lehrer/Videos/Würfe/wurf 1.avi", "/home/lehrer/Videos/Würfe/wurf 1.avi"},
             Fall{"C:\\Filme\\€uro.avi", "C:\\Filme\\€uro.avi"},
             Fall{"/home/lehrer/Łódź/wurf.avi", "wurf.avi"},
             Fall{lang, "wurf.avi"},
             Fall{langerName, langerName.left(255)},
         })
        EXPECT_EQ(SpeicherbarerVideopfad(f.pfad), f.erwartet) << f.pfad.toStdString();
}

} // namespace
} // namespace kinovark::test
