// Der Dialog "Eigene Größen" über das Programmmenü, mit echten Tasten in seinen Feldern.
#include "FensterFixture.h"

#include "model/Groessen.h"
#include "tables/DialogEigeneGroessen.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace kinovark::test {
namespace {

using EigeneGroessen = FensterTest;

void Tippen(QLineEdit& feld, const QString& text) {
    feld.setFocus();
    feld.selectAll();
    QTest::keyClick(&feld, Qt::Key_Backspace);
    QTest::keyClicks(&feld, text);
}

TEST_F(EigeneGroessen, FormelWirdBeimTippenGeprueftUndAlsEinSchrittGespeichert) {
    KleinesVideoLaden();
    PunkteSetzen(4);
    rueckfragen.beiModal = [](QDialog& dialog) {
        auto& d = static_cast<TDialogEigeneGroessen&>(dialog);
        Tippen(*d.EditName, QStringLiteral("w"));
        Tippen(*d.EditFormel, QStringLiteral("atan2(vy, vx"));
        EXPECT_EQ(d.LabelFormelfehler->text(),
                  "Eine Klammer wird bis zum Ende der Formel nicht geschlossen.");
        EXPECT_FALSE(d.ButtonHinzufuegen->isEnabled());
        Tippen(*d.EditFormel, QStringLiteral("atan2(vy, vx)*180/pi + q"));
        EXPECT_EQ(d.LabelFormelfehler->text(), "Unbekannter Name 'q' an Stelle 24.");
        QTest::keyClick(d.EditFormel, Qt::Key_Backspace);
        QTest::keyClick(d.EditFormel, Qt::Key_Backspace);
        QTest::keyClick(d.EditFormel, Qt::Key_Backspace);
        EXPECT_EQ(d.LabelFormelfehler->text(), "");
        Tippen(*d.EditEinheit, QStringLiteral("°"));
        QTest::mouseClick(d.ButtonHinzufuegen, Qt::LeftButton);
        EXPECT_EQ(d.ListBoxGroessen->count(), 1);
        EXPECT_EQ(d.ListBoxGroessen->item(0)->text(), "w [°] = atan2(vy, vx)*180/pi");
        Tippen(*d.EditG, QStringLiteral("9,80665"));
        d.ButtonOkayClick();
        return d.result();
    };
    ASSERT_TRUE(Menue().EigeneGroessen->isEnabled());
    Menue().EigeneGroessen->trigger();
    const Groesseneinstellungen gespeichert = GroessenLesen(fenster->Projekt().Zusatzdaten);
    EXPECT_DOUBLE_EQ(gespeichert.g, 9.80665);
    ASSERT_EQ(gespeichert.Eigene.size(), 1u);
    EXPECT_EQ(gespeichert.Eigene[0],
              (EigeneGroesse{"w", QStringLiteral("°"), "atan2(vy, vx)*180/pi"}));
    // Ein Schritt zurück nimmt alles auf einmal.
    fenster->Steuerung().Rueckgaengig();
    EXPECT_EQ(GroessenLesen(fenster->Projekt().Zusatzdaten), Groesseneinstellungen{});
}

} // namespace
} // namespace kinovark::test
