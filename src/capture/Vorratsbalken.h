#pragma once

#include <QWidget>
#include <cstdint>
#include <utility>
#include <vector>

class QSlider;
class QTimer;

namespace kinovark {

class Videoquelle;

// Der dünne Balken unter dem Zeitregler: welche Teile des Videos im Vorrat liegen, also sofort
// erscheinen. Er fragt die Videoquelle viermal je Sekunde, solange er zu sehen ist, und zeichnet
// sich nur neu, wenn sich etwas geändert hat; gewartet wird dabei auf nichts.
class Vorratsbalken : public QWidget {
    Q_OBJECT
public:
    static constexpr int Hoehe = 3;
    static QColor Vorraetig();
    static QColor Fehlend();

    Vorratsbalken(const QSlider& regler, QWidget* eltern = nullptr);
    void VideoSetzen(const Videoquelle& video);
    // Fragt die Videoquelle jetzt; sonst tut es der Takt.
    void Auffrischen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    int Stelle(int32_t ms) const;

    const QSlider& regler_;
    const Videoquelle* video_ = nullptr;
    std::vector<std::pair<int32_t, int32_t>> spannen_;
    QTimer* takt_;
};

} // namespace kinovark
