#pragma once

#include "model/Projektdaten.h"

#include <QImage>
#include <QPoint>
#include <vector>

namespace kinovark {

// Zeichnet auf ein fertiges Diagramm die Hervorhebung bei `lage` (HervorhebungX/Y): einen roten
// Ring mit orangem, nach außen verblassendem Schein, und, wenn der ausgewählte Punkt einen
// Kommentar hat, das Kommentarschild darunter. Ein Index außerhalb der Liste (-1: keine
// Auswahl) zeigt nur die Ringe. Aufgerufen nur, wenn MesspunktHervorgehoben gesetzt ist.
void ZeichneHervorhebung(QImage& bild, const std::vector<TMesspunkt>& messpunkte,
                         int32_t ausgewaehlterMesspunkt, QPoint lage);

} // namespace kinovark
