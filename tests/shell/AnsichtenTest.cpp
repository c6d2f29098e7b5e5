#include "FensterFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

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
    for (const int breite : {992, 1500, 1921}) {
        fenster->resize(breite, 687);
        QApplication::processEvents();
        Kopfleiste& leiste = Leiste();
        EXPECT_EQ(leiste.width(), breite);
        EXPECT_EQ(Element<QWidget>(leiste, "PanelReiter").x(), (breite - 320) / 2);
        EXPECT_EQ(Element<QWidget>(leiste, "Panel007").geometry().right(), breite - 1);

        Zeitleiste& zeit = Im<Zeitleiste>("PanelZeitleiste");
        const QRect aktuell = Element<QLabel>(zeit, "LabelCurrentVideoTime").geometry();
        EXPECT_EQ(aktuell.x(), (zeit.width() - 81) / 2);
        EXPECT_EQ(Element<QToolButton>(zeit, "SpeedButtonT0Definieren").x(),
                  aktuell.x() + aktuell.width() + 2);
    }
}

TEST_F(Ansichten, ZweiDoppelklicksAufDenStreifenVerbergenDieOptionenWieder) {
    QWidget& optionen = Im<QWidget>("PanelOptionen");
    QWidget& streifen = Im<QWidget>("Panel007");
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
    EXPECT_EQ(fenster->Projekt().Einstellungen.AutomatischerFortschritt, 0);
    EXPECT_EQ(fenster->Projekt().Einstellungen.AlleMesspunkteZeigen, 0);
    EXPECT_FALSE(fortschritt.isChecked());
    EXPECT_FALSE(alle.isChecked());
}

TEST_F(Ansichten, TabellenansichtWaehltBeimErstenMalTxUndKeineTrendkurve) {
    fenster->MenueintraegeEinschalten();
    TrendkurveSpeichern(2);
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonTabelle"), Qt::LeftButton);

    AnsichtTabelle& tabelle = Tabellenansicht();
    EXPECT_TRUE(tabelle.isVisible());
    EXPECT_TRUE(Videoansicht().isHidden());
    EXPECT_EQ(Element<QComboBox>(tabelle, "ComboBoxAbszisse").currentText(), "t");
    EXPECT_EQ(Element<QComboBox>(tabelle, "ComboBoxOrdinate").currentText(), "x");
    EXPECT_EQ(Element<QComboBox>(tabelle, "ComboBoxRegressionsart").currentText(), "Keine");
    EXPECT_TRUE(Element<QWidget>(tabelle, "PanelFunction").isHidden());
    EXPECT_EQ(fenster->Projekt().Diagramm.TrendkurveUebernehmen, 0);

    // Ab dem zweiten Mal kommt die gespeicherte Trendkurve zur Geltung.
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonVideodaten"), Qt::LeftButton);
    EXPECT_TRUE(Videoansicht().isVisible());
    TrendkurveSpeichern(2);
    QTest::mouseClick(&Im<QToolButton>("SpeedButtonTabelle"), Qt::LeftButton);
    EXPECT_EQ(Element<QComboBox>(tabelle, "ComboBoxRegressionsart").currentText(), "Quadratisch");
    EXPECT_TRUE(Element<QWidget>(tabelle, "PanelFunction").isVisible());
    EXPECT_EQ(fenster->Projekt().Diagramm.TrendkurveUebernehmen, 1);
}

TEST_F(Ansichten, VergroessertesDiagrammVerbirgtDieKopfleiste) {
    fenster->MenueintraegeEinschalten();
    fenster->SpeedButtonTabelleClick();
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
    fenster->MenueintraegeEinschalten();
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
                                     s.Diagramm.Abszisse = 4;
                                     s.Diagramm.Ordinate = 8;
                                 });
    fenster->UpdateSchaltflaechen();
    EXPECT_EQ(Im<QComboBox>("ComboBoxAbszisse").currentText(), "vx");
    EXPECT_EQ(Im<QComboBox>("ComboBoxOrdinate").currentText(), "ay");
}

TEST_F(Ansichten, KalibrierschaltflaechenRastenEinzelnEinUndLassenSichLoesen) {
    fenster->MenueintraegeEinschalten();
    QPushButton* ursprung = &Im<QPushButton>("SpeedButtonKoordinatenursprungSetzen");
    QPushButton* lupe = &Im<QPushButton>("SpeedButtonLupenmodus");
    QTest::mouseClick(ursprung, Qt::LeftButton);
    EXPECT_TRUE(ursprung->isChecked());
    QTest::mouseClick(lupe, Qt::LeftButton);
    EXPECT_TRUE(lupe->isChecked());
    EXPECT_FALSE(ursprung->isChecked());
    QTest::mouseClick(lupe, Qt::LeftButton);
    EXPECT_FALSE(lupe->isChecked());
}

} // namespace
} // namespace kinovark::test
