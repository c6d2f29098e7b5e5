/*
 * Shows the diagram enlarged beside a narrow table of the two chosen quantities. Axes, points and
 * selection are read from the project through the shared Projektsteuerung, while the trend model
 * is handed in by Oeffnen or TrendmodellSetzen and kept here. Signals refill the table or mark the
 * diagram stale, and the surface later has it drawn by DiagrammZeichnen. While hidden, the view
 * leaves both undone until showEvent. Crosshair and hit circle are painted on top of the finished
 * image and vanish with the next full drawing.
 */
#include "diagrams/AnsichtZoomedDiagramm.h"

#include "common/Fehleranzeige.h"
#include "common/Schaltflaechenbilder.h"
#include "diagrams/Diagrammauswahl.h"
#include "diagrams/Diagrammflaeche.h"
#include "model/Projektdaten.h"
#include "tables/Messwerttabelle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kinovark {

namespace {
constexpr int Rand = 10;
// Number column plus two value columns, 196 in total. FuelleZoomTabelle sets the same 40 and 78,
// so the two places have to change together.
constexpr int TabellenBreite = 40 + 78 + 78;
constexpr float Pickweite = 5;
} // namespace

AnsichtZoomedDiagramm::AnsichtZoomedDiagramm(Projektsteuerung& steuerung, QWidget* eltern)
    : QWidget(eltern), steuerung_(steuerung), projekt_(steuerung.Daten()) {
    setObjectName(QStringLiteral("PanelMainZoomedDiagramm"));
    ImageZoomedDiagramm = new Diagrammflaeche(QStringLiteral("ImageZoomedDiagramm"));
    ImageZoomedDiagramm->ZeichnerSetzen([this](QImage& bild) { DiagrammZeichnen(bild); });
    ImageZoomedDiagramm->setCursor(Qt::CrossCursor);
    PopupMenuZoomedDiagramm = new Loeschmenue(QStringLiteral("PopupMenuZoomedDiagramm"), this);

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
    // Creates StringGridWertetabelleZoomed, so it must come before the connections to the table
    // below.
    anordnung->addWidget(Tabellenseite());
    connect(SpeedButtonZoomOut, &QToolButton::clicked, this,
            &AnsichtZoomedDiagramm::VerkleinernVerlangt);

    // Shared by diagram and table. Whether there are points to delete is asked when the menu
    // opens, not when it is connected.
    const auto menue = [this](QPoint global) {
        PopupMenuZoomedDiagramm->Zeigen(global, !projekt_.Messpunkte.empty());
    };
    connect(PopupMenuZoomedDiagramm->MesswertLoeschen, &QAction::triggered, this,
            &AnsichtZoomedDiagramm::ZoomedDiagrammMesswertLoeschenClick);
    connect(ImageZoomedDiagramm, &Diagrammflaeche::Bewegt, this,
            &AnsichtZoomedDiagramm::ImageZoomedDiagrammMouseMove);
    connect(ImageZoomedDiagramm, &Diagrammflaeche::Losgelassen, this,
            &AnsichtZoomedDiagramm::ImageZoomedDiagrammMouseUp);
    connect(ImageZoomedDiagramm, &Diagrammflaeche::GroesseGeaendert, this,
            &AnsichtZoomedDiagramm::UpdateDiagramm);
    connect(ImageZoomedDiagramm, &Diagrammflaeche::LoeschenVerlangt, this,
            &AnsichtZoomedDiagramm::ZoomedDiagrammMesswertLoeschenClick);
    connect(ImageZoomedDiagramm, &Diagrammflaeche::MenueVerlangt, this, menue);
    connect(StringGridWertetabelleZoomed, &Messwerttabelle::MenueVerlangt, this, menue);
    connect(StringGridWertetabelleZoomed, &Messwerttabelle::LoeschenVerlangt, this,
            &AnsichtZoomedDiagramm::ZoomedDiagrammMesswertLoeschenClick);
    connect(StringGridWertetabelleZoomed, &Messwerttabelle::ZeileGewaehlt, this,
            &AnsichtZoomedDiagramm::StringGridWertetabelleZoomedSelectCell);

    for (auto signal : {&Projektsteuerung::PunkteGeaendert,
                        &Projektsteuerung::KalibrierungGeaendert, &Projektsteuerung::ProjektErsetzt,
                        &Projektsteuerung::KoerperGeaendert, &Projektsteuerung::GroessenGeaendert})
        connect(&steuerung_, signal, this, &AnsichtZoomedDiagramm::Auffrischen);
    // Ein rückgängig gemachter Achsenwechsel kommt hier als Diagrammänderung an.
    connect(&steuerung_, &Projektsteuerung::DiagrammGeaendert, this,
            &AnsichtZoomedDiagramm::NachAchsenwechsel);
    // A new selection changes no values, so redrawing is enough and the table is not refilled.
    connect(&steuerung_, &Projektsteuerung::AuswahlGeaendert, this,
            &AnsichtZoomedDiagramm::UpdateDiagramm);
}

QWidget* AnsichtZoomedDiagramm::Tabellenseite() {
    auto* seite = new QWidget;
    StringGridWertetabelleZoomed = new Messwerttabelle(Tabellenart::Vergroessert, projekt_);
    StringGridWertetabelleZoomed->setObjectName(QStringLiteral("StringGridWertetabelleZoomed"));
    StringGridWertetabelleZoomed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Frame on both sides and the scroll bar are added to the 196 pixels. The bar is always shown,
    // so the columns fit whatever the number of rows.
    const int rahmen = 2 * StringGridWertetabelleZoomed->frameWidth();
    StringGridWertetabelleZoomed->setFixedWidth(
        TabellenBreite + rahmen +
        StringGridWertetabelleZoomed->verticalScrollBar()->sizeHint().width());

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

void AnsichtZoomedDiagramm::Oeffnen(Trendmodell modell) {
    // Kept even while the view is hidden; the drawing after showEvent then uses it. A hidden view
    // does nothing more at this point.
    trendmodell_ = modell;
    NachAchsenwechsel();
}

void AnsichtZoomedDiagramm::NachAchsenwechsel() {
    // The columns depend on the axes, so the table is filled anew as well. FuelleZoomTabelle does
    // not check for a hidden view itself, unlike UpdateDiagramm.
    if (!isHidden())
        FuelleZoomTabelle();
    UpdateDiagramm();
}

Achsen AnsichtZoomedDiagramm::ProjektAchsen() const {
    return AchsenVon(projekt_);
}

void AnsichtZoomedDiagramm::TrendmodellSetzen(Trendmodell modell) {
    trendmodell_ = modell;
    // The table does not depend on the trend model, so it stays as it is.
    UpdateDiagramm();
}

void AnsichtZoomedDiagramm::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    FuelleZoomTabelle();
    UpdateDiagramm();
}

void AnsichtZoomedDiagramm::Auffrischen() {
    if (isHidden())
        return;
    FuelleZoomTabelle();
    UpdateDiagramm();
}

// Rebuilds the columns from the axes of the project, then the widths, then the content. Fixed
// quantities go into the column list, computed ones are collected by name. With a fixed abscissa
// and a computed ordinate that gives number, abscissa, ordinate; the other way round the ordinate
// comes before the abscissa.
void AnsichtZoomedDiagramm::FuelleZoomTabelle() {
    Messwertmodell& modell = StringGridWertetabelleZoomed->Modell();
    const Achsen achsen = ProjektAchsen();
    const QStringList groessen = Achsengroessen(projekt_);
    // Feste Größen lesen ihre Spalte, berechnete folgen als weitere Spalten.
    std::vector<std::optional<Spalte>> spalten{Spalte::Nummer};
    QStringList berechnet;
    for (const int32_t achse : {achsen.Abszisse, achsen.Ordinate}) {
        // The upper bound keeps an axis index that no longer has a name from reading past the
        // list; it goes to AchsenSpalte like a fixed one.
        if (achse >= kFesteAchsen && achse < groessen.size())
            berechnet << groessen[achse];
        else
            spalten.push_back(AchsenSpalte(achse));
    }
    modell.SpaltenSetzen(spalten);
    StringGridWertetabelleZoomed->BerechneteSetzen(berechnet);
    // Runs after both column lists are set, because columnCount depends on them.
    for (int spalte = 0; spalte < modell.columnCount(); ++spalte)
        StringGridWertetabelleZoomed->setColumnWidth(spalte, spalte == 0 ? 40 : 78);
    StringGridWertetabelleZoomed->VorzeichenSetzen(projekt_.VorzeichenHervorheben);
    StringGridWertetabelleZoomed->Neu();
}

void AnsichtZoomedDiagramm::UpdateDiagramm() {
    if (isHidden())
        return;
    // Just marks the image, so several signals in a row may call this cheaply.
    ImageZoomedDiagramm->Veralten();
}

void AnsichtZoomedDiagramm::DiagrammZeichnen(QImage& bild) {
    ZeichneAnsichtsdiagramm(bild, ImageZoomedDiagramm->size(), skalierung_, projekt_,
                            ProjektAchsen(), trendmodell_, steuerung_.Auswahl());
}

void AnsichtZoomedDiagramm::ImageZoomedDiagrammMouseMove(QPoint lage) {
    if (projekt_.Messpunkte.empty())
        return;
    // The crosshair is no part of DiagrammZeichnen, so it goes straight into the image. Marking
    // the image stale after painting would ask for a new drawing without it.
    UpdateDiagramm();
    ZeichneFadenkreuz(ImageZoomedDiagramm->Bild(), skalierung_, lage);
    ImageZoomedDiagramm->Zeigen();
}

// Gewählt wird beim Loslassen der linken Taste; ein Fehlgriff lässt die Auswahl, wie sie war.
// Die Skalierung muss das gezeigte Diagramm beschreiben.
void AnsichtZoomedDiagramm::ImageZoomedDiagrammMouseUp(Qt::MouseButton knopf, QPoint lage) {
    if (knopf != Qt::LeftButton || projekt_.Messpunkte.empty())
        return;
    ImageZoomedDiagramm->Nachzeichnen();
    // Stands before the hit test, so a miss puts out the highlight too, although the selection
    // stays.
    HervorhebungAus(steuerung_);
    const std::optional<Treffer> treffer = TreffenInAllenKoerpern(
        steuerung_, ProjektAchsen(), skalierung_, ImageZoomedDiagramm->size(), lage, Pickweite);
    if (!treffer)
        return;
    // The choice comes before the circle: its signal marks the diagram stale through
    // UpdateDiagramm, and a circle painted earlier would be lost with the next drawing.
    PunktWaehlen(steuerung_, treffer->Index, treffer->Lage);
    StringGridWertetabelleZoomed->MarkiereMesspunktZeile(treffer->Index);
    // Bis zur nächsten Mausbewegung zeigt ein kleiner Kreis den Treffer.
    ZeichneTrefferkreis(ImageZoomedDiagramm->Bild(), treffer->Lage);
    ImageZoomedDiagramm->Zeigen();
}

void AnsichtZoomedDiagramm::StringGridWertetabelleZoomedSelectCell(int32_t index) {
    if (projekt_.Messpunkte.empty())
        return;
    // DiagrammLage reads skalierung_, which has to match the current axes and size. Unlike a click
    // in the diagram, this path paints no circle.
    ImageZoomedDiagramm->Nachzeichnen();
    PunktWaehlen(
        steuerung_, index,
        DiagrammLage(projekt_, ProjektAchsen(), skalierung_, ImageZoomedDiagramm->size(), index));
}

void AnsichtZoomedDiagramm::ZoomedDiagrammMesswertLoeschenClick() {
    Absichern(this, [this] {
        // Menu and delete requests of diagram and table lead here; table and drawing follow
        // through the connected signals.
        HervorhebungAus(steuerung_);
        steuerung_.AusgewaehltenMesspunktLoeschen();
    });
}

} // namespace kinovark
