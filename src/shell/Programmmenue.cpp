/*
 * Fills the menu with its entries and keeps the actions in public members, so that other code can
 * reach them after construction. The order of the addAction and addSeparator calls is the order on
 * screen. Projekteintraege returns some of these same actions as one list.
 */
#include "shell/Programmmenue.h"

#include "shell/AnderthalbfacheMenuezeilen.h"

namespace kinovark {

Programmmenue::Programmmenue(QWidget* eltern) : QMenu(eltern) {
    // setStyle does not take ownership, so the menu is made the parent of the style and deletes it
    // along with itself.
    auto* stil = new AnderthalbfacheMenuezeilen();
    stil->setParent(this);
    setStyle(stil);

    NeuesProjekt = addAction(QStringLiteral("Neues Projekt"));
    NeuesProjekt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    addSeparator();
    ProjektOeffnen = addAction(QStringLiteral("Projekt öffnen ..."));
    ProjektOeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    VideoLaden = addAction(QStringLiteral("Video laden ..."));
    Aufnahmerate = addAction(QStringLiteral("Aufnahmerate ..."));
    EigeneGroessen = addAction(QStringLiteral("Eigene Größen ..."));
    addSeparator();
    ProjektSpeichern = addAction(QStringLiteral("Projekt speichern"));
    ProjektSpeichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ProjektSpeichernUnter = addAction(QStringLiteral("Projekt speichern unter ..."));
    Rueckgaengig = addAction(QStringLiteral("Rückgängig"));
    Rueckgaengig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Wiederherstellen = addAction(QStringLiteral("Wiederherstellen"));
    // Both key combinations trigger the same action; Verlaufstasten checks the whole shortcut list
    // of the actions it is given, so it recognises the second one too.
    Wiederherstellen->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addSeparator();
    TabelleExportieren = addAction(QStringLiteral("Tabelle exportieren ..."));
    DiagrammExportieren = addAction(QStringLiteral("Diagramm exportieren ..."));
    Stroboskopbild = addAction(QStringLiteral("Stroboskopbild ..."));
    VideoExportieren = addAction(QStringLiteral("Video exportieren ..."));
    addSeparator();
    TabelleDrucken = addAction(QStringLiteral("Tabelle drucken ..."));
    addSeparator();
    UeberKinovark = addAction(QStringLiteral("Über Kinovark"));
    Beenden = addAction(QStringLiteral("Beenden"));
}

// Rueckgaengig and Wiederherstellen are left out because their state follows the history, not the
// presence of a project. A new entry that needs a video or project has to be added here by hand.
QList<QAction*> Programmmenue::Projekteintraege() const {
    return {Aufnahmerate,          EigeneGroessen,     ProjektSpeichern,
            ProjektSpeichernUnter, TabelleExportieren, DiagrammExportieren,
            Stroboskopbild,        VideoExportieren,   TabelleDrucken};
}

} // namespace kinovark
