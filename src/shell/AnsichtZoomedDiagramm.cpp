/*
 * Builds the enlarged diagram view: a white drawing area that takes the spare width, a narrow
 * strip with the shrink button, and a value table of fixed width above its sign checkbox. The
 * constructor prepares the drawing area and the button and calls Tabellenseite() for the
 * right-hand column; the outer layout makes them all children of the view. Actions are passed on
 * rather than handled here: the button click becomes VerkleinernVerlangt, and a deletion goes to
 * the project controller.
 */
#include "shell/AnsichtZoomedDiagramm.h"

#include "common/Hintergrund.h"
#include "model/Projektdaten.h"
#include "shell/Schaltflaechenbilder.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kinovark {

namespace {
constexpr int Rand = 10;
constexpr int Spaltenbreiten[] = {40, 78, 78};
} // namespace

AnsichtZoomedDiagramm::AnsichtZoomedDiagramm(Projektsteuerung& steuerung, QWidget* eltern)
    : QWidget(eltern), steuerung_(steuerung) {
    setObjectName(QStringLiteral("PanelMainZoomedDiagramm"));
    ImageZoomedDiagramm = new QLabel;
    ImageZoomedDiagramm->setObjectName(QStringLiteral("ImageZoomedDiagramm"));
    FlaecheFaerben(ImageZoomedDiagramm, Qt::white);
    ImageZoomedDiagramm->setCursor(Qt::CrossCursor);

    SpeedButtonZoomOut = new QToolButton;
    SpeedButtonZoomOut->setObjectName(QStringLiteral("SpeedButtonZoomOut"));
    SpeedButtonZoomOut->setAutoRaise(true);
    SpeedButtonZoomOut->setToolTip(QStringLiteral("Diagramm verkleinern"));
    SpeedButtonZoomOut->setIcon(Schaltflaechenbild(Bildart::Verkleinern, 28));
    SpeedButtonZoomOut->setIconSize(QSize(28, 28));

    auto* streifen = new QVBoxLayout;
    streifen->addWidget(SpeedButtonZoomOut);
    streifen->addStretch(1);

    auto* anordnung = new QHBoxLayout(this);
    anordnung->setContentsMargins(Rand, Rand, Rand, Rand);
    anordnung->addWidget(ImageZoomedDiagramm, 1);
    anordnung->addLayout(streifen);
    anordnung->addWidget(Tabellenseite());
    connect(SpeedButtonZoomOut, &QToolButton::clicked, this,
            &AnsichtZoomedDiagramm::VerkleinernVerlangt);
}

QWidget* AnsichtZoomedDiagramm::Tabellenseite() {
    auto* seite = new QWidget;
    StringGridWertetabelleZoomed = new QTableWidget(0, std::size(Spaltenbreiten));
    StringGridWertetabelleZoomed->setObjectName(QStringLiteral("StringGridWertetabelleZoomed"));
    StringGridWertetabelleZoomed->verticalHeader()->hide();
    // The style's minimum section width could otherwise widen a narrow column, so it is lowered
    // before setColumnWidth() sets the 40 pixels of the first one.
    StringGridWertetabelleZoomed->horizontalHeader()->setMinimumSectionSize(0);
    StringGridWertetabelleZoomed->verticalHeader()->setDefaultSectionSize(20);
    StringGridWertetabelleZoomed->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridWertetabelleZoomed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridWertetabelleZoomed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGridWertetabelleZoomed->setHorizontalHeaderLabels({QStringLiteral("Nr."), {}, {}});
    int breite = 0;
    for (int spalte = 0; spalte < int(std::size(Spaltenbreiten)); ++spalte) {
        StringGridWertetabelleZoomed->setColumnWidth(spalte, Spaltenbreiten[spalte]);
        breite += Spaltenbreiten[spalte];
    }
    // The width fits the columns exactly, so the horizontal scroll bar can stay off. With a frame
    // of 1 and a scroll bar 17 wide this gives 196 + 2 + 17 = 215. The vertical bar is permanently
    // shown, so its share is always used.
    const int rahmen = 2 * StringGridWertetabelleZoomed->frameWidth();
    StringGridWertetabelleZoomed->setFixedWidth(
        breite + rahmen + StringGridWertetabelleZoomed->verticalScrollBar()->sizeHint().width());

    CheckBoxVorzeichenHervorheben = new QCheckBox(QStringLiteral("Vorzeichen hervorheben"));
    CheckBoxVorzeichenHervorheben->setObjectName(QStringLiteral("CheckBoxVorzeichenHervorheben"));
    CheckBoxVorzeichenHervorheben->setChecked(true);

    auto* anordnung = new QVBoxLayout(seite);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(new QLabel(QStringLiteral("Wertetabelle:")));
    anordnung->addWidget(StringGridWertetabelleZoomed, 1);
    anordnung->addWidget(CheckBoxVorzeichenHervorheben);
    return seite;
}

void AnsichtZoomedDiagramm::ZoomedDiagrammMesswertLoeschenClick() {
    // The controller keeps the selection itself, so no index is passed, and this handler refreshes
    // nothing of its own.
    steuerung_.AusgewaehltenMesspunktLoeschen();
}

} // namespace kinovark
