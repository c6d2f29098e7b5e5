/*
 * Sets up the table beside the video and adds its context menu, column widths and click handling
 * to Messwerttabelle. The constructor ends in Vorbereiten; Fuellen later switches the headings and
 * reloads.
 */
#include "tables/Wertetabelle.h"

#include <QMouseEvent>

namespace kinovark {

Wertetabelle::Wertetabelle(const Projektdaten& projekt, QWidget* eltern)
    : Messwerttabelle(Tabellenart::Videodaten, projekt, eltern) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    PopupMenuVideodaten = new Loeschmenue(QStringLiteral("PopupMenuVideodaten"), this);
    connect(PopupMenuVideodaten->MesswertLoeschen, &QAction::triggered, this,
            &Wertetabelle::LoeschenVerlangt);
    connect(this, &Messwerttabelle::MenueVerlangt, this, [this](QPoint global) {
        PopupMenuVideodaten->Zeigen(global, !Projekt().Messpunkte.empty());
    });
    Vorbereiten();
}

void Wertetabelle::Vorbereiten() {
    Modell().KopfzeileSetzen(Kopfzeile::OhneEinheiten);
    StummWaehlen(Modell().index(0, 0));
}

void Wertetabelle::SpaltenbreitenSetzen() {
    setColumnWidth(0, 30);
    // Integer division: a width of 362 gives 302 / 3 = 100 per column, and the two leftover pixels
    // stay unused.
    const int breite = (width() - 30 - 30) / 3;
    for (int spalte = 1; spalte < 4; ++spalte)
        setColumnWidth(spalte, breite);
}

void Wertetabelle::Fuellen() {
    Modell().KopfzeileSetzen(Kopfzeile::OhneNummer);
    Neu();
}

// Ein Klick auf die schon gewählte Zeile wählt sie erneut (das Video springt wieder hin).
void Wertetabelle::mousePressEvent(QMouseEvent* ereignis) {
    // Must be read before the base class handles the click, which can move the current row.
    const int vorher = currentIndex().row();
    Messwerttabelle::mousePressEvent(ereignis);
    // With no current row, a click below the last row would make both sides -1, hence the check
    // for vorher >= 0. The last condition keeps the empty row of a project without points from
    // being reported.
    if (vorher >= 0 && currentIndex().row() == vorher &&
        rowAt(ereignis->position().toPoint().y()) == vorher && !Projekt().Messpunkte.empty())
        emit ZeileGewaehlt(IndexInZeile(vorher));
}

} // namespace kinovark
