/*
 * Drives the main window with simulated clicks and keys and checks what they leave in the widgets,
 * the video picture and the project. Starting states are set through Steuerung() or by loading a
 * small video, then the switches between video, table and enlarged diagram are exercised. Several
 * tests read the same fact from the widget and from fenster->Projekt(), so that display and stored
 * data cannot drift apart unnoticed. Where sizes or pixels are compared, pending events are
 * processed first.
 */
#include "FensterFixture.h"
#include "model/Pfeiloptionen.h"
#include "video/Pfeile.h"
#include "video/VideoBild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace kinovark::test {
namespace {

class Ansichten : public FensterTest {
protected:
    // Die Trendkurve, die das Projekt gespeichert hat, wie nach dem Öffnen einer Datei.
    void TrendkurveSpeichern(int32_t trendkurve) {
        fenster->Steuerung().Aendern(
            QStringLiteral("Trendkurve"), Merkmal::Diagramm,
            [trendkurve](Einstellungsstand& s) { s.Diagramm.Trendkurve = trendkurve; });
    }
};

TEST_F(Ansichten, ReiterUndAktuelleZeitBleibenBeimVerbreiternMittig) {
    // The odd width checks the rounding: (1921 - 320) / 2 gives 800, the half pixel is dropped.
    for (const int breite : {992, 1500, 1921}) {
        fenster->resize(breite, 687);
        QApplication::processEvents();
        Kopfleiste& leiste = Leiste();
        EXPECT_EQ(leiste.width(), breite);
        EXPECT_EQ(Element<QWidget>(leiste, "PanelReiter").x(), (breite - 320) / 2);
        // QRect::right() is x + width - 1, so a strip flush with the window edge ends at breite -
        // 1.
        EXPECT_EQ(Element<QWidget>(leiste, "Panel007").geometry().right(), breite - 1);

        Zeitleiste& zeit = Im<Zeitleiste>("PanelZeitleiste");
        const QRect aktuell = Element<QLabel>(zeit, "LabelCurrentVideoTime").geometry();
        EXPECT_EQ(aktuell.x(), (zeit.width() - 81) / 2);
        // x + width is the first pixel to the right of the label, so the button keeps a gap of two
        // pixels and moves along with the centred label.
        EXPECT_EQ(Element<QToolButton>(zeit, "SpeedButtonT0Definieren").x(),
                  aktuell.x() + aktuell.width() + 2);
    }
}

TEST_F(Ansichten, ZweiDoppelklicksAufDenStreifenVerbergenDieOptionenWieder) {
    QWidget& optionen = Im<QWidget>("PanelOptionen");
    QWidget& streifen = Im<QWidget>("Panel007");
    // isHidden() asks only for the widget's own state, while isVisible() also needs every parent
    // to be shown. The pair therefore proves more than one call and its negation.
    EXPECT_TRUE(optionen.isHidden());
    QTest::mouseDClick(&streifen, Qt::LeftButton);
    EXPECT_TRUE(optionen.isVisible());
    QTest::mouseDClick(&streifen, Qt::LeftButton);
    EXPECT_TRUE(optionen.isHidden());
}

TEST_F(Ansichten, OptionenSetzenDieProjektschalter) {
    QCheckBox& fortschritt = Im<QCheckBox>("CheckBoxAutomatischerFortschritt");
    QCheckBox& alle = Im<QCheckBox>("CheckBoxAlleMesspunkteZeigen");
    QTest::mouseDClick(&Im<QWidget>("Panel007"), Qt::LeftButton);
    EXPECT_TRUE(fortschritt.isChecked());
    EXPECT_TRUE(alle.isChecked());
    QTest::mouseClick(&fortschritt, Qt::LeftButton);
    QTest::mouseClick(&alle, Qt::LeftButton);
    // The project keeps these switches as numbers, with 0 for off; the boxes are checked
    // separately below.
    EXPECT_EQ(fenster->Projekt().Einstellungen.AutomatischerFortschritt, 0);
    EXPECT_EQ(fenster->Projekt().Einstellungen.AlleMesspunkteZeigen, 0);
    EXPECT_FALSE(fortschritt.isChecked());
    EXPECT_FALSE(alle.isChecked());
}

// Die Pfeile im Optionsfeld: ohne Kalibrierung die Bitte statt eines Hakens; kalibriert steht
// der Schalter im Projekt, der Maßstab aus den Daten im Feld, ein eingetippter gilt nach Enter,
// und im Videobild erscheint der grüne Pfeil.
TEST_F(Ansichten, PfeileBrauchenKalibrierungUndZeigenSichImBild) {
    KleinesVideoLaden();
    PunkteSetzen(4);
    QTest::mouseDClick(&Im<QWidget>("Panel007"), Qt::LeftButton);
    QCheckBox& v = Im<QCheckBox>("CheckBoxGeschwindigkeitZeigen");
    QTest::mouseClick(&v, Qt::LeftButton);
    EXPECT_EQ(rueckfragen.meldungen, QStringList{"Pfeile brauchen eine Kalibrierung: bitte zuerst "
                                                 "die Bezugslänge setzen."});
    EXPECT_FALSE(v.isChecked());
    // The refused click must leave no trace in the project either, not just an empty box.
    EXPECT_FALSE(PfeileLesen(fenster->Projekt().Zusatzdaten).Geschwindigkeit);

    fenster->Steuerung().Aendern(QStringLiteral("Skalierung festlegen"), Merkmal::Kalibrierung,
                                 [](Einstellungsstand& s) {
                                     s.Einstellungen.Skalierung = 0.01f;
                                     s.Einstellungen.Laengeneinheit = QStringLiteral("m");
                                     s.Einstellungen.UrsprungX = 0;
                                     s.Einstellungen.UrsprungY = 200;
                                 });
    fenster->Steuerung().VideozeitSetzen(80);
    QTest::mouseClick(&v, Qt::LeftButton);
    EXPECT_TRUE(v.isChecked());
    EXPECT_TRUE(PfeileLesen(fenster->Projekt().Zusatzdaten).Geschwindigkeit);
    QLineEdit& massstab = Im<QLineEdit>("EditMassstabV");
    EXPECT_FALSE(massstab.text().isEmpty());
    // Selects the scale suggested from the data, so that the typed text replaces it instead of
    // being inserted into it.
    massstab.selectAll();
    QTest::keyClicks(&massstab, "7,5");
    QTest::keyClick(&massstab, Qt::Key_Return);
    // The entry uses a decimal comma. 7.5 has an exact binary value, so comparing for equality
    // works here.
    EXPECT_EQ(PfeileLesen(fenster->Projekt().Zusatzdaten).MassstabV, 7.5);
    QApplication::processEvents();

    const QImage& bild = Im<VideoBild>("ImageVideoScreen").Bild();
    // Counts only pixels of exactly the arrow colour; blended edge pixels do not match, so the
    // test asks for a handful and not for an exact area.
    int gruen = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            gruen += bild.pixelColor(x, y) == Pfeilfarben::Geschwindigkeit;
    EXPECT_GT(gruen, 5);
    // Undo takes the typed scale back to 0, the project's value without an entry of its own, even
    // though the field had already shown a scale from the data.
    fenster->Steuerung().Rueckgaengig();
    EXPECT_EQ(PfeileLesen(fenster->Projekt().Zusatzdaten).MassstabV, 0);
}

// Die Achsenwahlen haben keine eigene Wahl: sie zeigen von Anfang an die Achsen des Projekts.
TEST_F(Ansichten, TabellenansichtZeigtDieAchsenDesProjektsUndBeimErstenMalKeineTrendkurve) {
    KleinesVideoLaden();
    // A curve is stored before the first visit, so "Keine" below cannot simply come from a project
    // without one.
    TrendkurveSpeichern(2);
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonTabelle"), Qt::LeftButton);

    AnsichtTabelle& tabelle = Tabellenansicht();
    EXPECT_TRUE(tabelle.isVisible());
    EXPECT_TRUE(Videoansicht().isHidden());
    EXPECT_EQ(Element<QComboBox>(tabelle, "ComboBoxAbszisse").currentText(), "x");
    EXPECT_EQ(Element<QComboBox>(tabelle, "ComboBoxOrdinate").currentText(), "y");
    EXPECT_EQ(Element<QComboBox>(tabelle, "ComboBoxRegressionsart").currentText(), "Keine");
    EXPECT_TRUE(Element<QWidget>(tabelle, "PanelFunction").isHidden());
    EXPECT_EQ(fenster->Projekt().Diagramm.TrendkurveUebernehmen, 0);

    // Ab dem zweiten Mal kommt die gespeicherte Trendkurve zur Geltung.
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonVideodaten"), Qt::LeftButton);
    EXPECT_TRUE(Videoansicht().isVisible());
    // Stored again so that the second visit starts from curve 2, whatever the first visit left in
    // the project.
    TrendkurveSpeichern(2);
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonTabelle"), Qt::LeftButton);
    // The reference from the first visit is still used, so the table view must survive the switch
    // to the video and back as the same object.
    EXPECT_EQ(Element<QComboBox>(tabelle, "ComboBoxRegressionsart").currentText(), "Quadratisch");
    EXPECT_TRUE(Element<QWidget>(tabelle, "PanelFunction").isVisible());
    EXPECT_EQ(fenster->Projekt().Diagramm.TrendkurveUebernehmen, 1);
}

// Ein Wurf mit y = 3 m/s · t − 4,905 m/s² · t², auf ganze Pixel (1 cm) gerundet geklickt:
// "Ausgleichen" findet a = −g/2 auf 2 % genau, Strg+Z stellt die Parameter von Hand wieder her.
TEST_F(Ansichten, AusgleichenInDerTabellenansichtUndStrgZ) {
    Projektdaten projekt;
    projekt.Einstellungen.Skalierung = 0.01f;
    projekt.Einstellungen.Laengeneinheit = QStringLiteral("m");
    projekt.Einstellungen.UrsprungX = 100;
    projekt.Einstellungen.UrsprungY = 500;
    for (int i = 0; i <= 15; ++i) {
        const double t = 0.04 * i;
        const double y = 3.0 * t - 4.905 * t * t;
        // Pixel rows grow downwards, hence the subtraction from the origin. For i = 5, t is 0.2 s
        // and y is 0.4038 m, or 40.38 pixels; 459.62 is rounded to row 460, which reads back as
        // 0.40 m at 200 ms.
        MesspunktSetzen(projekt, 100 + 10 * i, int32_t(std::lround(500 - y / 0.01)), 40 * i);
    }
    // The axes are numbered t, x, y, v, vx, vy, a, ax, ay from 0, so this plots y over t.
    projekt.Diagramm.Abszisse = 0;
    projekt.Diagramm.Ordinate = 2;
    // A start value well away from the fit, so that both the fit and its undoing are visible.
    projekt.Diagramm.QuadratischA = -1.0f;
    KleinesVideoLaden();
    // The project is replaced and the widgets are refreshed while the loading state is set; it
    // must be cleared again before the simulated user input begins.
    fenster->Steuerung().LadevorgangSetzen(true);
    fenster->Steuerung().Ersetzen(projekt);
    fenster->UpdateSchaltflaechen();
    fenster->Steuerung().LadevorgangSetzen(false);
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonTabelle"), Qt::LeftButton);
    Tabellenansicht().TrendkurveWaehlen(2);

    QWidget& panel = Im<QWidget>("PanelQuadratischeRegression");
    ASSERT_TRUE(panel.isVisible());
    QTest::mouseClick(&Element<QPushButton>(panel, "ButtonAusgleichen"), Qt::LeftButton);
    // The rounded pixels rule out an exact result: the tolerance is 0.0981, so values from about
    // -5.003 to -4.807 pass.
    EXPECT_NEAR(fenster->Projekt().Diagramm.QuadratischA, -4.905, 0.02 * 4.905);
    EXPECT_NEAR(fenster->Projekt().Diagramm.QuadratischB, 3.0, 0.1);

    QTest::keySequence(fenster.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QApplication::processEvents();
    // One undo step must restore both parameters. These are stored values, not computed ones, so
    // they are compared exactly.
    EXPECT_EQ(fenster->Projekt().Diagramm.QuadratischA, -1.0f);
    EXPECT_EQ(fenster->Projekt().Diagramm.QuadratischB, 0.0f);
    EXPECT_EQ(Element<QLineEdit>(panel, "EditQuadratischeRegressionA").text(),
              QStringLiteral("-1,00"));
    EXPECT_TRUE(rueckfragen.meldungen.isEmpty());
}

TEST_F(Ansichten, VergroessertesDiagrammVerbirgtDieKopfleiste) {
    KleinesVideoLaden();
    fenster->SpeedButtonTabelleClick();
    // Sets a highlighted point beforehand, so that the check below proves that enlarging the
    // diagram clears it.
    AuswahlAendern([](TMesspunktauswahl& a) { a.MesspunktHervorgehoben = true; });
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonZoomDiagramm"), Qt::LeftButton);
    EXPECT_TRUE(Leiste().isHidden());
    EXPECT_TRUE(Diagrammansicht().isVisible());
    EXPECT_TRUE(Tabellenansicht().isHidden());
    EXPECT_FALSE(Auswahl().MesspunktHervorgehoben);

    QTest::mouseClick(&Im<QToolButton>("SpeedButtonZoomOut"), Qt::LeftButton);
    EXPECT_TRUE(Leiste().isVisible());
    EXPECT_TRUE(Tabellenansicht().isVisible());
    EXPECT_TRUE(Diagrammansicht().isHidden());
}

TEST_F(Ansichten, AnsichtswechselLaesstDieFenstergroesseStehen) {
    fenster->resize(992, 687);
    KleinesVideoLaden();
    // The second round enters views that have already been shown once, where a remembered size
    // could act differently from the first time.
    for (int runde = 0; runde < 2; ++runde) {
        fenster->SpeedButtonTabelleClick();
        fenster->SpeedButtonZoomDiagrammClick();
        fenster->SpeedButtonZoomOutClick();
        fenster->SpeedButtonVideodatenClick();
        QApplication::processEvents();
        EXPECT_EQ(fenster->size(), QSize(992, 687));
    }
}

TEST_F(Ansichten, UpdateSchaltflaechenUebertraegtDieAchsen) {
    fenster->Steuerung().Aendern(QStringLiteral("Achsen"), Merkmal::Diagramm,
                                 [](Einstellungsstand& s) {
                                     // Counted from t = 0, index 4 is vx and 8 is ay. Aendern sets
                                     // them in the project, and UpdateSchaltflaechen must bring
                                     // them into the boxes.
                                     s.Diagramm.Abszisse = 4;
                                     s.Diagramm.Ordinate = 8;
                                 });
    fenster->UpdateSchaltflaechen();
    EXPECT_EQ(Im<QComboBox>("ComboBoxAbszisse").currentText(), "vx");
    EXPECT_EQ(Im<QComboBox>("ComboBoxOrdinate").currentText(), "ay");
}

TEST_F(Ansichten, KalibrierschaltflaechenRastenEinzelnEinUndLassenSichLoesen) {
    KleinesVideoLaden();
    QPushButton* ursprung = &Im<QPushButton>("SpeedButtonKoordinatenursprungSetzen");
    QPushButton* lupe = &Im<QPushButton>("SpeedButtonLupenmodus");
    QTest::mouseClick(ursprung, Qt::LeftButton);
    EXPECT_TRUE(ursprung->isChecked());
    QTest::mouseClick(lupe, Qt::LeftButton);
    EXPECT_TRUE(lupe->isChecked());
    EXPECT_FALSE(ursprung->isChecked());
    // A second click releases the button and leaves none pressed, which an exclusive QButtonGroup
    // would not allow.
    QTest::mouseClick(lupe, Qt::LeftButton);
    EXPECT_FALSE(lupe->isChecked());
}

} // namespace
} // namespace kinovark::test
