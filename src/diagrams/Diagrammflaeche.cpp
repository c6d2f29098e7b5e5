/*
 * Keeps a diagram image current with as few drawings as possible and passes input on as signals.
 * Veralten only sets a flag and requests a paint; the next paintEvent, or a caller of Bild, then
 * runs the drawer through Nachzeichnen. A resize does not mark the image stale by itself, it only
 * emits GroesseGeaendert.
 */
#include "diagrams/Diagrammflaeche.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kinovark {

Diagrammflaeche::Diagrammflaeche(const QString& name, QWidget* eltern) : QWidget(eltern) {
    setObjectName(name);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(100, 100);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Diagrammflaeche::ZeichnerSetzen(Zeichner zeichner) {
    zeichner_ = std::move(zeichner);
    Veralten();
}

void Diagrammflaeche::Veralten() {
    veraltet_ = true;
    update();
}

void Diagrammflaeche::Nachzeichnen() {
    if (!veraltet_ || !zeichner_)
        return;
    // Cleared before the call: a drawer that asks for Bild gets the image instead of starting
    // itself again.
    veraltet_ = false;
    zeichner_(bild_);
    emit Gezeichnet();
}

QImage& Diagrammflaeche::Bild() {
    Nachzeichnen();
    return bild_;
}

void Diagrammflaeche::Zeigen() {
    repaint();
}

// Entf gehört auf dem Bild dem Bild: der Kurzbefehl des Fensters darf dieselbe Taste nicht
// noch einmal auswerten, sonst löschte ein Druck zwei Punkte.
bool Diagrammflaeche::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Delete) {
        ereignis->accept();
        return true;
    }
    return QWidget::event(ereignis);
}

void Diagrammflaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    maler.drawImage(0, 0, Bild());
}

void Diagrammflaeche::mousePressEvent(QMouseEvent* ereignis) {
    setFocus(Qt::MouseFocusReason);
    emit Gedrueckt(ereignis->button(), ereignis->position().toPoint());
}

void Diagrammflaeche::mouseReleaseEvent(QMouseEvent* ereignis) {
    emit Losgelassen(ereignis->button(), ereignis->position().toPoint());
}

void Diagrammflaeche::mouseMoveEvent(QMouseEvent* ereignis) {
    emit Bewegt(ereignis->position().toPoint());
}

void Diagrammflaeche::keyReleaseEvent(QKeyEvent* ereignis) {
    // A held key also sends releases while it repeats; only the real one counts, so one press asks
    // for one deletion.
    if (ereignis->key() == Qt::Key_Delete && !ereignis->isAutoRepeat()) {
        emit LoeschenVerlangt();
        return;
    }
    QWidget::keyReleaseEvent(ereignis);
}

void Diagrammflaeche::contextMenuEvent(QContextMenuEvent* ereignis) {
    emit MenueVerlangt(ereignis->globalPos());
}

void Diagrammflaeche::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    emit GroesseGeaendert();
}

} // namespace kinovark
