/*
 * Colours a widget through the Window role of its palette, which Qt paints only with
 * autoFillBackground switched on.
 */
#include "common/Hintergrund.h"

#include <QWidget>

namespace kinovark {

void FlaecheFaerben(QWidget* element, const QColor& farbe) {
    element->setAutoFillBackground(true);
    QPalette palette = element->palette();
    palette.setColor(QPalette::Window, farbe);
    element->setPalette(palette);
}

} // namespace kinovark
