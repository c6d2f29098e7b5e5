/*
 * Couples two axis choices, a preview diagram, a detailed value table and a trend panel to one
 * shared project controller. The constructor builds the widgets first and connects the
 * controller's signals last, because those handlers use the widgets. User actions change the
 * project or its selection through steuerung_, and its signals lead back to UpdateDiagramm(),
 * which draws with the axes shown in the fields rather than the stored ones. Fields and project
 * may therefore differ, and gespeicherteAchsen_ remembers the last known stored pair to recognise
 * real axis changes. While the view is hidden, UpdateDiagramm() and Auffrischen() do nothing;
 * showEvent() catches up.
 */
#include "shell/AnsichtTabelle.h"

#include "common/Fehleranzeige.h"
#include "diagrams/Achsenwahl.h"
#include "diagrams/Diagrammflaeche.h"
#include "model/Projektdaten.h"
#include "shell/Diagrammauswahl.h"
#include "shell/Schaltflaechenbilder.h"
#include "tables/Messwerttabelle.h"
#include "trend/Trendbedienung.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace kinovark {

namespace {
constexpr int Rand = 10;
constexpr int TabellenBreite = 737;
constexpr int Bandhoehe = 56;
constexpr int Trendhoehe = 355;
// These widths place the titles of the group band, which sit over the right columns only while the
// table uses the same widths. The two 2-pixel columns separate groups. All twelve add up to 701,
// which leaves 36 of the page's 737 pixels.
constexpr int Spaltenbreiten[] = {40, 73, 73, 73, 2, 73, 73, 73, 2, 73, 73, 73};
constexpr float Pickweite = 17;

struct Gruppe {
    const char* titel;
    int ersteSpalte;
    int letzteSpalte;
};
constexpr Gruppe Gruppen[] = {
    {"Zeit", 1, 1}, {"Position", 2, 3}, {"Geschwindigkeit", 5, 7}, {"Beschleunigung", 9, 11}};

// Sums the widths before a column, without the column itself. SpaltenLinks(2) gives 40 + 73 = 113,
// and SpaltenLinks(12), needed for the right edge of the last group, gives the full 701. Twelve is
// the largest argument the array allows.
int SpaltenLinks(int spalte) {
    int links = 0;
    for (int i = 0; i < spalte; ++i)
        links += Spaltenbreiten[i];
    return links;
}

// Das weiße Band über der ausführlichen Tabelle: jede Gruppe über ihren Spalten, unterstrichen.
class Gruppenband : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.fillRect(rect(), Qt::white);
        QFont schrift(QStringLiteral("Segoe UI"));
        schrift.setPixelSize(13);
        maler.setFont(schrift);
        maler.setPen(Qt::black);
        for (const Gruppe& gruppe : Gruppen) {
            // For "Position" this is 113 + 1 = 114 with a width of 259 - 114 - 2 = 143, so
            // neighbouring groups keep a gap.
            const int links = SpaltenLinks(gruppe.ersteSpalte) + 1;
            const int breite = SpaltenLinks(gruppe.letzteSpalte + 1) - links - 2;
            const QRect feld(links, 20, breite, 24);
            maler.drawText(feld, Qt::AlignCenter, QString::fromUtf8(gruppe.titel));
            maler.drawLine(feld.left() + 4, feld.bottom(), feld.right() - 4, feld.bottom());
        }
    }
};

} // namespace

// projekt_ refers to the controller's own data and is not a copy, so reads see the current state
// and the controller must outlive the view. gespeicherteAchsen_ starts with the project's axes so
// that a first change of trend curve does not look like an axis change.
AnsichtTabelle::AnsichtTabelle(Projektsteuerung& steuerung, QWidget* eltern)
    : QWidget(eltern), steuerung_(steuerung),
      projekt_(steuerung.Daten()), gespeicherteAchsen_{steuerung.Daten().Diagramm.Abszisse,
                                                       steuerung.Daten().Diagramm.Ordinate} {
    setObjectName(QStringLiteral("PanelMainAusfuehrlicheWertetabelle"));
    auto* oben = new QHBoxLayout;
    oben->setSpacing(Rand);
    oben->addWidget(Diagrammseite(), 1);
    oben->addWidget(Tabellenseite());

    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(Rand, Rand, Rand, Rand);
    anordnung->addLayout(oben, 1);
    anordnung->addWidget(Trendbereich());
    // Slots run in the order they were connected, so receivers of the forwarded signal act before
    // this view redraws its own diagram.
    connect(PanelTrendkurve, &Trendbedienung::TrendkurveGeaendert, this,
            &AnsichtTabelle::TrendkurveGeaendert);
    connect(PanelTrendkurve, &Trendbedienung::TrendkurveGeaendert, this,
            [this] { UpdateDiagramm(false); });
    connect(SpeedButtonZoomDiagramm, &QToolButton::clicked, this,
            &AnsichtTabelle::VergroessernVerlangt);
    VerbindenMitSteuerung();
}

void AnsichtTabelle::VerbindenMitSteuerung() {
    for (auto signal :
         {&Projektsteuerung::PunkteGeaendert, &Projektsteuerung::KalibrierungGeaendert,
          &Projektsteuerung::ProjektErsetzt})
        connect(&steuerung_, signal, this, &AnsichtTabelle::Auffrischen);
    connect(&steuerung_, &Projektsteuerung::DiagrammGeaendert, this, [this] {
        // The fields must follow first, because UpdateDiagramm() reads the axes from them and not
        // from the project.
        AchsenNachfuehren();
        UpdateDiagramm(true);
    });
    connect(&steuerung_, &Projektsteuerung::ProjektErsetzt, this, [this] {
        // Takes over the new project's axes without moving the fields. Otherwise the next trend
        // change would be compared with the old project's axes and would move the fields.
        gespeicherteAchsen_ = {projekt_.Diagramm.Abszisse, projekt_.Diagramm.Ordinate};
    });
    connect(&steuerung_, &Projektsteuerung::AuswahlGeaendert, this,
            [this] { UpdateDiagramm(false); });
}

// Ein rückgängig gemachter oder wiederholter Achsenwechsel ändert die gespeicherten Achsen, und
// die Auswahlfelder folgen ihm. Alle anderen Diagrammänderungen (Trendkurve, Parameter) lassen die
// Felder stehen, auch wenn sie, wie nach "Neues Projekt", andere Achsen zeigen als gespeichert.
void AnsichtTabelle::AchsenNachfuehren() {
    const Achsen gespeichert{projekt_.Diagramm.Abszisse, projekt_.Diagramm.Ordinate};
    if (gespeichert.Abszisse == gespeicherteAchsen_.Abszisse &&
        gespeichert.Ordinate == gespeicherteAchsen_.Ordinate)
        return;
    gespeicherteAchsen_ = gespeichert;
    // The fields already agree after a choice made in them, since AchseAendern() stores exactly
    // what they show. If they show 0 and 1 and an undo brings back 0 and 4, the code goes on,
    // clears the highlight and moves the fields.
    if (gespeichert.Abszisse == ComboBoxAbszisse->currentIndex() &&
        gespeichert.Ordinate == ComboBoxOrdinate->currentIndex())
        return;
    HervorhebungAus(steuerung_);
    AchsenAnzeigen();
}

// Punkte oder Kalibrierung haben sich geändert; eine verborgene Ansicht holt das beim Zeigen nach.
void AnsichtTabelle::Auffrischen() {
    if (isHidden())
        return;
    FuelleAusfuehrlicheTabelle();
    UpdateDiagramm(true);
}

void AnsichtTabelle::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    FuelleAusfuehrlicheTabelle();
    UpdateDiagramm(true);
}

Trendmodell AnsichtTabelle::GewaehltesTrendmodell() const {
    return PanelTrendkurve->GewaehltesModell();
}

Achsen AnsichtTabelle::GewaehlteAchsen() const {
    return {ComboBoxAbszisse->currentIndex(), ComboBoxOrdinate->currentIndex()};
}

// The flag decides whether the table model is also told the axes. Callers pass false where neither
// axes nor data changed, as on mouse movement or a new selection.
void AnsichtTabelle::UpdateDiagramm(bool tabelleNeuZeichnen) {
    if (isHidden())
        return;
    const Achsen achsen = GewaehlteAchsen();
    if (tabelleNeuZeichnen)
        StringGridAusfuehrlicheMesswerte->Modell().AchsenSetzen(achsen.Abszisse, achsen.Ordinate);
    ZeichneAnsichtsdiagramm(ImageVorschauGraph->Bild(), ImageVorschauGraph->size(), skalierung_,
                            projekt_, achsen, GewaehltesTrendmodell(), steuerung_.Auswahl());
    ImageVorschauGraph->update();
}

void AnsichtTabelle::FuelleAusfuehrlicheTabelle() {
    StringGridAusfuehrlicheMesswerte->Neu();
    MarkiereMesspunktZeile(-1);
}

void AnsichtTabelle::MarkiereMesspunktZeile(int32_t index) {
    StringGridAusfuehrlicheMesswerte->MarkiereMesspunktZeile(index);
}

void AnsichtTabelle::ComboBoxAbszisseChange() {
    AchseAendern(true, ComboBoxAbszisse->currentIndex());
}

void AnsichtTabelle::ComboBoxOrdinateChange() {
    AchseAendern(false, ComboBoxOrdinate->currentIndex());
}

// Beide Achsen werden gespeichert, damit das Projekt auch die noch nie geänderte zweite kennt.
void AnsichtTabelle::AchseAendern(bool abszisse, int32_t) {
    Absichern(this, [&] {
        // Both axes are read once and captured by value, so the change does not depend on the
        // fields later. With 3 picked as abscissa beside an ordinate of 1, the change is labelled
        // "Abszisse" but stores 3 and 1.
        const Achsen achsen = GewaehlteAchsen();
        HervorhebungAus(steuerung_);
        steuerung_.Aendern(abszisse ? QStringLiteral("Abszisse") : QStringLiteral("Ordinate"),
                           Merkmal::Diagramm, [achsen](Einstellungsstand& s) {
                               s.Diagramm.Abszisse = achsen.Abszisse;
                               s.Diagramm.Ordinate = achsen.Ordinate;
                           });
        UpdateDiagramm(true);
    });
}

// Gewählt wird beim Drücken, mit der linken wie mit der rechten Taste: so wählt ein
// Rechtsklick den Punkt, den das Kontextmenü danach löscht.
void AnsichtTabelle::ImageVorschauGraphMouseUp(Qt::MouseButton knopf, QPoint lage) {
    if (projekt_.Messpunkte.empty())
        return;
    // The hit test uses the same skalierung_ and size as the drawing, so the diagram is redrawn
    // first to match the fields. Buttons other than left and right get no further than this
    // redraw.
    UpdateDiagramm(false);
    if (knopf != Qt::LeftButton && knopf != Qt::RightButton)
        return;
    const std::optional<Treffer> treffer = PunktTreffen(
        projekt_, GewaehlteAchsen(), skalierung_, ImageVorschauGraph->size(), lage, Pickweite);
    if (treffer) {
        PunktWaehlen(steuerung_, treffer->Index, treffer->Lage);
        MarkiereMesspunktZeile(treffer->Index);
    } else {
        AuswahlAufheben(steuerung_);
        MarkiereMesspunktZeile(-1);
    }
    UpdateDiagramm(false);
}

void AnsichtTabelle::StringGridAusfuehrlicheMesswerteSelectCell(int32_t index) {
    if (projekt_.Messpunkte.empty())
        return;
    UpdateDiagramm(false);
    PunktWaehlen(
        steuerung_, index,
        DiagrammLage(projekt_, GewaehlteAchsen(), skalierung_, ImageVorschauGraph->size(), index));
}

void AnsichtTabelle::Zeigen() {
    // An index of -1 means that nothing is chosen in a QComboBox. setCurrentIndex() does not emit
    // activated, so these defaults reach the fields without AchseAendern() storing them in the
    // project.
    if (ComboBoxAbszisse->currentIndex() < 0)
        ComboBoxAbszisse->setCurrentIndex(0);
    if (ComboBoxOrdinate->currentIndex() < 0)
        ComboBoxOrdinate->setCurrentIndex(1);
    const bool erstesMal = PanelTrendkurve->ErstesZeigen();
    // The result is inverted: on the first showing the controller gets false, so ErstesZeigen()
    // has to run before this call.
    steuerung_.TrendkurveUebernehmenSetzen(!erstesMal);
}

void AnsichtTabelle::AchsenAnzeigen() {
    ComboBoxAbszisse->setCurrentIndex(projekt_.Diagramm.Abszisse);
    ComboBoxOrdinate->setCurrentIndex(projekt_.Diagramm.Ordinate);
}

QWidget* AnsichtTabelle::Diagrammseite() {
    auto* seite = new QWidget;
    ComboBoxAbszisse = new Achsenwahl(QStringLiteral("ComboBoxAbszisse"));
    ComboBoxOrdinate = new Achsenwahl(QStringLiteral("ComboBoxOrdinate"));
    // activated reports only choices made by the user. With currentIndexChanged, AchsenAnzeigen()
    // and AchsenNachfuehren() would record a new change while they merely show the project.
    connect(ComboBoxAbszisse, &QComboBox::activated, this, &AnsichtTabelle::ComboBoxAbszisseChange);
    connect(ComboBoxOrdinate, &QComboBox::activated, this, &AnsichtTabelle::ComboBoxOrdinateChange);
    ImageVorschauGraph = new Diagrammflaeche(QStringLiteral("ImageVorschauGraph"));
    PopupMenuDiagramm = new Loeschmenue(QStringLiteral("PopupMenuDiagramm"), this);
    connect(PopupMenuDiagramm->MesswertLoeschen, &QAction::triggered, this,
            &AnsichtTabelle::Messwertlschen1Click);
    connect(ImageVorschauGraph, &Diagrammflaeche::Gedrueckt, this,
            &AnsichtTabelle::ImageVorschauGraphMouseUp);
    connect(ImageVorschauGraph, &Diagrammflaeche::Bewegt, this, [this] {
        if (!projekt_.Messpunkte.empty())
            UpdateDiagramm(false);
    });
    connect(ImageVorschauGraph, &Diagrammflaeche::GroesseGeaendert, this,
            [this] { UpdateDiagramm(false); });
    connect(ImageVorschauGraph, &Diagrammflaeche::LoeschenVerlangt, this,
            &AnsichtTabelle::Messwertlschen1Click);
    connect(ImageVorschauGraph, &Diagrammflaeche::MenueVerlangt, this, [this](QPoint global) {
        PopupMenuDiagramm->Zeigen(global, !projekt_.Messpunkte.empty());
    });
    SpeedButtonZoomDiagramm = new QToolButton;
    SpeedButtonZoomDiagramm->setObjectName(QStringLiteral("SpeedButtonZoomDiagramm"));
    SpeedButtonZoomDiagramm->setAutoRaise(true);
    SpeedButtonZoomDiagramm->setToolTip(QStringLiteral("Diagramm vergrößern"));
    SpeedButtonZoomDiagramm->setIcon(Schaltflaechenbild(Bildart::Vergroessern, 24));
    SpeedButtonZoomDiagramm->setIconSize(QSize(24, 24));

    auto* wahlen = new QGridLayout;
    wahlen->addWidget(new QLabel(QStringLiteral("Abszisse")), 0, 0);
    wahlen->addWidget(new QLabel(QStringLiteral("Ordinate")), 0, 1);
    wahlen->addWidget(ComboBoxAbszisse, 1, 0);
    wahlen->addWidget(ComboBoxOrdinate, 1, 1);
    wahlen->addWidget(SpeedButtonZoomDiagramm, 1, 3);
    // The empty column 2 takes the spare width and pushes the zoom button to the right edge.
    wahlen->setColumnStretch(2, 1);

    auto* anordnung = new QVBoxLayout(seite);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addLayout(wahlen);
    anordnung->addWidget(ImageVorschauGraph, 1);
    return seite;
}

QWidget* AnsichtTabelle::Tabellenseite() {
    auto* seite = new QWidget;
    seite->setFixedWidth(TabellenBreite);
    PanelGruppenueberschriften = new Gruppenband;
    PanelGruppenueberschriften->setFixedHeight(Bandhoehe);

    StringGridAusfuehrlicheMesswerte = new Messwerttabelle(Tabellenart::Ausfuehrlich, projekt_);
    StringGridAusfuehrlicheMesswerte->setObjectName(
        QStringLiteral("StringGridAusfuehrlicheMesswerte"));
    connect(StringGridAusfuehrlicheMesswerte, &Messwerttabelle::ZeileGewaehlt, this,
            &AnsichtTabelle::StringGridAusfuehrlicheMesswerteSelectCell);
    connect(StringGridAusfuehrlicheMesswerte, &Messwerttabelle::LoeschenVerlangt, this,
            &AnsichtTabelle::Messwertlschen1Click);
    connect(
        StringGridAusfuehrlicheMesswerte, &Messwerttabelle::MenueVerlangt, this,
        [this](QPoint global) { PopupMenuDiagramm->Zeigen(global, !projekt_.Messpunkte.empty()); });

    auto* anordnung = new QVBoxLayout(seite);
    anordnung->setContentsMargins(0, 0, 0, 0);
    // Without margins and spacing the band starts at the same left edge as the table, which its
    // column sums rely on.
    anordnung->setSpacing(0);
    anordnung->addWidget(PanelGruppenueberschriften);
    anordnung->addWidget(StringGridAusfuehrlicheMesswerte, 1);
    return seite;
}

QWidget* AnsichtTabelle::Trendbereich() {
    PanelTrendkurve = new Trendbedienung(steuerung_);
    PanelTrendkurve->setObjectName(QStringLiteral("PanelTrendkurve"));
    PanelTrendkurve->setFixedHeight(Trendhoehe);
    return PanelTrendkurve;
}

void AnsichtTabelle::TrendkurveWaehlen(int32_t trendkurve) {
    PanelTrendkurve->TrendkurveWaehlen(trendkurve);
}

void AnsichtTabelle::TrendfelderFuellen() {
    PanelTrendkurve->FelderFuellen();
}

void AnsichtTabelle::ComboBoxRegressionsartChange() {
    PanelTrendkurve->ComboBoxRegressionsartChange();
}

// Die Auswahl bleibt auf ihrem Index und meint danach den folgenden Punkt.
void AnsichtTabelle::Messwertlschen1Click() {
    Absichern(this, [this] {
        // The highlight goes before the deletion, since afterwards the same index no longer means
        // the highlighted point.
        HervorhebungAus(steuerung_);
        steuerung_.AusgewaehltenMesspunktLoeschen();
    });
}

} // namespace kinovark
