#pragma once

#include <QImage>
#include <QWidget>

namespace kinovark {

// Das Videobild: zeigt das fertig zusammengesetzte Bild in seiner eigenen Größe, ein
// Bildpixel je Bildschirmpixel, so dass Mauspositionen ohne Umrechnung Bildpixel sind.
class VideoBild : public QWidget {
    Q_OBJECT
public:
    explicit VideoBild(QWidget* eltern = nullptr);

    // Das Bild, in das jede Auffrischung zeichnet; es bleibt von Takt zu Takt derselbe Speicher.
    QImage& Bild() { return bild_; }
    const QImage& Bild() const { return bild_; }

signals:
    void MausGedrueckt(Qt::MouseButton taste, QPoint position);
    void MausBewegt(QPoint position);
    void MausLosgelassen(Qt::MouseButton taste, QPoint position);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    QImage bild_;
};

} // namespace kinovark
