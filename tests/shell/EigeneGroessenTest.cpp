// Der Dialog "Eigene Größen" über das Programmmenü, mit echten Tasten in seinen Feldern.
#include "FensterFixture.h"

#include "model/Groessen.h"
#include "model/Groessenwahl.h"
#include "tables/DialogEigeneGroessen.h"
#include "tables/Messwerttabelle.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace kinovark::test {
namespace {

using EigeneGroessen = FensterTest;

// Clears the field with a real key press before typing, so the dialog sees each intermediate text
// just as it would from a user.
void Tippen(QLineEdit& feld, const QString& text) {
    feld.setFocus();
    feld.selectAll();
    QTest::keyClick(&feld, Qt::Key_Backspace);
    QTest::keyClicks(&feld, text);
}

TEST_F(EigeneGroessen, FormelWirdBeimTippenGeprueftUndAlsEinSchrittGespeichert) {
    KleinesVideoLaden();
    PunkteSetzen(4);
    // Set before the menu action is triggered, since the handler runs while that action is being
    // carried out. The cast is unchecked and relies on this action opening exactly this dialog.
    rueckfragen.beiModal = [](QDialog& dialog) {
        auto& d = static_cast<TDialogEigeneGroessen&>(dialog);
        Tippen(*d.EditName, QStringLiteral("w"));
        Tippen(*d.EditFormel, QStringLiteral("atan2(vy, vx"));
        EXPECT_EQ(d.LabelFormelfehler->text(),
                  "Eine Klammer wird bis zum Ende der Formel nicht geschlossen.");
        EXPECT_FALSE(d.ButtonHinzufuegen->isEnabled());
        Tippen(*d.EditFormel, QStringLiteral("atan2(vy, vx)*180/pi + q"));
        // Positions count from 1: the closing bracket is character 13, "pi" ends at 20, and q
        // follows at 24.
        EXPECT_EQ(d.LabelFormelfehler->text(), "Unbekannter Name 'q' an Stelle 24.");
        // Three presses remove q, the space and the plus sign. A trailing space remains, which is
        // valid and no longer appears in the list entry or the saved formula.
        QTest::keyClick(d.EditFormel, Qt::Key_Backspace);
        QTest::keyClick(d.EditFormel, Qt::Key_Backspace);
        QTest::keyClick(d.EditFormel, Qt::Key_Backspace);
        EXPECT_EQ(d.LabelFormelfehler->text(), "");
        Tippen(*d.EditEinheit, QStringLiteral("°"));
        QTest::mouseClick(d.ButtonHinzufuegen, Qt::LeftButton);
        EXPECT_EQ(d.ListBoxGroessen->count(), 1);
        EXPECT_EQ(d.ListBoxGroessen->item(0)->text(), "w [°] = atan2(vy, vx)*180/pi");
        // Typed with a decimal comma; the saved value must still be 9.80665.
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
    // The new quantity and the changed g were confirmed together, so a single undo must restore
    // both to their defaults.
    EXPECT_EQ(GroessenLesen(fenster->Projekt().Zusatzdaten), Groesseneinstellungen{});
}

// Eine berechnete Spalte über das Menü der Tabellenansicht, E_ges als Ordinate über die
// Achsenwahl, beides je ein Schritt im Verlauf.
TEST_F(EigeneGroessen, SpalteUndOrdinateInDerTabellenansicht) {
    KleinesVideoLaden();
    PunkteSetzen(4);
    // The mass of 2.0 set here is the factor used below for the expected kinetic energy.
    fenster->Steuerung().KoerperEigenschaftenSetzen(0, QStringLiteral("Ball"), 0x403F50, 2.0);
    fenster->SpeedButtonTabelleClick();
    QApplication::processEvents();
    const int ordinateVorher = fenster->Projekt().Diagramm.Ordinate;

    auto& menue = Im<QMenu>("MenuSpalten");
    // The menu is never actually opened here, so its signal is sent by hand before the entry is
    // looked up.
    emit menue.aboutToShow();
    auto* ekin = menue.findChild<QAction*>(QStringLiteral("MenuItemSpalteEkin"));
    ASSERT_NE(ekin, nullptr);
    ekin->trigger();
    QApplication::processEvents();
    auto& tabelle = Im<Messwerttabelle>("StringGridAusfuehrlicheMesswerte");
    const QAbstractItemModel& modell = *tabelle.model();
    // Twelve columns exist beforehand, so the new one takes index 12.
    ASSERT_EQ(modell.columnCount(), 13);
    EXPECT_EQ(modell.headerData(12, Qt::Horizontal).toString(), "Ekin [in J]");
    const auto zahl = [&](int zeile, int spalte) {
        return modell.index(zeile, spalte).data().toString().replace(',', '.').toDouble();
    };
    // The first point has no kinetic energy and shows dashes, so the comparison starts at row 1.
    EXPECT_EQ(modell.index(0, 12).data().toString(), "-----");
    for (int zeile = 1; zeile < 4; ++zeile) {
        const double v = zahl(zeile, 5);
        // Beide Texte haben höchstens fünf gültige Stellen.
        const double erwartet = 0.5 * 2.0 * v * v;
        // Rounding to five significant digits is off by at most 0.005 percent. Squaring v doubles
        // that, and the rounded energy adds its own share, about 0.015 percent together; 3e-4
        // leaves twice that. The absolute part covers small values shown with fewer digits.
        EXPECT_NEAR(zahl(zeile, 12), erwartet, 3e-4 * erwartet + 1e-3) << zeile;
    }

    // Eges mit Tasten in der Ordinatenwahl, nach ay.
    QComboBox& ordinate = Im<QComboBox>("ComboBoxOrdinate");
    const int eges = ordinate.findText("Eges");
    ASSERT_GT(eges, ordinate.findText("ay"));
    ordinate.setFocus();
    // On a closed combo box each key press moves one entry on and counts as a user's choice, so
    // the entries in between are selected as well.
    while (ordinate.currentIndex() < eges)
        QTest::keyClick(&ordinate, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(OrdinatenIndex(fenster->Projekt()), eges);
    // Die gespeicherte Achse bleibt eine der neun festen (die letzte, über die die Tasten
    // kamen), für Leser ohne die Wahl.
    EXPECT_EQ(fenster->Projekt().Diagramm.Ordinate, ordinate.findText("ay"));

    // One undo takes back the whole run of key presses, not just the last one, and leads directly
    // to the ordinate chosen before.
    fenster->Steuerung().Rueckgaengig();
    QApplication::processEvents();
    EXPECT_EQ(OrdinatenIndex(fenster->Projekt()), ordinateVorher);
    EXPECT_EQ(ordinate.currentIndex(), ordinateVorher);
    fenster->Steuerung().Rueckgaengig();
    QApplication::processEvents();
    // The second undo removes the calculated column. The reference taken earlier still shows this,
    // because the table keeps the same model object.
    EXPECT_EQ(modell.columnCount(), 12);
    EXPECT_EQ(GroessenwahlLesen(fenster->Projekt().Zusatzdaten), Groessenwahl{});
}

} // namespace
} // namespace kinovark::test
