#pragma once

#include <QColor>

class QWidget;

namespace kinovark {

// Füllt die Fläche eines Elements mit einer festen Farbe (Felder ohne Rahmen, Kopfstreifen).
void FlaecheFaerben(QWidget* element, const QColor& farbe);

} // namespace kinovark
