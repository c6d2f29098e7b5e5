#include "capture/LupenBild.h"

#include <QMouseEvent>
#include <QPainter>

namespace kinovark {

LupenBild::LupenBild(QWidget* videobild, QWidget* eltern) : QWidget(eltern), videobild_(videobild) {
    setObjectName(QStringLiteral("ImageLupe"));
    setFixedSize(160, 160);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // Ein Klick in die Lupe ist ein Klick ins Videobild, auch für den Fokus: die Lupe selbst
    // verschwindet wieder und nähme ihn sonst mit.
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(videobild);
    hide();
}

void LupenBild::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.drawImage(0, 0, bild_);
}

QPoint LupenBild::ImVideobild(const QMouseEvent* ereignis) const {
    return videobild_->mapFromGlobal(ereignis->globalPosition().toPoint());
}

void LupenBild::mousePressEvent(QMouseEvent* ereignis) {
    emit MausGedrueckt(ereignis->button(), ImVideobild(ereignis));
}

void LupenBild::mouseMoveEvent(QMouseEvent* ereignis) {
    emit MausBewegt(ImVideobild(ereignis));
}

void LupenBild::mouseReleaseEvent(QMouseEvent* ereignis) {
    emit MausLosgelassen(ereignis->button(), ImVideobild(ereignis));
}

} // namespace kinovark
