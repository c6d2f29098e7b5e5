// Die Vorgänge der Sitzung ohne Fenster: neues Projekt, Video laden, Projekt öffnen,
// Wiederherstellung übernehmen, speichern; mit ihren Meldungen und dem Befehlszustand.
#include "video/Sitzung.h"

#include "common/Fehler.h"
#include "model/Projektdatei.h"
#include "support/Testvideo.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kinovark {
namespace {

// 64u << 20 is 64 × 1,048,576 = 67,108,864. It goes to the Sitzung constructor as its second
// argument.
constexpr std::size_t kKleinerSpeicher = 64u << 20;

class SitzungTest : public ::testing::Test {
protected:
    // Paths are built inside the temporary directory, so files written by a test disappear with
    // the fixture.
    QString Pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // Ein Projekt mit drei Punkten je 10 Pixel und 40 ms auseinander bei 0,01 m je Pixel:
    // der mittlere hat 0,1 m / 0,04 s = 2,5 m/s.
    QString ProjektSchreiben(const QString& videopfad) {
        Projektdaten projekt;
        projekt.Einstellungen.Laengeneinheit = QStringLiteral("m");
        projekt.Einstellungen.Skalierung = 0.01f;
        projekt.Video.VideoDatei = videopfad;
        projekt.Video.VideoDauer = video.dauer;
        for (int i = 0; i < 3; ++i)
            MesspunktSetzen(projekt, 10 * i, 0, 40 * i);
        const QString pfad = Pfad(QStringLiteral("wurf.Kinovark"));
        ProjektdateiSchreiben(projekt, pfad);
        return pfad;
    }

    // The spies count from their construction on. A test therefore creates this object after its
    // preparations and directly before the step under test, so that signals from the preparations
    // don't enter the counts.
    struct Meldungen {
        explicit Meldungen(Sitzung& s)
            : video(&s, &Sitzung::VideoGeaendert), zustand(&s, &Sitzung::BefehlszustandGeaendert),
              projekt(&s.Steuerung(), &Projektsteuerung::ProjektErsetzt) {}
        QSignalSpy video, zustand, projekt;
    };

    // ordner has to stay the first member: the initialisers of video and sitzung below already use
    // its path. Destruction runs the other way round, so the session is gone before the directory
    // is deleted.
    QTemporaryDir ordner;
    testvideo::Testvideo video = testvideo::Schreibe(testvideo::Art::Mpeg1OhneB, ordner.path());
    Sitzung sitzung{nullptr, kKleinerSpeicher, Pfad(QStringLiteral("kopie.Kinovark"))};
};

TEST_F(SitzungTest, VideoLadenOeffnetEinNeuesProjektAmErstenBild) {
    EXPECT_EQ(sitzung.Zustand(), (Befehlszustand{false, false}));
    // Without this point the later check for empty Messpunkte would hold even if VideoLaden kept
    // the old project.
    sitzung.Steuerung().MesspunktAufnehmen(5, 5, 0, {});
    const Meldungen meldungen(sitzung);

    sitzung.VideoLaden(video.pfad);

    EXPECT_TRUE(sitzung.Daten().Messpunkte.empty());
    EXPECT_EQ(sitzung.Daten().Video.VideoDatei, video.pfad);
    EXPECT_EQ(sitzung.Daten().Video.VideoDauer, video.dauer);
    EXPECT_EQ(sitzung.Daten().Einstellungen.Videozeit, 0);
    EXPECT_EQ(sitzung.Video().AngezeigteBildnummer(), 0);
    EXPECT_EQ(sitzung.Zustand(), (Befehlszustand{true, true}));
    EXPECT_GE(meldungen.projekt.count(), 1);
    EXPECT_GE(meldungen.video.count(), 1);
    // Exactly one message for the change from {false, false} to {true, true}. The project and
    // video signals above may come more than once, so they are checked with a lower bound.
    EXPECT_EQ(meldungen.zustand.count(), 1);
}

TEST_F(SitzungTest, UnabspielbaresVideoMeldetUndLaesstEinLeeresProjektOhneVideo) {
    // A playable video is loaded first, so that the checks at the end show the failed load
    // removing it rather than finding an untouched session.
    sitzung.VideoLaden(video.pfad);
    const QString kaputt = Pfad(QStringLiteral("kaputt.avi"));
    QFile datei(kaputt);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("kein Video");
    datei.close();

    try {
        sitzung.VideoLaden(kaputt);
        // FAIL leaves the test function, so a load that wrongly succeeds doesn't reach the checks
        // below.
        FAIL() << "kein Fehler";
    } catch (const Fehler& fehler) {
        EXPECT_EQ(fehler.text(),
                  QStringLiteral("Die ausgewählte Datei kann nicht wiedergegeben werden."));
    }
    EXPECT_EQ(sitzung.Zustand(), (Befehlszustand{false, false}));
    EXPECT_TRUE(sitzung.Video().VideoGroesseLesen().isEmpty());
    EXPECT_TRUE(sitzung.Daten().Video.VideoDatei.isEmpty());
}

// Das Video liegt nicht mehr am gespeicherten Ort, aber neben der Projektdatei.
TEST_F(SitzungTest, ProjektOeffnenFindetDasVideoDanebenUndRechnetDiePunkte) {
    const QString name = QFileInfo(video.pfad).fileName();
    // The directory /nirgends is made up, but the file name is that of the test video, which lies
    // in ordner beside the project file. The search can therefore succeed by name and not by the
    // stored path.
    const QString projektpfad = ProjektSchreiben(QStringLiteral("/nirgends/") + name);
    const Meldungen meldungen(sitzung);

    ASSERT_TRUE(sitzung.ProjektOeffnen(projektpfad, true));

    const Projektdaten& p = sitzung.Daten();
    EXPECT_EQ(p.Video.VideoDatei, video.pfad);
    EXPECT_EQ(p.Projektdatei, projektpfad);
    EXPECT_EQ(p.Dateiversion, 120);
    EXPECT_EQ(p.Modus, Klickmodus::Messen);
    // Replacing the stored video path with the found one must not count as a change by the user.
    EXPECT_FALSE(sitzung.Steuerung().Geaendert());
    ASSERT_EQ(p.Messpunkte.size(), 3u);
    // The same value follows across both neighbours: 20 pixels × 0.01 m = 0.2 m in 0.08 s gives
    // 2.5 m/s.
    EXPECT_NEAR(p.Messpunkte[1].v, 2.5, 1e-4);
    EXPECT_EQ(sitzung.Zustand(), (Befehlszustand{true, true}));
    EXPECT_EQ(meldungen.zustand.count(), 1);
    EXPECT_GE(meldungen.video.count(), 1);
}

TEST_F(SitzungTest, ProjektOhneVideoWirdEinNeuesProjekt) {
    sitzung.VideoLaden(video.pfad);
    const QString projektpfad = ProjektSchreiben(QStringLiteral("/nirgends/fehlt.mpg"));

    // A missing video is reported by the return value, while an unreadable project file throws.
    // Here the project that was open is given up as well, although the file itself could be read.
    EXPECT_FALSE(sitzung.ProjektOeffnen(projektpfad, false));

    EXPECT_TRUE(sitzung.Daten().Messpunkte.empty());
    EXPECT_TRUE(sitzung.Daten().Projektdatei.isEmpty());
    EXPECT_EQ(sitzung.Zustand(), (Befehlszustand{false, false}));
}

TEST_F(SitzungTest, UnlesbareProjektdateiAendertNichts) {
    sitzung.VideoLaden(video.pfad);
    // This point is what a failed opening could destroy; the size check after the exception looks
    // for it.
    sitzung.Steuerung().MesspunktAufnehmen(5, 5, 0, {});
    const Meldungen meldungen(sitzung);

    EXPECT_THROW(sitzung.ProjektOeffnen(Pfad(QStringLiteral("fehlt.Kinovark")), true), Fehler);

    EXPECT_EQ(sitzung.Daten().Messpunkte.size(), 1u);
    EXPECT_EQ(sitzung.Zustand(), (Befehlszustand{true, true}));
    // No ProjektErsetzt at all means that the project wasn't even replaced for a moment and then
    // restored.
    EXPECT_EQ(meldungen.projekt.count(), 0);
    // The flag must also be down after leaving by exception, not just after a successful load.
    EXPECT_FALSE(sitzung.Daten().Ladevorgang);
}

// Wiederhergestellte Punkte ohne auffindbares Video lassen sich nur noch speichern.
TEST_F(SitzungTest, WiederhergestelltePunkteOhneVideoLassenSichSpeichern) {
    Projektdaten kopie;
    MesspunktSetzen(kopie, 1, 2, 0);
    kopie.Video.VideoDatei = QStringLiteral("/nirgends/fehlt.mpg");

    // As with ProjektOeffnen, false stands for the video not being found, but here the points are
    // kept, since they exist nowhere else on disk.
    EXPECT_FALSE(sitzung.WiederhergestelltesUebernehmen(kopie));

    EXPECT_EQ(sitzung.Zustand(), (Befehlszustand{false, true}));
    EXPECT_TRUE(sitzung.Steuerung().Geaendert());
    const QString ziel = Pfad(QStringLiteral("gerettet.Kinovark"));
    sitzung.Speichern(ziel);
    // Saving ends the changed state that taking over the copy had set. The file is then read back
    // to prove that the point really arrived in it.
    EXPECT_FALSE(sitzung.Steuerung().Geaendert());
    Projektdaten gelesen;
    ProjektdateiLesen(gelesen, ziel);
    EXPECT_EQ(gelesen.Messpunkte.size(), 1u);

    sitzung.NeuesProjekt();
    EXPECT_EQ(sitzung.Zustand(), (Befehlszustand{false, false}));
}

// Wer auf eine Meldung hin liest, liest schon die nachgerechneten Werte.
TEST_F(SitzungTest, AbgeleiteteGroessenSindBeimSignalAktuell) {
    Projektsteuerung& steuerung = sitzung.Steuerung();
    steuerung.Aendern(QStringLiteral("Skalierung"), Merkmal::Kalibrierung,
                      [](Einstellungsstand& s) { s.Einstellungen.Skalierung = 0.01f; });
    std::vector<float> gelesen;
    QObject::connect(&steuerung, &Projektsteuerung::PunkteGeaendert, [&] {
        const auto& punkte = steuerung.Daten().Messpunkte;
        // The signal for the first point finds just one entry and is skipped, so three recorded
        // points leave two readings.
        if (punkte.size() >= 2)
            gelesen.push_back(punkte[1].v);
    });
    for (int i = 0; i < 3; ++i)
        steuerung.MesspunktAufnehmen(10 * i, 0, 40 * i, {});
    ASSERT_EQ(gelesen.size(), 2u);
    // Mit zwei Punkten hat der zweite keine Geschwindigkeit, mit drei 2,5 m/s.
    EXPECT_NEAR(gelesen.back(), 2.5, 1e-4);

    steuerung.Aendern(QStringLiteral("Skalierung"), Merkmal::Kalibrierung,
                      [](Einstellungsstand& s) { s.Einstellungen.Skalierung = 0.02f; });
    // Twice the scaling doubles the speed: 10 pixels × 0.02 m = 0.2 m in 0.04 s gives 5 m/s.
    // Undoing must recompute the points too, not just put the setting back.
    EXPECT_NEAR(steuerung.Daten().Messpunkte[1].v, 5.0, 1e-4);
    steuerung.Rueckgaengig();
    EXPECT_NEAR(steuerung.Daten().Messpunkte[1].v, 2.5, 1e-4);
}

} // namespace
} // namespace kinovark
