#include "video/VideoBild.h"

#include <QMouseEvent>
#include <QPainter>

namespace kinovark {

VideoBild::VideoBild(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("ImageVideoScreen"));
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Ein Klick ins Bild nimmt den Fokus aus einem Eingabefeld: Entf gilt danach dem gewählten
    // Punkt, nicht dem Text des Feldes.
    setFocusPolicy(Qt::ClickFocus);
}

void VideoBild::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(this);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.drawImage(ereignis->rect().topLeft(), bild_, ereignis->rect());
}

void VideoBild::mousePressEvent(QMouseEvent* ereignis) {
    emit MausGedrueckt(ereignis->button(), ereignis->position().toPoint());
}

void VideoBild::mouseMoveEvent(QMouseEvent* ereignis) {
    emit MausBewegt(ereignis->position().toPoint());
}

void VideoBild::mouseReleaseEvent(QMouseEvent* ereignis) {
    emit MausLosgelassen(ereignis->button(), ereignis->position().toPoint());
}

} // namespace kinovark
