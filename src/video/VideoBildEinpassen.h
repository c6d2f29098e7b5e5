#pragma once

#include <QPoint>
#include <QSize>

namespace kinovark {

// Linke obere Ecke des Videobildes, mittig in der Fläche: Hälften mit Ganzzahldivision, die
// zur Null hin abschneidet. Ein Bild größer als die Fläche erhält negative Werte und wird an
// allen Seiten gleich beschnitten.
QPoint VideoBildEinpassen(int flaechenbreite, int flaechenhoehe, QSize bild);

} // namespace kinovark
