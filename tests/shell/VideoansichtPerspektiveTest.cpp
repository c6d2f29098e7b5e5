/*
 * Checks how four clicked corners and the real size of a sheet become a rectification in the
 * project, which then converts later clicks to metres. A simulated camera projects the sheet into
 * the image, so the tests know the pixel to click and can work out the true position behind it.
 * The button switches the click mode, and the fourth usable corner opens the size dialog, so
 * MassGeben() has to supply the answer beforehand.
 */
#include "VideoansichtFixture.h"

#include "capture/DialogPerspektiveEntzerren.h"
#include "model/Perspektive.h"
#include "support/Schraegkamera.h"
#include "tables/Wertetabelle.h"

#include <QPushButton>

namespace kinovark::test {
namespace {

using testvideo::Art;

// Ein Blatt 1,2 m × 0,8 m, 40° gekippt und 10° gedreht gefilmt, im Bild des großen
// Testvideos (416 × 512); die Ecken werden durcheinander geklickt.
class VideoansichtPerspektive : public VideoansichtTest {
protected:
    Schraegkamera kamera{40, 10, 3.0, 325.0, 416.0, 512.0};

    QPoint Ecke(double X, double Y) const { return kamera.Bildstelle(X, Y).toPoint(); }
    // Measured from the centre of the sheet, with y upwards: half of 1.2 m and of 0.8 m. The order
    // is bottom right, top left, top right, bottom left, so the program has to sort the corners
    // itself.
    std::array<QPoint, 4> Ecken() const {
        return {Ecke(0.6, -0.4), Ecke(-0.6, 0.4), Ecke(0.6, 0.4), Ecke(-0.6, -0.4)};
    }

    QPushButton& Knopf() { return Im<QPushButton>("SpeedButtonPerspektiveEntzerren"); }

    // Der Maßdialog bekommt Breite und Höhe in Metern.
    void MassGeben(const QString& breite, const QString& hoehe) {
        // Copies both texts, because the dialog opens only after this method has returned.
        rueckfragen.beiModal = [=](QDialog& dialog) {
            if (auto* d = qobject_cast<TDialogPerspektiveEntzerren*>(&dialog)) {
                d->EditBreite()->setText(breite);
                d->EditHoehe()->setText(hoehe);
                d->ButtonOkayClick();
                return d->result();
            }
            return int(QDialog::Accepted);
        };
    }

    std::optional<Perspektive> Entzerrung() {
        return PerspektiveLesen(fenster->Projekt().Zusatzdaten);
    }
};

TEST_F(VideoansichtPerspektive, VierEckenUndMassEntzerrenDieTabelle) {
    VideoOeffnen(Art::Gross);
    rueckfragen.modaleDialoge.clear(); // der erste Kalibrierdialog beim Laden
    MassGeben(QStringLiteral("1,2"), QStringLiteral("0,8"));
    QTest::mouseClick(&Knopf(), Qt::LeftButton);
    EXPECT_TRUE(Knopf().isChecked());
    for (const QPoint ecke : Ecken())
        Klick(ecke);
    EXPECT_EQ(rueckfragen.modaleDialoge, QStringList{"Perspektive entzerren"});
    ASSERT_TRUE(Entzerrung());
    EXPECT_EQ(Entzerrung()->Ecken[0], QPointF(Ecke(-0.6, 0.4))) << "links oben zuerst";
    EXPECT_FALSE(Knopf().isChecked());
    EXPECT_EQ(fenster->Projekt().Modus, Klickmodus::Messen);
    EXPECT_TRUE(Punkte().empty()) << "Eckenklicks sind keine Messpunkte";

    // Das Rechteck liegt hellgrün über dem Bild: die Mitte der unteren Seite.
    const QPoint unten = (Ecke(-0.6, -0.4) + Ecke(0.6, -0.4)) / 2;
    // Halfway between two corners in the image is still on the drawn side, although under
    // perspective it is not the middle of the sheet's edge. The wait gives the view time to
    // redraw.
    ASSERT_TRUE(Warte([&] { return Bild().Bild().pixelColor(unten) == QColor(0, 255, 0); }))
        << Bild().Bild().pixelColor(unten).name().toStdString();

    QTest::mouseClick(&Im<QPushButton>("SpeedButtonKoordinatenursprungSetzen"), Qt::LeftButton);
    const QPoint ursprung = Ecke(0, 0);
    Klick(ursprung);
    const QPoint fern = Ecke(0.5, 0.3);
    Klick(fern);
    ASSERT_EQ(Punkte().size(), 1u);
    // The expected value is calculated back from the whole pixels that were clicked, not taken as
    // 0.5 and 0.3, and counts from the origin like the table.
    const QPointF null = kamera.Ebenenpunkt(ursprung), wahr = kamera.Ebenenpunkt(fern) - null;
    const auto* tabelle = Im<Wertetabelle>("StringGridWertetabelle").model();
    const auto zahl = [&](int spalte) {
        return tabelle->index(0, spalte).data().toString().replace(',', '.').toDouble();
    };
    // Ganze Pixel bei Ecken und Klick: am fernen Rand des kleinen Bildes fast 1 cm je Pixel.
    EXPECT_NEAR(zahl(2), wahr.x(), 0.015);
    EXPECT_NEAR(zahl(3), wahr.y(), 0.015);

    fenster->Steuerung().Rueckgaengig(); // der Punkt
    fenster->Steuerung().Rueckgaengig(); // der Ursprung
    fenster->Steuerung().Rueckgaengig(); // die Entzerrung
    EXPECT_FALSE(Entzerrung());
    // A single redo brings back the rectification alone, because it was undone last.
    fenster->Steuerung().Wiederherstellen();
    EXPECT_TRUE(Entzerrung());
}

TEST_F(VideoansichtPerspektive, SchlechteEckenMeldenUndLassenNeuKlicken) {
    VideoOeffnen(Art::Gross);
    rueckfragen.modaleDialoge.clear(); // der erste Kalibrierdialog beim Laden
    MassGeben(QStringLiteral("1"), QStringLiteral("1"));
    QTest::mouseClick(&Knopf(), Qt::LeftButton);
    // The first three are almost in line: at x = 150 the line from (50, 50) to (250, 51) runs at
    // 50.5, half a pixel from the second corner. An exact test for collinearity would let them
    // pass.
    for (const QPoint ecke : {QPoint(50, 50), QPoint(150, 50), QPoint(250, 51), QPoint(150, 300)})
        Klick(ecke);
    EXPECT_EQ(rueckfragen.meldungen.size(), 1);
    EXPECT_TRUE(rueckfragen.meldungen.value(0).contains("auf einer Geraden"));
    EXPECT_TRUE(rueckfragen.modaleDialoge.isEmpty());
    EXPECT_FALSE(Entzerrung());
    EXPECT_FALSE(fenster->Steuerung().Geaendert());
    EXPECT_EQ(fenster->Projekt().Modus, Klickmodus::PerspektiveSetzen);

    // The mode is still active, so four new corners are enough without pressing the button again.
    for (const QPoint ecke : Ecken())
        Klick(ecke);
    EXPECT_TRUE(Entzerrung());
}

// "Skalierung festlegen" fragt, bevor es die Entzerrung durch einen Maßstab ersetzt.
TEST_F(VideoansichtPerspektive, SkalierungFestlegenFragtVorDemErsetzen) {
    VideoOeffnen(Art::Gross);
    MassGeben(QStringLiteral("1,2"), QStringLiteral("0,8"));
    QTest::mouseClick(&Knopf(), Qt::LeftButton);
    for (const QPoint ecke : Ecken())
        Klick(ecke);
    QPushButton& skalierung = Im<QPushButton>("SpeedButtonSkalierungSetzen");

    rueckfragen.antworten = {Antwort::Nein};
    QTest::mouseClick(&skalierung, Qt::LeftButton);
    EXPECT_EQ(rueckfragen.fragen.size(), 1);
    EXPECT_FALSE(skalierung.isChecked());
    EXPECT_TRUE(Entzerrung());

    rueckfragen.antworten = {Antwort::Ja};
    QTest::mouseClick(&skalierung, Qt::LeftButton);
    EXPECT_TRUE(skalierung.isChecked());
    // The rectification goes as soon as the answer is yes, before a new reference line is clicked.
    EXPECT_FALSE(Entzerrung());
}

} // namespace
} // namespace kinovark::test
