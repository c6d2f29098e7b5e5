#pragma once

#include <QFont>
#include <QString>

class QPainter;

namespace kinovark {

// Schrift in Punkt bei 96 dpi, als Pixelgröße gesetzt: so hängt das Diagramm nicht von der
// Auflösung ab, die das Bild oder der Bildschirm meldet.
QFont Diagrammschrift(const char* familie, int punkte);

// Text mit der linken oberen Ecke seiner Zelle bei (x, y), in Schrift und Stift des Malers.
void TextInZelle(QPainter& maler, int x, int y, const QString& text);

} // namespace kinovark
