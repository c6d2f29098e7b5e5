#pragma once

#include <QImage>
#include <QWidget>

namespace kinovark {

// Zeigt ein fertig gezeichnetes Diagrammbild und meldet, was Maus und Tastatur darauf tun.
// Was gezeichnet wird, entscheidet die Ansicht, der sie gehört.
class Diagrammflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Diagrammflaeche(const QString& name, QWidget* eltern = nullptr);

    // Das Bild, in das die Ansicht zeichnet; es hat immer die Größe der Fläche.
    QImage& Bild() { return bild_; }
    const QImage& Bild() const { return bild_; }
    // Zeigt das Bild sofort.
    void Zeigen();

signals:
    void Gedrueckt(Qt::MouseButton knopf, QPoint lage);
    void Losgelassen(Qt::MouseButton knopf, QPoint lage);
    void Bewegt(QPoint lage);
    void GroesseGeaendert();
    // Entf auf dem Bild losgelassen.
    void LoeschenVerlangt();
    void MenueVerlangt(QPoint global);

protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QImage bild_;
};

} // namespace kinovark
