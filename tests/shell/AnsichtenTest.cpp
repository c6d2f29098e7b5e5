#include "FensterFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace kinovark::test {
namespace {

using Ansichten = FensterTest;

TEST_F(Ansichten, ReiterUndAktuelleZeitBleibenBeimVerbreiternMittig) {
    for (const int breite : {992, 1500, 1921}) {
        fenster->resize(breite, 687);
        QApplication::processEvents();
        const Kopfleiste& leiste = *fenster->PanelWindows;
        EXPECT_EQ(leiste.width(), breite);
        EXPECT_EQ(leiste.PanelReiter->x(), (breite - 320) / 2);
        EXPECT_EQ(leiste.Panel007->geometry().right(), breite - 1);

        const Zeitleiste& zeit = *fenster->PanelMainVideodaten->PanelZeitleiste;
        const QRect aktuell = zeit.LabelCurrentVideoTime->geometry();
        EXPECT_EQ(aktuell.x(), (zeit.width() - 81) / 2);
        EXPECT_EQ(zeit.SpeedButtonT0Definieren->x(), aktuell.x() + aktuell.width() + 2);
    }
}

TEST_F(Ansichten, ZweiDoppelklicksAufDenStreifenVerbergenDieOptionenWieder) {
    QWidget* optionen = fenster->PanelMainVideodaten->PanelVideoBackground->PanelOptionen;
    EXPECT_TRUE(optionen->isHidden());
    QTest::mouseDClick(fenster->PanelWindows->Panel007, Qt::LeftButton);
    EXPECT_TRUE(optionen->isVisible());
    QTest::mouseDClick(fenster->PanelWindows->Panel007, Qt::LeftButton);
    EXPECT_TRUE(optionen->isHidden());
}

TEST_F(Ansichten, OptionenSetzenDieProjektschalter) {
    VideoHintergrund& bild = *fenster->PanelMainVideodaten->PanelVideoBackground;
    fenster->Panel007DblClick();
    EXPECT_TRUE(bild.CheckBoxAutomatischerFortschritt->isChecked());
    EXPECT_TRUE(bild.CheckBoxAlleMesspunkteZeigen->isChecked());
    QTest::mouseClick(bild.CheckBoxAutomatischerFortschritt, Qt::LeftButton);
    QTest::mouseClick(bild.CheckBoxAlleMesspunkteZeigen, Qt::LeftButton);
    EXPECT_EQ(fenster->Projekt().Einstellungen.AutomatischerFortschritt, 0);
    EXPECT_EQ(fenster->Projekt().Einstellungen.AlleMesspunkteZeigen, 0);
}

TEST_F(Ansichten, TabellenansichtWaehltBeimErstenMalTxUndKeineTrendkurve) {
    fenster->MenueintraegeEinschalten();
    fenster->Projekt().Diagramm.Trendkurve = 2;
    QTest::mouseClick(fenster->PanelWindows->SpeedButtonTabelle, Qt::LeftButton);

    const AnsichtTabelle& tabelle = *fenster->PanelMainAusfuehrlicheWertetabelle;
    EXPECT_TRUE(tabelle.isVisible());
    EXPECT_TRUE(fenster->PanelMainVideodaten->isHidden());
    EXPECT_EQ(tabelle.ComboBoxAbszisse->currentText(), "t");
    EXPECT_EQ(tabelle.ComboBoxOrdinate->currentText(), "x");
    EXPECT_EQ(tabelle.ComboBoxRegressionsart->currentText(), "Keine");
    EXPECT_TRUE(tabelle.PanelFunction->isHidden());
    EXPECT_EQ(fenster->Projekt().Diagramm.TrendkurveUebernehmen, 0);

    // Ab dem zweiten Mal kommt die gespeicherte Trendkurve zur Geltung.
    QTest::mouseClick(fenster->PanelWindows->SpeedButtonVideodaten, Qt::LeftButton);
    EXPECT_TRUE(fenster->PanelMainVideodaten->isVisible());
    fenster->Projekt().Diagramm.Trendkurve = 2;
    QTest::mouseClick(fenster->PanelWindows->SpeedButtonTabelle, Qt::LeftButton);
    EXPECT_EQ(tabelle.ComboBoxRegressionsart->currentText(), "Quadratisch");
    EXPECT_TRUE(tabelle.PanelFunction->isVisible());
    EXPECT_EQ(fenster->Projekt().Diagramm.TrendkurveUebernehmen, 1);
}

TEST_F(Ansichten, VergroessertesDiagrammVerbirgtDieKopfleiste) {
    fenster->MenueintraegeEinschalten();
    fenster->SpeedButtonTabelleClick();
    fenster->Auswahl().MesspunktHervorgehoben = true;
    QTest::mouseClick(fenster->PanelMainAusfuehrlicheWertetabelle->SpeedButtonZoomDiagramm,
                      Qt::LeftButton);
    EXPECT_TRUE(fenster->PanelWindows->isHidden());
    EXPECT_TRUE(fenster->PanelMainZoomedDiagramm->isVisible());
    EXPECT_TRUE(fenster->PanelMainAusfuehrlicheWertetabelle->isHidden());
    EXPECT_FALSE(fenster->Auswahl().MesspunktHervorgehoben);

    QTest::mouseClick(fenster->PanelMainZoomedDiagramm->SpeedButtonZoomOut, Qt::LeftButton);
    EXPECT_TRUE(fenster->PanelWindows->isVisible());
    EXPECT_TRUE(fenster->PanelMainAusfuehrlicheWertetabelle->isVisible());
    EXPECT_TRUE(fenster->PanelMainZoomedDiagramm->isHidden());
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
    fenster->Projekt().Diagramm.Abszisse = 4;
    fenster->Projekt().Diagramm.Ordinate = 8;
    fenster->UpdateSchaltflaechen();
    const AnsichtTabelle& tabelle = *fenster->PanelMainAusfuehrlicheWertetabelle;
    EXPECT_EQ(tabelle.ComboBoxAbszisse->currentText(), "vx");
    EXPECT_EQ(tabelle.ComboBoxOrdinate->currentText(), "ay");
}

TEST_F(Ansichten, KalibrierschaltflaechenRastenEinzelnEinUndLassenSichLoesen) {
    fenster->MenueintraegeEinschalten();
    const AnsichtVideodaten& video = *fenster->PanelMainVideodaten;
    QPushButton* ursprung = video.SpeedButtonKoordinatenursprungSetzen;
    QPushButton* lupe = video.SpeedButtonLupenmodus;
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
