#pragma once

#include <QMenu>

namespace kinovark {

// Das Programmmenü hinter der Menüschaltfläche. Die Einträge mit Tastenkürzel trägt das
// Hauptfenster zusätzlich selbst, so wirken die Kürzel, solange ihr Eintrag eingeschaltet ist.
class Programmmenue : public QMenu {
    Q_OBJECT
public:
    explicit Programmmenue(QWidget* eltern = nullptr);

    QAction* NeuesProjekt;
    QAction* ProjektOeffnen;
    QAction* VideoLaden;
    QAction* Aufnahmerate;
    QAction* EigeneGroessen;
    QAction* ProjektSpeichern;
    QAction* ProjektSpeichernUnter;
    // Eingeschaltet, solange es etwas rückgängig zu machen oder wiederherzustellen gibt.
    QAction* Rueckgaengig;
    QAction* Wiederherstellen;
    QAction* TabelleExportieren;
    QAction* DiagrammExportieren;
    QAction* Stroboskopbild;
    QAction* VideoExportieren;
    QAction* TabelleDrucken;
    QAction* UeberKinovark;
    QAction* Beenden;

    // Die Einträge, die nur mit geladenem Video oder Projekt gelten.
    QList<QAction*> Projekteintraege() const;
};

} // namespace kinovark
