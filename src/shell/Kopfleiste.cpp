/*
 * Builds the top bar from a menu button, two checkable tabs in their own container and a narrow
 * strip, without a layout: the constructor fixes the sizes, and resizeEvent supplies the positions
 * that depend on the width. Nothing is connected to the buttons here; they are public members for
 * other code to use, and only the strip adds a signal of its own, sent on a left double click.
 */
#include "shell/Kopfleiste.h"

#include "common/Hintergrund.h"
#include "common/Schaltflaechenbilder.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QToolButton>

namespace kinovark {

namespace {
constexpr int Leistenhoehe = 40;
constexpr int ReiterBreite = 160;
constexpr int ReiterHoehe = 30;
constexpr int StreifenBreite = 9;
} // namespace

void Streifen::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton)
        emit Doppelklick();
}

Kopfleiste::Kopfleiste(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("PanelWindows"));
    setFixedHeight(Leistenhoehe);

    SpeedButtonMenue = new QToolButton(this);
    SpeedButtonMenue->setObjectName(QStringLiteral("SpeedButtonMenue"));
    SpeedButtonMenue->setAutoRaise(true);
    SpeedButtonMenue->setGeometry(3, 3, 35, 35);
    SpeedButtonMenue->setIcon(Schaltflaechenbild(Bildart::Menue, 28));
    SpeedButtonMenue->setIconSize(QSize(28, 28));
    SpeedButtonMenue->setToolTip(QStringLiteral("Menü"));

    PanelReiter = new QWidget(this);
    PanelReiter->setObjectName(QStringLiteral("PanelReiter"));
    PanelReiter->setFixedSize(2 * ReiterBreite, ReiterHoehe);
    // The group must exist before the first call to Reiter, which adds each tab to it as well as
    // placing it in PanelReiter.
    GruppeReiter = new QButtonGroup(this);
    GruppeReiter->setExclusive(true);
    SpeedButtonVideodaten = Reiter(QStringLiteral("Videodaten"), 0);
    SpeedButtonVideodaten->setObjectName(QStringLiteral("SpeedButtonVideodaten"));
    SpeedButtonTabelle = Reiter(QStringLiteral("Tabelle / Diagramm"), ReiterBreite);
    SpeedButtonTabelle->setObjectName(QStringLiteral("SpeedButtonTabelle"));
    // An exclusive group does not check a button by itself, so the starting tab is set here.
    SpeedButtonVideodaten->setChecked(true);

    Panel007 = new Streifen(this);
    Panel007->setObjectName(QStringLiteral("Panel007"));
    FlaecheFaerben(Panel007, QColor(244, 244, 244));
    Panel007->setFixedSize(StreifenBreite, Leistenhoehe);
}

QToolButton* Kopfleiste::Reiter(const QString& text, int links) {
    auto* knopf = new QToolButton(PanelReiter);
    knopf->setText(text);
    knopf->setCheckable(true);
    knopf->setAutoRaise(true);
    knopf->setGeometry(links, 0, ReiterBreite, ReiterHoehe);
    GruppeReiter->addButton(knopf);
    return knopf;
}

void Kopfleiste::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // At a width of 1000 the 320 px tab container lands at x = 340, y = 5, and the strip at x =
    // 991.
    PanelReiter->move((width() - PanelReiter->width()) / 2, (height() - ReiterHoehe) / 2);
    Panel007->move(width() - StreifenBreite, 0);
}

} // namespace kinovark
