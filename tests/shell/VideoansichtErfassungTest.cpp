/*
 * Drives the recording of measuring points with mouse events and checks what reaches the project,
 * the slider and the value table. The current click mode decides what a click on the image means:
 * end of the reference line, origin or measuring point, and a recorded point moves the video on by
 * one step of 40 ms. Settings are read through references into the project, so they show the state
 * after later clicks too. The last tests share four recorded points and select or delete them
 * through the table.
 */
#include "VideoansichtFixture.h"

#include "tables/Wertetabelle.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace kinovark::test {
namespace {

using testvideo::Art;

using VideoansichtErfassung = VideoansichtTest;

QStringList Spalte(const Wertetabelle& grid, int spalte) {
    QStringList texte;
    for (int zeile = 0; zeile < grid.model()->rowCount(); ++zeile)
        texte << grid.model()->index(zeile, spalte).data().toString();
    return texte;
}

TEST_F(VideoansichtErfassung, GefuehrteKalibrierungNimmtErstDenViertenKlickAuf) {
    GefuehrtOeffnen(Art::Gross, QStringLiteral("1"));
    EXPECT_EQ(rueckfragen.modaleDialoge, QStringList{"Setzen der Bezugslänge"});

    Klick({100, 100});
    Klick({400, 500});
    EXPECT_EQ(rueckfragen.modaleDialoge,
              (QStringList{"Setzen der Bezugslänge", "Setzen der Bezugslänge",
                           "Setzen des Koordinatenursprungs"}));
    const TProjektEinstellungen& e = Einstellungen();
    // From (100, 100) to (400, 500) it is 300 pixels across and 400 down, so the length is 500,
    // and 1 m / 500 gives 0.002.
    EXPECT_EQ(e.BezugslaengePixel, 500);
    EXPECT_FLOAT_EQ(e.Skalierung, 0.002f);
    EXPECT_EQ(e.Laengeneinheit, "m");
    EXPECT_EQ(fenster->Projekt().Modus, Klickmodus::UrsprungSchritt2);
    EXPECT_TRUE(Punkte().empty());

    Klick({50, 450});
    EXPECT_EQ(std::pair(e.UrsprungX, e.UrsprungY), std::pair(50, 450));
    EXPECT_EQ(fenster->Projekt().Modus, Klickmodus::Messen);
    EXPECT_TRUE(Punkte().empty());

    Klick({150, 350});
    ASSERT_EQ(Punkte().size(), 1u);
    const Wertetabelle& grid = Im<Wertetabelle>("StringGridWertetabelle");
    // x is (150 - 50) · 0.002 = 0.200. Pixel rows count downwards but y points up, so y is (450 -
    // 350) · 0.002 = 0.200.
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "x [in m]");
    EXPECT_EQ(grid.model()->index(0, 2).data().toString(), "0,200");
    EXPECT_EQ(grid.model()->index(0, 3).data().toString(), "0,200");
}

// The diagonal measures 1.41 pixels, but the length is kept as a whole number: 1. The scale is
// therefore 0.5 / 1 and not 0.354.
TEST_F(VideoansichtErfassung, BezugslinieAufNachbarpixelnIstEinPixelLang) {
    GefuehrtOeffnen(Art::Mpeg1Mpg, QStringLiteral("0,5"));
    Klick({10, 10});
    Klick({11, 11});
    EXPECT_EQ(Einstellungen().BezugslaengePixel, 1);
    EXPECT_FLOAT_EQ(Einstellungen().Skalierung, 0.5f);
}

TEST_F(VideoansichtErfassung, ZehnKlicksMitFortschrittNehmenAlleVierzigMillisekundenAuf) {
    VideoOeffnen(Art::Mpeg1Mpg);
    for (int i = 0; i < 10; ++i)
        Klick({20 + 10 * i, 60});
    ASSERT_EQ(Punkte().size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Punkte()[size_t(i)].t, 40 * i);
    EXPECT_EQ(Einstellungen().Videozeit, 400);
    EXPECT_EQ(Regler().value(), 400);
    // Gives the view's timer a chance to run; it must not change the time again.
    QTest::qWait(30);
    EXPECT_EQ(Einstellungen().Videozeit, 400);
}

TEST_F(VideoansichtErfassung, MittlereTasteNimmtNichtsAufRechteWieLinke) {
    VideoOeffnen(Art::Mpeg1Mpg);
    Klick({30, 40}, Qt::MiddleButton);
    EXPECT_TRUE(Punkte().empty());
    EXPECT_EQ(Einstellungen().Videozeit, 0);

    Klick({30, 40}, Qt::RightButton);
    ASSERT_EQ(Punkte().size(), 1u);
    EXPECT_EQ(std::tuple(Punkte()[0].PixelX, Punkte()[0].PixelY, Punkte()[0].t),
              std::tuple(30, 40, 0));
    EXPECT_EQ(Einstellungen().Videozeit, 40);
}

TEST_F(VideoansichtErfassung, LupeNurSolangeEineTasteGedruecktIst) {
    VideoOeffnen(Art::Mpeg1Mpg);
    QWidget& lupe = Im<QWidget>("ImageLupe");
    EXPECT_FALSE(lupe.isVisible());
    for (const Qt::MouseButton taste : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
        QTest::mousePress(&Bild(), taste, {}, {80, 100});
        EXPECT_TRUE(lupe.isVisible()) << taste;
        // QRect::bottom() is the last row inside the rectangle: with the mouse in row 100 the
        // magnifier ends in row 89, and rows 90 to 99 stay free.
        EXPECT_EQ(lupe.geometry().bottom(), Bild().y() + 100 - 11) << "10 px über der Maus";
        QTest::mouseRelease(&Bild(), taste, {}, {80, 100});
        EXPECT_FALSE(lupe.isVisible()) << taste;
    }

    QPushButton& lupenknopf = Im<QPushButton>("SpeedButtonLupenmodus");
    // The button shows the magnifier without a pressed mouse button; the next click on the image
    // hides it and releases the button.
    QTest::mouseClick(&lupenknopf, Qt::LeftButton);
    EXPECT_TRUE(lupe.isVisible());
    Klick({60, 70});
    EXPECT_FALSE(lupe.isVisible());
    EXPECT_FALSE(lupenknopf.isChecked());
    // Left and right button in the loop gave one point each, the middle one none, and this click
    // adds the third.
    EXPECT_EQ(Punkte().size(), 3u) << "der Lupenknopf hindert die Aufnahme nicht";
}

TEST_F(VideoansichtErfassung, SkalierungFestlegenZweimalKehrtZumMessenZurueck) {
    VideoOeffnen(Art::Mpeg1Mpg);
    // Real values first, so that the comparison with KeinWert at the end proves that the reference
    // line was cleared.
    EinstellungenAendern([](TProjektEinstellungen& e) {
        e.BezugX1 = e.BezugY1 = 5;
        e.BezugX2 = e.BezugY2 = 50;
    });
    const TProjektEinstellungen& e = Einstellungen();
    QPushButton& knopf = Im<QPushButton>("SpeedButtonSkalierungSetzen");
    QTest::mouseClick(&knopf, Qt::LeftButton);
    EXPECT_TRUE(knopf.isChecked());
    EXPECT_EQ(fenster->Projekt().Modus, Klickmodus::SkalierungSetzen);
    QTest::mouseClick(&knopf, Qt::LeftButton);
    EXPECT_FALSE(knopf.isChecked());
    EXPECT_EQ(fenster->Projekt().Modus, Klickmodus::Messen);
    for (const int32_t wert : {e.BezugX1, e.BezugY1, e.BezugX2, e.BezugY2})
        EXPECT_EQ(wert, KeinWert);
}

TEST_F(VideoansichtErfassung, ZeitnullpunktVerschiebtReglerbeschriftungUndTabelle) {
    VideoOeffnen(Art::Mpeg1Mpg);
    Regler().setValue(1240);
    // The project follows the slider only with the view's timer. Without the wait the zero point
    // could be set at the old time.
    ASSERT_TRUE(Warte([&] { return Einstellungen().Videozeit == 1240; }));
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonT0Definieren"), Qt::LeftButton);
    EXPECT_FLOAT_EQ(Einstellungen().t0, 1240.0f);
    // The slider begins at video time 0, and (0 - 1240) / 1000 is -1.240 s.
    EXPECT_EQ(Im<QLabel>("LabelMinVideoTime").text(), "-1,240 s ");
    Klick({40, 60});
    ASSERT_EQ(Punkte().size(), 1u);
    // The point keeps the plain video time; t0 is subtracted only for the table, 1240 - 1240 = 0.
    EXPECT_EQ(Punkte()[0].t, 1240);
    EXPECT_EQ(Im<Wertetabelle>("StringGridWertetabelle").model()->index(0, 1).data().toString(),
              "0,000");
}

// Vier Punkte um den Ursprung (80, 60) bei Skalierung 0,01 m je Pixel.
class VideoansichtWertetabelle : public VideoansichtTest {
protected:
    // Each click moves the video on, so the points lie at 0, 40, 80 and 120 ms. Both x and y take
    // positive, negative and zero values.
    void SetUp() override {
        VideoansichtTest::SetUp();
        VideoOeffnen(Art::Mpeg1Mpg);
        EinstellungenAendern([](TProjektEinstellungen& e) {
            e.UrsprungX = 80;
            e.UrsprungY = 60;
            e.Skalierung = 0.01f;
            e.Laengeneinheit = QStringLiteral("m");
        });
        for (const QPoint stelle :
             {QPoint(90, 80), QPoint(80, 40), QPoint(70, 60), QPoint(100, 50)})
            Klick(stelle);
        QApplication::processEvents();
    }

    Wertetabelle& Grid() { return Im<Wertetabelle>("StringGridWertetabelle"); }

    void ZeileWaehlen(int zeile) {
        // visualRect() returns viewport coordinates, so the click must go to the viewport, and the
        // row must be in its visible area.
        const QRect zelle = Grid().visualRect(Grid().model()->index(zeile, 1));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, zelle.center());
    }

    // Hintergrund und, falls vorhanden, die Schriftfarbe der Zelle aus dem gemalten Bild.
    QColor Hintergrund(const QImage& bild, int zeile, int spalte) {
        const QRect zelle = Grid().visualRect(Grid().model()->index(zeile, spalte));
        // Two pixels in from the corner, to sample the fill and not the text. The image must be a
        // grab of the viewport for the positions to fit.
        return bild.pixelColor(zelle.topLeft() + QPoint(2, 2));
    }
    // One pixel of exactly this colour is enough; smoothed letter edges are mixed with the
    // background and do not match.
    bool HatSchrift(const QImage& bild, int zeile, int spalte, QColor farbe) {
        const QRect zelle = Grid().visualRect(Grid().model()->index(zeile, spalte));
        for (int y = zelle.top(); y <= zelle.bottom(); ++y)
            for (int x = zelle.left(); x <= zelle.right(); ++x)
                if (bild.pixelColor(x, y) == farbe)
                    return true;
        return false;
    }
};

TEST_F(VideoansichtWertetabelle, TexteUndFarbenDerPunkte) {
    EXPECT_EQ(Spalte(Grid(), 0), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(Spalte(Grid(), 1), (QStringList{"0,000", "0,040", "0,080", "0,120"}));
    EXPECT_EQ(Spalte(Grid(), 2), (QStringList{"0,100", "0,000", "-0,100", "0,200"}));
    EXPECT_EQ(Spalte(Grid(), 3), (QStringList{"-0,200", "0,200", "0,000", "0,100"}));

    ZeileWaehlen(3);
    const QImage bild = Grid().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor weiss(Qt::white), grau(238, 238, 238), orange(242, 193, 119);
    const QColor gruen(0, 128, 0), rot(255, 0, 0), mittelgrau(128, 128, 128);
    EXPECT_EQ(Hintergrund(bild, 0, 2), weiss);
    EXPECT_EQ(Hintergrund(bild, 1, 2), grau);
    EXPECT_EQ(Hintergrund(bild, 3, 2), orange);
    // Positive values are green, negative ones red, zero is medium grey. Row 3 with x = 0.200
    // would be green if it were not selected.
    EXPECT_TRUE(HatSchrift(bild, 0, 2, gruen));
    EXPECT_TRUE(HatSchrift(bild, 0, 3, rot));
    EXPECT_TRUE(HatSchrift(bild, 1, 2, mittelgrau));
    EXPECT_TRUE(HatSchrift(bild, 2, 2, rot));
    EXPECT_FALSE(HatSchrift(bild, 3, 2, gruen)) << "die gewählte Zeile schreibt schwarz";
}

TEST_F(VideoansichtWertetabelle, ZeileDreiWaehlenSpringtZumPunkt) {
    AuswahlAendern([](TMesspunktauswahl& a) { a.MesspunktHervorgehoben = true; });
    ZeileWaehlen(2);
    // Row 2 is the third click, at 80 ms, and 80 / 40 gives image 2.
    EXPECT_EQ(Einstellungen().Videozeit, 80);
    EXPECT_EQ(Regler().value(), 80);
    EXPECT_EQ(fenster->Video().AngezeigteBildnummer(), 2);
    EXPECT_EQ(Einstellungen().MesspunktMarkiert, 1);
    EXPECT_EQ(Einstellungen().MarkierterMesspunkt, 2);
    EXPECT_EQ(Auswahl().AusgewaehlterMesspunkt, 2);
    EXPECT_FALSE(Auswahl().MesspunktHervorgehoben);
    QTest::qWait(30);
    EXPECT_EQ(Einstellungen().Videozeit, 80) << "der Regler hält die Zeit";
}

TEST_F(VideoansichtWertetabelle, EntfLoeschtDieGewaehlteZeileUndLaesstEineLuecke) {
    ZeileWaehlen(1);
    QTest::keyClick(&Grid(), Qt::Key_Delete);
    // The remaining rows keep their numbers instead of closing up to 1, 2, 3. The mark stays at
    // index 1, which now holds point 3.
    EXPECT_EQ(Spalte(Grid(), 0), (QStringList{"1", "3", "4"}));
    EXPECT_EQ(Einstellungen().MesspunktMarkiert, 1) << "Markierung bleibt auf Zeile 2";
    EXPECT_EQ(Einstellungen().MarkierterMesspunkt, 1);
}

// With three points left, index 3 no longer exists. The mark is therefore cleared, whereas after a
// deletion further up it stays at its index.
TEST_F(VideoansichtWertetabelle, MarkierungErlischtMitIhremLetztenPunkt) {
    ZeileWaehlen(3);
    ASSERT_EQ(Einstellungen().MesspunktMarkiert, 1);
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonMesspunktLoeschen"), Qt::LeftButton);
    EXPECT_EQ(Punkte().size(), 3u);
    EXPECT_EQ(Einstellungen().MesspunktMarkiert, 0);
}

} // namespace
} // namespace kinovark::test
