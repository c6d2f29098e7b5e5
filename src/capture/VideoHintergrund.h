#pragma once

#include "capture/LupenBild.h"
#include "common/Schaltflaechenbilder.h"
#include "video/VideoBild.h"

#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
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
    // Pfeile für v und a an den Punkten, ihre Komponenten und ihr Maßstab.
    QCheckBox* CheckBoxGeschwindigkeitZeigen;
    QCheckBox* CheckBoxBeschleunigungZeigen;
    QCheckBox* CheckBoxKomponenten;
    QLineEdit* EditMassstabV;
    QLineEdit* EditMassstabA;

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
    QHBoxLayout* Pfeilzeile(QCheckBox*& schalter, const char* schaltername, const QString& text,
                            QLineEdit*& feld, const char* feldname, const QString& einheit);
};

} // namespace kinovark
