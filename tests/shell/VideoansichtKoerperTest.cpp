#include "VideoansichtFixture.h"

#include "capture/Koerperwahl.h"
#include "model/Koerper.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

namespace kinovark::test {
namespace {

using testvideo::Art;

// Die Körperwahl über der Wertetabelle, bedient wie von Hand: Menü, Auswahlfeld, Dialog, Klicks.
class VideoansichtKoerper : public VideoansichtTest {
protected:
    void Menuepunkt(const char* name) {
        auto* knopf = &Im<QToolButton>("SpeedButtonKoerperBearbeiten");
        auto* aktion = knopf->menu()->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(aktion, nullptr) << name;
        aktion->trigger();
        QApplication::processEvents();
    }

    // Wählt den Eintrag `text` im Auswahlfeld mit Tasten, wie ein Benutzer es tut.
    void Waehlen(const QString& text) {
        QComboBox& feld = Im<QComboBox>("ComboBoxKoerper");
        const int ziel = feld.findText(text);
        ASSERT_GE(ziel, 0) << text.toStdString();
        feld.setFocus();
        while (feld.currentIndex() < ziel)
            QTest::keyClick(&feld, Qt::Key_Down);
        while (feld.currentIndex() > ziel)
            QTest::keyClick(&feld, Qt::Key_Up);
        QApplication::processEvents();
    }

    QStringList Eintraege() {
        QComboBox& feld = Im<QComboBox>("ComboBoxKoerper");
        QStringList texte;
        for (int i = 0; i < feld.count(); ++i)
            texte << feld.itemText(i);
        return texte;
    }
};

TEST_F(VideoansichtKoerper, ZweiKoerperKlickenBenennenUndSchwerpunktWaehlen) {
    VideoOeffnen(Art::Mpeg1Mpg);
    Klick({20, 60});
    Menuepunkt("MenuItemNeuerKoerper");
    EXPECT_EQ(Eintraege(), (QStringList{"Körper 1", "Körper 2"}));
    EXPECT_EQ(Im<QComboBox>("ComboBoxKoerper").currentText(), "Körper 2");
    // Der erste Klick brachte das Video auf 40 ms; Körper 2 beginnt dort.
    Klick({100, 30});
    ASSERT_EQ(Punkte().size(), 1u);
    EXPECT_EQ(Punkte()[0].PixelX, 100);

    // Name und Masse über den Dialog; eine ungültige Masse bleibt mit Meldung im Dialog.
    rueckfragen.beiModal = [](QDialog& dialog) {
        auto& koerper = static_cast<DialogKoerper&>(dialog);
        koerper.EditName->setText(QStringLiteral("Wagen"));
        koerper.EditMasse->setText(QStringLiteral("3"));
        return int(QDialog::Accepted);
    };
    Menuepunkt("MenuItemKoerperEigenschaften");
    Waehlen("Körper 1");
    EXPECT_EQ(Punkte().size(), 1u);
    EXPECT_EQ(Punkte()[0].PixelX, 20);
    rueckfragen.beiModal = [](QDialog& dialog) {
        static_cast<DialogKoerper&>(dialog).EditMasse->setText(QStringLiteral("1"));
        return int(QDialog::Accepted);
    };
    Menuepunkt("MenuItemKoerperEigenschaften");
    EXPECT_EQ(Eintraege(), (QStringList{"Körper 1", "Wagen", "Schwerpunkt"}));

    // Am Schwerpunkt wird nicht geklickt: die Meldung kommt, kein Punkt entsteht.
    Waehlen("Schwerpunkt");
    EXPECT_EQ(fenster->Projekt().GewaehlterKoerper, kSchwerpunkt);
    Klick({50, 50});
    EXPECT_EQ(rueckfragen.meldungen.size(), 1);
    EXPECT_EQ(PunkteDesKoerpers(fenster->Projekt(), 0).size(), 1u);

    // Löschen fragt und nimmt die Punkte mit; Rückgängig bringt alles zurück.
    Waehlen("Wagen");
    rueckfragen.antworten = {Antwort::Ja};
    Menuepunkt("MenuItemKoerperLoeschen");
    EXPECT_EQ(rueckfragen.fragen.back(), "Soll \"Wagen\" mit 1 Messpunkten gelöscht werden?");
    EXPECT_EQ(Eintraege(), QStringList{"Körper 1"});
    QTest::keyClick(fenster.get(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Eintraege(), (QStringList{"Körper 1", "Wagen", "Schwerpunkt"}));
}

} // namespace
} // namespace kinovark::test
