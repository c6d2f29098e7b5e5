/*
 * Sets font sizes in pixels and places text by its cell's top.
 */
#include "diagrams/Diagrammschrift.h"

#include <QFontMetrics>
#include <QPainter>

namespace kinovark {

QFont Diagrammschrift(const char* familie, int punkte) {
    QFont schrift(QString::fromLatin1(familie));
    // Adding 36 rounds to the nearest pixel: 13 points give 1284 / 72 = 17.
    schrift.setPixelSize((punkte * 96 + 36) / 72);
    schrift.setStyleStrategy(QFont::PreferAntialias);
    return schrift;
}

void TextInZelle(QPainter& maler, int x, int y, const QString& text) {
    maler.drawText(x, y + maler.fontMetrics().ascent(), text);
}

} // namespace kinovark
