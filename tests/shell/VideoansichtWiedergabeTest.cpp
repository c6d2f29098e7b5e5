/*
 * Works the playback controls of the video view with simulated clicks and keys and compares the
 * stored time, the slider, the labels and the drawn picture. The tests share one MPEG-1 video,
 * opened in SetUp. The expected picture number is worked out from that video's frame times, the
 * shown one is read from the bit band painted into the picture, so neither depends on what the
 * player says about itself. After a slider move the tests wait with Warte until the time has
 * followed, and compare only then.
 */
#include "VideoansichtFixture.h"

#include <QLabel>
#include <QToolButton>

namespace kinovark::test {
namespace {

using testvideo::Art;

class VideoansichtWiedergabe : public VideoansichtTest {
protected:
    void SetUp() override {
        VideoansichtTest::SetUp();
        video = &VideoOeffnen(Art::Mpeg1Mpg);
    }

    QToolButton& Knopf(const char* name) { return Im<QToolButton>(name); }
    QString AktuelleZeit() { return Im<QLabel>("LabelCurrentVideoTime").text(); }

    // Die Nummer des Bildes, das das zusammengesetzte Videobild zeigt, aus seinem Muster.
    int GezeigteBildnummer() { return testvideo::LiesBildnummer(Bild().Bild()); }

    // Das Bild, das zur Zeit t gehört: das letzte, dessen Zeit nicht nach t liegt.
    int BildZurZeit(int32_t t) const {
        // Goes through the whole list, and the last hit counts. With pictures at 0, 40 and 80 ms a
        // t of 79 gives 1; a t before the first picture leaves 0.
        int nummer = 0;
        for (size_t i = 0; i < video->bildzeiten.size(); ++i)
            if (video->bildzeiten[i] <= t)
                nummer = int(i);
        return nummer;
    }

    // Clears the field first, so the keys replace the old number instead of extending it. The keys
    // arrive one at a time, so the field passes through unfinished texts such as "0," on the way
    // to "0,08".
    void SchrittweiteTippen(const QString& text) {
        Schrittfeld().clear();
        QTest::keyClicks(&Schrittfeld(), text);
    }

    // Points to the object that VideoOeffnen returned by reference; it is not owned here.
    // BildZurZeit needs it, so it can be called only after SetUp.
    const testvideo::Testvideo* video = nullptr;
};

TEST_F(VideoansichtWiedergabe, SchrittknoepfeBleibenAnDenEnden) {
    QTest::mouseClick(&Knopf("SpeedButtonRew"), Qt::LeftButton);
    EXPECT_EQ(Einstellungen().Videozeit, 0);
    EXPECT_EQ(Regler().value(), 0);

    QTest::mouseClick(&Knopf("SpeedButtonEnd"), Qt::LeftButton);
    // The jump goes to the length of the video, not to the time of its last picture.
    const int32_t ende = fenster->Projekt().Video.VideoDauer;
    EXPECT_EQ(Einstellungen().Videozeit, ende);
    QTest::mouseClick(&Knopf("SpeedButtonFwd"), Qt::LeftButton);
    EXPECT_EQ(Einstellungen().Videozeit, ende);
    EXPECT_EQ(Regler().value(), ende);

    QTest::mouseClick(&Knopf("SpeedButtonPos1"), Qt::LeftButton);
    EXPECT_EQ(Einstellungen().Videozeit, 0);
    EXPECT_EQ(Regler().value(), 0);
}

TEST_F(VideoansichtWiedergabe, VorwaertsKurzVorDemEndeLandetAufDerDauer) {
    // Sets the length to 1000 ms by hand. A step of 40 from 980 would lead to 1020, past the end,
    // so the time must be cut to 1000.
    fenster->Steuerung().VideoSetzen(fenster->Projekt().Video.VideoDatei, 1000);
    Regler().setMaximum(1000);
    Regler().setValue(980);
    ASSERT_TRUE(Warte([&] { return Einstellungen().Videozeit == 980; }));
    QTest::mouseClick(&Knopf("SpeedButtonFwd"), Qt::LeftButton);
    EXPECT_EQ(Einstellungen().Videozeit, 1000);
    EXPECT_EQ(Regler().value(), 1000);
}

TEST_F(VideoansichtWiedergabe, SchrittweitenfeldRundetAufGanzeMillisekunden) {
    // The field holds seconds, the setting whole milliseconds: 0,0404 s is 40.4 ms and becomes 40,
    // 0,0416 s is 41.6 ms and becomes 42. The text itself is not rounded; only a typed point turns
    // into a comma.
    const struct {
        const char* getippt;
        const char* feld;
        int32_t schrittweite;
    } faelle[] = {{"0.1", "0,1", 100}, {"0,0404", "0,0404", 40}, {"0,0416", "0,0416", 42}};
    for (const auto& fall : faelle) {
        SchrittweiteTippen(QString::fromUtf8(fall.getippt));
        EXPECT_EQ(Schrittfeld().text(), QString::fromUtf8(fall.feld)) << fall.getippt;
        EXPECT_EQ(Einstellungen().Schrittweite, fall.schrittweite) << fall.getippt;
    }
    // Unfinished texts such as "0," must not be reported while typing.
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty());
}

TEST_F(VideoansichtWiedergabe, KeineZahlImSchrittweitenfeldWirdGemeldet) {
    SchrittweiteTippen(QStringLiteral("0,08"));
    // A lone comma is reported at once, without Enter, and the 80 ms from the entry before stay in
    // force.
    SchrittweiteTippen(QStringLiteral(","));
    EXPECT_EQ(rueckfragen.meldungen,
              QStringList{QStringLiteral("',' ist kein gültiger Gleitkommawert")});
    EXPECT_EQ(Einstellungen().Schrittweite, 80);

    Schrittfeld().clear();
    EXPECT_EQ(rueckfragen.meldungen.size(), 1) << "ein leeres Feld ohne Enter ändert nichts";
    QTest::keyClick(&Schrittfeld(), Qt::Key_Return);
    // value(1) gives an empty string if there is no second message, so the comparison fails
    // instead of reading past the end of the list.
    EXPECT_EQ(rueckfragen.meldungen.value(1),
              QStringLiteral("'' ist kein gültiger Gleitkommawert"));
    EXPECT_EQ(Einstellungen().Schrittweite, 80);
}

TEST_F(VideoansichtWiedergabe, ReglerSuchtDasBildUndSchreibtDieZeit) {
    // The order goes back from 1999 to 40 and forward again, so the picture has to be found in
    // both directions.
    const struct {
        int32_t t;
        const char* beschriftung;
    } faelle[] = {{120, "0,120 s"}, {1999, "1,999 s"}, {40, "0,040 s"}, {1000, "1,000 s"}};
    Regler().setSliderDown(true); // wie beim Ziehen mit der Maus
    for (const auto& fall : faelle) {
        Regler().setSliderPosition(fall.t);
        ASSERT_TRUE(Warte([&] { return AktuelleZeit() == QString::fromUtf8(fall.beschriftung); }))
            << AktuelleZeit().toStdString();
        EXPECT_EQ(Einstellungen().Videozeit, fall.t);
        // The number comes once from the picture itself and once from the player, so a right
        // number beside a stale picture is noticed.
        EXPECT_EQ(GezeigteBildnummer(), BildZurZeit(fall.t)) << fall.t;
        EXPECT_EQ(fenster->Video().AngezeigteBildnummer(), BildZurZeit(fall.t)) << fall.t;
    }
    Regler().setSliderDown(false);

    // Mit der Tastatur: ein Zeilenschritt ist die Schrittweite beim Öffnen.
    Regler().setFocus();
    // The last case left the slider at 1000, so one step of 40 ms leads to 1040.
    QTest::keyClick(&Regler(), Qt::Key_Right);
    ASSERT_TRUE(Warte([&] { return Einstellungen().Videozeit == 1040; }));
    EXPECT_EQ(GezeigteBildnummer(), BildZurZeit(1040));
}

TEST_F(VideoansichtWiedergabe, PauseHaeltDieErreichteStelleFest) {
    QTest::mouseClick(&Knopf("SpeedButtonPlay"), Qt::LeftButton);
    EXPECT_TRUE(Knopf("SpeedButtonPlay").isHidden());
    EXPECT_TRUE(Knopf("SpeedButtonPlaying").isVisible());
    QTest::qWait(300);
    QTest::mouseClick(&Knopf("SpeedButtonPlaying"), Qt::LeftButton);

    // How far 300 ms of playing gets is not fixed, so the test reads the position after the pause
    // and measures everything else against it.
    const int32_t erreicht = fenster->Video().VideoPositionLesen();
    EXPECT_GT(erreicht, 0);
    EXPECT_EQ(Einstellungen().Videozeit, erreicht);
    EXPECT_EQ(Regler().value(), erreicht);
    EXPECT_TRUE(Knopf("SpeedButtonPlay").isVisible());
    EXPECT_TRUE(Knopf("SpeedButtonPlaying").isHidden());
    QTest::qWait(50);
    EXPECT_EQ(Einstellungen().Videozeit, erreicht) << "der Takt hält die Stelle";
    EXPECT_EQ(GezeigteBildnummer(), BildZurZeit(erreicht));
}

TEST_F(VideoansichtWiedergabe, ZeitbeschriftungenNachDemZeitnullpunkt) {
    Regler().setValue(1240);
    // Without this wait the click on the zero button could come before the time has followed the
    // slider.
    ASSERT_TRUE(Warte([&] { return Einstellungen().Videozeit == 1240; }));
    QTest::mouseClick(&Knopf("SpeedButtonT0Definieren"), Qt::LeftButton);
    // The labels count from the new zero: the start is 0 - 1240 = -1240 ms, the end 2400 - 1240 =
    // 1160 ms.
    EXPECT_EQ(Im<QLabel>("LabelMinVideoTime").text(), QStringLiteral("-1,240 s "));
    EXPECT_EQ(Im<QLabel>("LabelCurrentVideoTime").text(), QStringLiteral("0,000 s"));
    EXPECT_EQ(Im<QLabel>("LabelMaxVideoTime").text(),
              QStringLiteral(" 1,160 s")); // 2400 ms Dauer
}

} // namespace
} // namespace kinovark::test
