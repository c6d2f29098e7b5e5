/*
 * Checks the program menu first on its own and then inside the main window. Alone, it must have
 * the fixed order of entries, separators and shortcuts, and taller rows than an ordinary menu. In
 * the window, it must open from its button, and a shortcut must act only while its entry is
 * enabled.
 */
#include "FensterFixture.h"

#include <QSignalSpy>
#include <QToolButton>
#include <cmath>

namespace kinovark::test {
namespace {

TEST(Programmmenue, EintraegeTrennlinienUndKuerzelInDerReihenfolge) {
    Programmmenue menue;
    QStringList zeilen;
    // Each line is text, bar and shortcut, so an entry without a shortcut ends in the bar.
    // toString() gives the portable form by default, hence "Ctrl" and not "Strg" whatever the
    // language.
    for (const QAction* eintrag : menue.actions())
        zeilen << (eintrag->isSeparator()
                       ? QStringLiteral("-")
                       : eintrag->text() + u'|' + eintrag->shortcut().toString());
    EXPECT_EQ(zeilen, QStringList({"Neues Projekt|Ctrl+N",
                                   "-",
                                   "Projekt öffnen ...|Ctrl+O",
                                   "Video laden ...|",
                                   "Aufnahmerate ...|",
                                   "Eigene Größen ...|",
                                   "-",
                                   "Projekt speichern|Ctrl+S",
                                   "Projekt speichern unter ...|",
                                   "Rückgängig|Ctrl+Z",
                                   "Wiederherstellen|Ctrl+Y",
                                   "-",
                                   "Tabelle exportieren ...|",
                                   "Diagramm exportieren ...|",
                                   "Stroboskopbild ...|",
                                   "Video exportieren ...|",
                                   "-",
                                   "Tabelle drucken ...|",
                                   "-",
                                   "Über Kinovark|",
                                   "Beenden|"}));
}

// Jeder Eintrag ist anderthalbmal so hoch wie in einem gewöhnlichen Menü, Trennlinien nicht.
TEST(Programmmenue, EintraegeSindAnderthalbmalSoHoch) {
    Programmmenue menue;
    QMenu gewoehnlich;
    // The same actions sit in both menus, so text and shortcut are equal and only the menu makes
    // the difference in height. QMenu does not take ownership of actions added this way.
    for (QAction* eintrag : menue.actions())
        gewoehnlich.addAction(eintrag);
    // Lays the menus out without showing them, so that actionGeometry has sizes to report.
    menue.adjustSize();
    gewoehnlich.adjustSize();
    for (QAction* eintrag : menue.actions()) {
        // Halves are rounded to the even number: a normal height of 25 gives 37.5 and so 38, while
        // 23 gives 34.5 and so 34. Plain rounding up would miss the second.
        const int normal = gewoehnlich.actionGeometry(eintrag).height();
        const int hoch = menue.actionGeometry(eintrag).height();
        if (eintrag->isSeparator())
            EXPECT_EQ(hoch, normal);
        else
            EXPECT_EQ(hoch, static_cast<int>(std::nearbyint(normal * 1.5)))
                << eintrag->text().toStdString();
    }
}

using MenueImFenster = FensterTest;

TEST_F(MenueImFenster, OeffnetSichUnterDerSchaltflaeche) {
    QToolButton* knopf = &Im<QToolButton>("SpeedButtonMenue");
    QTest::mouseClick(knopf, Qt::LeftButton);
    Programmmenue& menue = Menue();
    ASSERT_TRUE(menue.isVisible());
    EXPECT_EQ(menue.pos(), knopf->mapToGlobal(QPoint(knopf->x(), knopf->height())));
    // An open popup holds mouse and keyboard, so it is closed before the test ends.
    menue.close();
}

TEST_F(MenueImFenster, KuerzelWirkenNurBeiEingeschaltetemEintrag) {
    QSignalSpy speichern(Menue().ProjektSpeichern, &QAction::triggered);
    QSignalSpy neu(Menue().NeuesProjekt, &QAction::triggered);
    // Ctrl+S has to be ignored while there is no project. Ctrl+N directly after it proves that key
    // presses do reach the window.
    QTest::keyClick(fenster.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(fenster.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(speichern.count(), 0);
    EXPECT_EQ(neu.count(), 1);
    KleinesVideoLaden();
    QTest::keyClick(fenster.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(speichern.count(), 1);
}

} // namespace
} // namespace kinovark::test
