#pragma once

#include "capture/LupenBild.h"
#include "common/Schaltflaechenbilder.h"
#include "video/VideoBild.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QToolButton;

namespace kinovark {

// Die weiße Bildfläche der Videoansicht. Das Videobild liegt frei darauf (es wird in seiner
// eigenen Größe mittig platziert und darf über die Ränder hinausragen); die
// Wiedergabeschaltflächen halten sich an den unteren Rand, das verborgene Optionsfeld oben rechts.
class VideoHintergrund : public QWidget {
    Q_OBJECT
public:
    explicit VideoHintergrund(QWidget* eltern = nullptr);

    VideoBild* ImageVideoScreen;
    LupenBild* ImageLupe;
    QWidget* PanelVideoControls;
    QToolButton* SpeedButtonPos1;
    QToolButton* SpeedButtonRew;
    QToolButton* SpeedButtonPlay;
    QToolButton* SpeedButtonPlaying;
    QToolButton* SpeedButtonFwd;
    QToolButton* SpeedButtonEnd;
    QWidget* PanelOptionen;
    QCheckBox* CheckBoxAutomatischerFortschritt;
    QCheckBox* CheckBoxAlleMesspunkteZeigen;

    // Die sechs Wiedergabeschaltflächen, von links nach rechts (Pause an der Stelle von Play).
    QList<QToolButton*> Wiedergabeschaltflaechen() const;

signals:
    // Ein Klick auf die weiße Fläche neben dem Videobild.
    void Geklickt();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    QToolButton* Wiedergabeschaltflaeche(const char* name, Bildart bild, int links);
    void OptionsfeldAnlegen();
};

} // namespace kinovark
