/*
 * Builds the widget tree of the video area and keeps its floating panels in place. The constructor
 * creates the children from back to front, because their order of creation decides which one
 * covers the other. It leaves the options panel to OptionsfeldAnlegen, which in turn uses
 * Pfeilzeile for its two arrow rows. After that, resizeEvent moves the playback bar and the
 * options panel, and a press on the area leaves the class as the signal Geklickt.
 */
#include "capture/VideoHintergrund.h"

#include "common/Hintergrund.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace kinovark {

namespace {
// Edge length of a playback button in pixels and also the distance from one button to the next.
constexpr int Knopf = 40;
constexpr int OptionenLinks = 848;
constexpr int OptionenOben = 40;
// The panel gets this as its fixed width, and resizeEvent subtracts it to keep the panel inside
// the area, so both uses must stay in step.
constexpr int OptionenBreite = 347;
constexpr int OptionenHoehe = 112;

} // namespace

VideoHintergrund::VideoHintergrund(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("PanelVideoBackground"));
    FlaecheFaerben(this, Qt::white);

    // Created first so that it lies at the bottom: siblings created later are stacked above it and
    // stay visible and clickable when the picture is large.
    ImageVideoScreen = new VideoBild(this);
    ImageVideoScreen->setObjectName(QStringLiteral("ImageVideoScreen"));
    // The picture has no extent at first. resizeEvent does not touch it either, so its place and
    // size must be set from outside.
    ImageVideoScreen->setGeometry(0, 0, 0, 0);

    PanelVideoControls = new QWidget(this);
    PanelVideoControls->setObjectName(QStringLiteral("PanelVideoControls"));
    // Five slots for six buttons, 200 x 40 px: Play and Pause share the slot that starts at x =
    // 80.
    PanelVideoControls->setFixedSize(5 * Knopf, Knopf);
    SpeedButtonPos1 = Wiedergabeschaltflaeche("SpeedButtonPos1", Bildart::Anfang, 0);
    SpeedButtonRew = Wiedergabeschaltflaeche("SpeedButtonRew", Bildart::Zurueck, Knopf);
    SpeedButtonPlay = Wiedergabeschaltflaeche("SpeedButtonPlay", Bildart::Abspielen, 2 * Knopf);
    SpeedButtonPlaying = Wiedergabeschaltflaeche("SpeedButtonPlaying", Bildart::Pause, 2 * Knopf);
    // Lies exactly on SpeedButtonPlay and was created after it, so it would cover that button if
    // shown. Whoever switches the state has to show one and hide the other.
    SpeedButtonPlaying->hide();
    SpeedButtonFwd = Wiedergabeschaltflaeche("SpeedButtonFwd", Bildart::Vor, 3 * Knopf);
    SpeedButtonEnd = Wiedergabeschaltflaeche("SpeedButtonEnd", Bildart::Ende, 4 * Knopf);

    OptionsfeldAnlegen();
    // Die Lupe liegt über dem Bild und den Schaltflächen.
    ImageLupe = new LupenBild(ImageVideoScreen, this);
    ImageLupe->setObjectName(QStringLiteral("ImageLupe"));
}

// The offset `links` counts from the left edge of PanelVideoControls, which must already exist
// because it becomes the parent and owner of the button.
QToolButton* VideoHintergrund::Wiedergabeschaltflaeche(const char* name, Bildart bild, int links) {
    auto* knopf = new QToolButton(PanelVideoControls);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setAutoRaise(true);
    knopf->setGeometry(links, 0, Knopf, Knopf);
    knopf->setIcon(Schaltflaechenbild(bild, 32));
    knopf->setIconSize(QSize(32, 32));
    return knopf;
}

void VideoHintergrund::OptionsfeldAnlegen() {
    PanelOptionen = new QWidget(this);
    PanelOptionen->setObjectName(QStringLiteral("PanelOptionen"));
    FlaecheFaerben(PanelOptionen, Qt::yellow);
    PanelOptionen->setFixedSize(OptionenBreite, OptionenHoehe);
    CheckBoxAutomatischerFortschritt =
        new QCheckBox(QStringLiteral("Automatischer Fortschritt"), PanelOptionen);
    CheckBoxAlleMesspunkteZeigen =
        new QCheckBox(QStringLiteral("Alle Messpunkte zeigen"), PanelOptionen);
    CheckBoxAutomatischerFortschritt->setObjectName(
        QStringLiteral("CheckBoxAutomatischerFortschritt"));
    CheckBoxAlleMesspunkteZeigen->setObjectName(QStringLiteral("CheckBoxAlleMesspunkteZeigen"));
    // These two switches start on. The three for arrows and components keep the QCheckBox default,
    // which is off.
    CheckBoxAutomatischerFortschritt->setChecked(true);
    CheckBoxAlleMesspunkteZeigen->setChecked(true);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(CheckBoxAutomatischerFortschritt);
    zeile->addWidget(CheckBoxAlleMesspunkteZeigen);
    // Passing the panel installs this layout on it. The rows added below have no parent of their
    // own and become owned through addLayout.
    auto* spalten = new QVBoxLayout(PanelOptionen);
    spalten->setContentsMargins(10, 4, 10, 4);
    spalten->addLayout(zeile);
    spalten->addLayout(Pfeilzeile(CheckBoxGeschwindigkeitZeigen, "CheckBoxGeschwindigkeitZeigen",
                                  QStringLiteral("Geschwindigkeit zeigen"), EditMassstabV,
                                  "EditMassstabV", QStringLiteral("Pixel je Längeneinheit/s")));
    spalten->addLayout(Pfeilzeile(CheckBoxBeschleunigungZeigen, "CheckBoxBeschleunigungZeigen",
                                  QStringLiteral("Beschleunigung zeigen"), EditMassstabA,
                                  "EditMassstabA", QStringLiteral("Pixel je Längeneinheit/s²")));
    CheckBoxKomponenten = new QCheckBox(QStringLiteral("Komponenten"), PanelOptionen);
    CheckBoxKomponenten->setObjectName(QStringLiteral("CheckBoxKomponenten"));
    spalten->addWidget(CheckBoxKomponenten);
    // Stays hidden until other code shows it, but resizeEvent keeps moving it, so it appears in
    // the right place.
    PanelOptionen->hide();
}

// Ein Schalter für einen Pfeil und rechts das Feld seines Maßstabs.
QHBoxLayout* VideoHintergrund::Pfeilzeile(QCheckBox*& schalter, const char* schaltername,
                                          const QString& text, QLineEdit*& feld,
                                          const char* feldname, const QString& einheit) {
    // `schalter` and `feld` are references to member pointers: the assignments here are what first
    // gives members such as CheckBoxGeschwindigkeitZeigen and EditMassstabV a value.
    schalter = new QCheckBox(text, PanelOptionen);
    schalter->setObjectName(QString::fromLatin1(schaltername));
    feld = new QLineEdit(PanelOptionen);
    feld->setObjectName(QString::fromLatin1(feldname));
    feld->setFixedWidth(70);
    feld->setToolTip(QStringLiteral("Maßstab in ") + einheit);
    auto* zeile = new QHBoxLayout;
    // Stretch 1 gives the switch all spare width, which pushes the label and the field to the
    // right edge and aligns the fields of both rows.
    zeile->addWidget(schalter, 1);
    zeile->addWidget(new QLabel(QStringLiteral("Maßstab:"), PanelOptionen));
    zeile->addWidget(feld);
    // The layout still has no owner here; the caller must add it to another layout.
    return zeile;
}

QList<QToolButton*> VideoHintergrund::Wiedergabeschaltflaechen() const {
    return {SpeedButtonPos1,    SpeedButtonRew, SpeedButtonPlay,
            SpeedButtonPlaying, SpeedButtonFwd, SpeedButtonEnd};
}

// Das Optionsfeld steht bei 848, 40; ist die Fläche dafür zu schmal, rückt es an ihren rechten
// Rand, damit es sichtbar bleibt.
void VideoHintergrund::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // Centred and flush with the bottom edge: an area of 1000 x 600 puts the 200 x 40 bar at 400,
    // 560.
    PanelVideoControls->move((width() - PanelVideoControls->width()) / 2,
                             height() - PanelVideoControls->height());
    // At a width of 1000 the panel moves to 1000 - 347 = 653; from 1195 on it stays at 848. Below
    // 347 the lower bound 0 holds, so the left part of the panel remains visible.
    PanelOptionen->move(std::max(0, std::min(OptionenLinks, width() - OptionenBreite)),
                        OptionenOben);
}

void VideoHintergrund::mousePressEvent(QMouseEvent* ereignis) {
    QWidget::mousePressEvent(ereignis);
    // Sent on the press, not the release, and for every mouse button.
    emit Geklickt();
}

} // namespace kinovark
