#pragma once

#include <QImage>
#include <QWidget>

namespace kinovark {

// Die Lupe über dem Videobild: zeigt ihr Bild mit Durchsicht außerhalb des Glases und gibt
// Mausereignisse in Koordinaten des Videobildes weiter, damit sie beim Zielen nicht stört.
class LupenBild : public QWidget {
    Q_OBJECT
public:
    // `videobild` ist das Bild, dessen Koordinaten die Ereignisse tragen.
    LupenBild(QWidget* videobild, QWidget* eltern);

    QImage& Bild() { return bild_; }

signals:
    void MausGedrueckt(Qt::MouseButton taste, QPoint bildposition);
    void MausBewegt(QPoint bildposition);
    void MausLosgelassen(Qt::MouseButton taste, QPoint bildposition);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    QPoint ImVideobild(const QMouseEvent* ereignis) const;

    QWidget* videobild_;
    QImage bild_;
};

} // namespace kinovark
