#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace kinovark {

// Zeigt ein Diagrammbild und meldet, was Maus und Tastatur darauf tun. Was gezeichnet wird,
// entscheidet die Ansicht, der sie gehört, mit ihrem Zeichner. Gezeichnet wird erst, wenn das
// Bild gebraucht wird: so wird es nach einem Klick, der mehrere Änderungen meldet, einmal
// gezeichnet und einmal gemalt.
class Diagrammflaeche : public QWidget {
    Q_OBJECT
public:
    using Zeichner = std::function<void(QImage& bild)>;

    explicit Diagrammflaeche(const QString& name, QWidget* eltern = nullptr);

    void ZeichnerSetzen(Zeichner zeichner);
    // Das Bild ist veraltet; es wird neu gezeichnet, sobald es gemalt oder gelesen wird.
    void Veralten();
    // Zeichnet sofort, wenn das Bild veraltet ist: etwa bevor ein Klick die Skalierung der
    // letzten Zeichnung braucht.
    void Nachzeichnen();
    // Das aktuelle Bild, in das die Ansicht auch selbst zeichnen darf; es hat immer die Größe
    // der Fläche.
    QImage& Bild();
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
    // Der Zeichner ist gelaufen.
    void Gezeichnet();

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
    Zeichner zeichner_;
    bool veraltet_ = false;
};

} // namespace kinovark
