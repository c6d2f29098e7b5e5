/*
 * Builds the view that joins axis choice, small diagram, detailed table and trend panel, and keeps
 * them in step with the project. Input from the widgets goes to the shared Projektsteuerung; its
 * signals come back to slots here, which refill the table or mark the diagram stale. The drawing
 * itself runs later in DiagrammZeichnen, handed to the diagram surface as its drawer. While
 * hidden, the view skips refills and redraws and makes up for them in showEvent. Drawing and hit
 * test share skalierung_, so a click is evaluated after the drawing has been brought up to date.
 */
#include "diagrams/AnsichtTabelle.h"

#include "common/Fehleranzeige.h"
#include "common/Schaltflaechenbilder.h"
#include "diagrams/Achsenwahl.h"
#include "diagrams/Diagrammauswahl.h"
#include "diagrams/Diagrammflaeche.h"
#include "model/Groessen.h"
#include "model/Koerper.h"
#include "model/Projektdaten.h"
#include "tables/Messwerttabelle.h"
#include "trend/Trendbedienung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kinovark {

namespace {
constexpr int Rand = 10;
constexpr int TabellenBreite = 737;
constexpr int Bandhoehe = 56;
constexpr int Trendhoehe = 355;
// Pixel widths of the 12 fixed columns, with thin 2-pixel columns at 4 and 8 between the groups.
// The titles in the band are placed by these numbers, so they must match the widths of the table
// or the titles drift off their columns.
constexpr int Spaltenbreiten[] = {40, 73, 73, 73, 2, 73, 73, 73, 2, 73, 73, 73};
constexpr float Pickweite = 17;
constexpr int Zusatzbreite = 73;
// So viele berechnete Spalten macht die Tabellenseite breiter; weitere erreicht der Bildlauf.
constexpr int ZusatzspaltenSichtbar = 3;

// Both column numbers are inclusive and count the thin columns too, which is why the speed group
// starts at 5 and not at 4.
struct Gruppe {
    const char* titel;
    int ersteSpalte;
    int letzteSpalte;
};
constexpr Gruppe Gruppen[] = {
    {"Zeit", 1, 1}, {"Position", 2, 3}, {"Geschwindigkeit", 5, 7}, {"Beschleunigung", 9, 11}};

// Adds up the widths to the left of a column: for column 2 that is 40 + 73 = 113. The number of
// columns, 12, is also allowed and gives the right edge, 701; a larger value would read past the
// array.
int SpaltenLinks(int spalte) {
    int links = 0;
    for (int i = 0; i < spalte; ++i)
        links += Spaltenbreiten[i];
    return links;
}

} // namespace

// Das weiße Band über der ausführlichen Tabelle: jede Gruppe über ihren Spalten, unterstrichen,
// mit den berechneten Größen als eigener Gruppe; es rollt mit der Tabelle zur Seite.
class Gruppenband : public QWidget {
public:
    using QWidget::QWidget;

    // The offset is the value of the table's horizontal scroll bar, handed over by
    // TabellenseiteAnpassen.
    void Setzen(int zusatzspalten, int versatz) {
        zusatz_ = zusatzspalten;
        versatz_ = versatz;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.fillRect(rect(), Qt::white);
        // Shifted after the white fill, so that the background still covers the whole band. With
        // an offset of 50 the position group starts at 63 instead of 113.
        maler.translate(-versatz_, 0);
        QFont schrift(QStringLiteral("Segoe UI"));
        schrift.setPixelSize(13);
        maler.setFont(schrift);
        maler.setPen(Qt::black);
        for (const Gruppe& gruppe : Gruppen)
            Zeichnen(maler, SpaltenLinks(gruppe.ersteSpalte), SpaltenLinks(gruppe.letzteSpalte + 1),
                     QString::fromUtf8(gruppe.titel));
        // Computed columns start where the fixed ones end. Two of them span 701 to 847.
        const int ende = SpaltenLinks(std::size(Spaltenbreiten));
        if (zusatz_ > 0)
            Zeichnen(maler, ende, ende + zusatz_ * Zusatzbreite, QStringLiteral("Berechnet"));
    }

private:
    static void Zeichnen(QPainter& maler, int links, int rechts, const QString& titel) {
        // Leaves a gap between neighbouring groups. The position group runs from 113 to 259, so
        // its field starts at 114 and is 143 wide, and the line below goes from 118 to 252.
        const QRect feld(links + 1, 20, rechts - links - 3, 24);
        maler.drawText(feld, Qt::AlignCenter, titel);
        maler.drawLine(feld.left() + 4, feld.bottom(), feld.right() - 4, feld.bottom());
    }

    int zusatz_ = 0, versatz_ = 0;
};

// The three page builders create the widgets that the connections and GroessenAnzeigen use, so
// they have to run first. A new widget counts as hidden, hence the first GroessenAnzeigen sets
// lists, axes and columns but fills and draws nothing yet.
AnsichtTabelle::AnsichtTabelle(Projektsteuerung& steuerung, QWidget* eltern)
    : QWidget(eltern), steuerung_(steuerung), projekt_(steuerung.Daten()) {
    setObjectName(QStringLiteral("PanelMainAusfuehrlicheWertetabelle"));
    auto* oben = new QHBoxLayout;
    oben->setSpacing(Rand);
    oben->addWidget(Diagrammseite(), 1);
    oben->addWidget(Tabellenseite());

    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(Rand, Rand, Rand, Rand);
    anordnung->addLayout(oben, 1);
    anordnung->addWidget(Trendbereich());
    // Slots run in the order they were connected: the signal is passed on to the outside first,
    // then the own diagram is marked stale.
    connect(PanelTrendkurve, &Trendbedienung::TrendkurveGeaendert, this,
            &AnsichtTabelle::TrendkurveGeaendert);
    connect(PanelTrendkurve, &Trendbedienung::TrendkurveGeaendert, this,
            [this] { UpdateDiagramm(false); });
    connect(SpeedButtonZoomDiagramm, &QToolButton::clicked, this,
            &AnsichtTabelle::VergroessernVerlangt);
    VerbindenMitSteuerung();
    GroessenAnzeigen();
}

void AnsichtTabelle::VerbindenMitSteuerung() {
    // ProjektErsetzt is connected several times in this method. The slots run in this order:
    // refresh, axes, quantities, bodies. GroessenAnzeigen sets the axes again, because an index
    // finds its entry only once the lists are those of the new project.
    for (auto signal :
         {&Projektsteuerung::PunkteGeaendert, &Projektsteuerung::KalibrierungGeaendert,
          &Projektsteuerung::ProjektErsetzt})
        connect(&steuerung_, signal, this, &AnsichtTabelle::Auffrischen);
    connect(&steuerung_, &Projektsteuerung::DiagrammGeaendert, this, [this] {
        // Fields first, then the axis columns of the table and the diagram, which read the axes
        // from the project themselves.
        AchsenNachfuehren();
        UpdateDiagramm(true);
    });
    connect(&steuerung_, &Projektsteuerung::ProjektErsetzt, this, &AnsichtTabelle::AchsenAnzeigen);
    // Körperwahl und "Alle Körper zeigen": andere Reihen im Diagramm, der Schalter folgt.
    const auto koerper = [this] {
        // setChecked does not emit clicked, so following the project here does not write back to
        // it.
        CheckBoxAlleKoerperZeigen->setChecked(projekt_.AlleKoerperZeigen);
        CheckBoxAlleKoerperZeigen->setVisible(KoerperAnzahl(projekt_) > 1);
        UpdateDiagramm(true);
    };
    connect(&steuerung_, &Projektsteuerung::KoerperGeaendert, this, koerper);
    // Eine andere Masse ändert Energie und Impuls in den berechneten Spalten.
    connect(&steuerung_, &Projektsteuerung::KoerperGeaendert, this, [this] {
        // Without computed columns the refill is spared, and a hidden view refills in showEvent
        // anyway.
        if (!isHidden() && !StringGridAusfuehrlicheMesswerte->Modell().Berechnete().isEmpty())
            FuelleAusfuehrlicheTabelle();
    });
    connect(&steuerung_, &Projektsteuerung::GroessenGeaendert, this,
            &AnsichtTabelle::GroessenAnzeigen);
    connect(&steuerung_, &Projektsteuerung::ProjektErsetzt, this,
            &AnsichtTabelle::GroessenAnzeigen);
    connect(&steuerung_, &Projektsteuerung::ProjektErsetzt, this, koerper);
    // A changed selection touches neither values nor axes, so the table is left as it is.
    connect(&steuerung_, &Projektsteuerung::AuswahlGeaendert, this,
            [this] { UpdateDiagramm(false); });
}

// Ein rückgängig gemachter oder wiederholter Achsenwechsel ändert die Achsen des Projekts; die
// Auswahlfelder folgen ihm, und die Hervorhebung erlischt wie bei jedem Achsenwechsel. Alle
// anderen Diagrammänderungen (Trendkurve, Parameter) lassen die Felder stehen.
void AnsichtTabelle::AchsenNachfuehren() {
    const Achsen achsen = AchsenVon(projekt_);
    if (achsen.Abszisse == gezeigteAchsen_.Abszisse && achsen.Ordinate == gezeigteAchsen_.Ordinate)
        return;
    // Tells the user's own choice from an undo, and must be read before AchsenAnzeigen makes the
    // fields equal to the project. If the user moves the ordinate from 1 to 2, the field already
    // stands at 2 when the signal arrives, and AchseAendern has put out the highlight. If that is
    // undone, the project says 1 while the field still says 2, so the highlight goes out here.
    const bool gewaehlt = achsen.Abszisse == ComboBoxAbszisse->currentIndex() &&
                          achsen.Ordinate == ComboBoxOrdinate->currentIndex();
    AchsenAnzeigen();
    if (!gewaehlt)
        HervorhebungAus(steuerung_);
}

// Punkte oder Kalibrierung haben sich geändert; eine verborgene Ansicht holt das beim Zeigen nach.
void AnsichtTabelle::Auffrischen() {
    if (isHidden())
        return;
    FuelleAusfuehrlicheTabelle();
    UpdateDiagramm(true);
}

// FuelleAusfuehrlicheTabelle does not check for a hidden view itself; its callers do. By the time
// of this event the view no longer counts as hidden, so UpdateDiagramm gets past its own check.
void AnsichtTabelle::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    FuelleAusfuehrlicheTabelle();
    UpdateDiagramm(true);
}

Trendmodell AnsichtTabelle::GewaehltesTrendmodell() const {
    return PanelTrendkurve->GewaehltesModell();
}

void AnsichtTabelle::UpdateDiagramm(bool tabelleNeuZeichnen) {
    if (isHidden())
        return;
    // The axis columns come from the project and not from the fields, so they also fit after an
    // undo.
    if (tabelleNeuZeichnen) {
        const Achsen achsen = AchsenVon(projekt_);
        StringGridAusfuehrlicheMesswerte->Modell().AchsenSetzen(achsen.Abszisse, achsen.Ordinate);
    }
    ImageVorschauGraph->Veralten();
}

// The size is read at the moment of drawing, and the same skalierung_ later serves the hit test
// and DiagrammLage. Whoever reads it must first call Nachzeichnen, or it may belong to an older
// size or other axes.
void AnsichtTabelle::DiagrammZeichnen(QImage& bild) {
    ZeichneAnsichtsdiagramm(bild, ImageVorschauGraph->size(), skalierung_, projekt_,
                            AchsenVon(projekt_), GewaehltesTrendmodell(), steuerung_.Auswahl());
}

void AnsichtTabelle::FuelleAusfuehrlicheTabelle() {
    StringGridAusfuehrlicheMesswerte->Neu();
    // Passes -1, as after a click that misses; a mark that should outlast a refill has to be set
    // after it.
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

// Die Wahl geht ins Projekt; Diagramm und Tabelle folgen dessen Meldung.
void AnsichtTabelle::AchseAendern(bool abszisse, int32_t index) {
    Absichern(this, [&] {
        // Put out here because AchsenNachfuehren leaves the highlight alone when the fields
        // already show the new axes, as they do after a choice by the user.
        HervorhebungAus(steuerung_);
        steuerung_.Aendern(abszisse ? QStringLiteral("Abszisse") : QStringLiteral("Ordinate"),
                           Merkmal::Diagramm, [&](Einstellungsstand& s) {
                               // The lambda holds references to the parameters of this method, so
                               // it may run only before the method returns.
                               AchseSetzen(s.Diagramm, s.Wahl, Achsengroessen(projekt_), abszisse,
                                           index);
                           });
    });
}

// Gewählt wird beim Drücken, mit der linken wie mit der rechten Taste: so wählt ein
// Rechtsklick den Punkt, den das Kontextmenü danach löscht. Die Skalierung muss das gezeigte
// Diagramm beschreiben; neu gezeichnet wird danach einmal, nach allen Meldungen der Wahl.
void AnsichtTabelle::ImageVorschauGraphMouseUp(Qt::MouseButton knopf, QPoint lage) {
    if (projekt_.Messpunkte.empty())
        return;
    ImageVorschauGraph->Nachzeichnen();
    if (knopf != Qt::LeftButton && knopf != Qt::RightButton)
        return;
    // Gives the point near the click together with its position in the diagram, or nothing. Both
    // parts go on to PunktWaehlen.
    const std::optional<Treffer> treffer = TreffenInAllenKoerpern(
        steuerung_, AchsenVon(projekt_), skalierung_, ImageVorschauGraph->size(), lage, Pickweite);
    if (treffer) {
        // The row is marked after the choice, since a refill set off by its signals would end with
        // -1 and clear the mark.
        PunktWaehlen(steuerung_, treffer->Index, treffer->Lage);
        MarkiereMesspunktZeile(treffer->Index);
    } else {
        // A click into empty space takes back the selection; the enlarged view keeps it in that
        // case.
        AuswahlAufheben(steuerung_);
        MarkiereMesspunktZeile(-1);
    }
}

void AnsichtTabelle::StringGridAusfuehrlicheMesswerteSelectCell(int32_t index) {
    if (projekt_.Messpunkte.empty())
        return;
    ImageVorschauGraph->Nachzeichnen();
    // The table knows just the row, so the position in the diagram is computed from scaling and
    // size, after Nachzeichnen has brought both into line. The row needs no marking, as the choice
    // came from there.
    PunktWaehlen(steuerung_, index,
                 DiagrammLage(projekt_, AchsenVon(projekt_), skalierung_,
                              ImageVorschauGraph->size(), index));
}

void AnsichtTabelle::Zeigen() {
    const bool erstesMal = PanelTrendkurve->ErstesZeigen();
    // The first showing passes false, later ones pass true.
    steuerung_.TrendkurveUebernehmenSetzen(!erstesMal);
}

// Berechnete Größen sind hinzugekommen, weggefallen oder anders gewählt: die Achsenwahlen bieten
// sie an, die Tabelle zeigt die gewählten als Spalten, das Diagramm ihre Werte.
void AnsichtTabelle::GroessenAnzeigen() {
    // The order matters: lists before axes, because an axis index is looked up in the list, and
    // columns before the page width, which counts them. Filling and drawing come last, on the
    // finished state.
    const QStringList groessen = Achsengroessen(projekt_);
    ComboBoxAbszisse->GroessenSetzen(groessen);
    ComboBoxOrdinate->GroessenSetzen(groessen);
    AchsenAnzeigen();
    const QStringList spalten = Zusatzspalten(projekt_);
    StringGridAusfuehrlicheMesswerte->BerechneteSetzen(spalten);
    TabellenseiteAnpassen();
    Auffrischen();
}

void AnsichtTabelle::TabellenseiteAnpassen() {
    // The width grows by 73 for each computed column up to three: two give 737 + 146 = 883, five
    // give 737 + 219 = 956. The band gets the uncapped number, so its title spans the columns out
    // of sight as well. Scrolling sideways also leads here, to pass on the new offset.
    const int zusatz = int(StringGridAusfuehrlicheMesswerte->Modell().Berechnete().size());
    tabellenseite_->setFixedWidth(TabellenBreite +
                                  Zusatzbreite * std::min(zusatz, ZusatzspaltenSichtbar));
    PanelGruppenueberschriften->Setzen(
        zusatz, StringGridAusfuehrlicheMesswerte->horizontalScrollBar()->value());
}

// Die berechneten Größen zum Anhaken als Spalten der Tabelle; jeder Haken ist ein Schritt im
// Verlauf.
void AnsichtTabelle::SpaltenmenueFuellen() {
    // Rebuilt whenever the menu opens, so it needs no upkeep when quantities change. clear deletes
    // the actions of the last opening and their connections with them.
    MenuSpalten->clear();
    const QStringList gewaehlt = GroessenwahlLesen(projekt_.Zusatzdaten).Spalten;
    for (const QString& name : BerechneteGroessennamen(GroessenLesen(projekt_.Zusatzdaten))) {
        QAction* eintrag = MenuSpalten->addAction(name);
        eintrag->setObjectName(QStringLiteral("MenuItemSpalte") + name);
        eintrag->setCheckable(true);
        // Set before the connection is made; otherwise the initial tick would already call
        // SpalteUmschalten and change the project.
        eintrag->setChecked(gewaehlt.contains(name));
        connect(eintrag, &QAction::toggled, this,
                [this, name](bool an) { SpalteUmschalten(name, an); });
    }
}

void AnsichtTabelle::SpalteUmschalten(const QString& name, bool an) {
    Absichern(this, [&] {
        steuerung_.Aendern(an ? QStringLiteral("Spalte zeigen")
                              : QStringLiteral("Spalte ausblenden"),
                           Merkmal::Keins, [&](Einstellungsstand& s) {
                               // Removing first keeps a name from appearing twice. A column ticked
                               // again moves to the end: from A, B, switching A off and on gives
                               // B, A.
                               s.Wahl.Spalten.removeAll(name);
                               if (an)
                                   s.Wahl.Spalten << name;
                           });
    });
}

void AnsichtTabelle::AchsenAnzeigen() {
    // Remembered together with the fields, so that AchsenNachfuehren can tell an axis change from
    // other diagram changes. Setting an index in code does not emit activated, hence nothing is
    // written back.
    gezeigteAchsen_ = AchsenVon(projekt_);
    ComboBoxAbszisse->setCurrentIndex(gezeigteAchsen_.Abszisse);
    ComboBoxOrdinate->setCurrentIndex(gezeigteAchsen_.Ordinate);
}

// Creates the left page and sets the members for it. The page has no parent yet; the layout in the
// constructor takes it over.
QWidget* AnsichtTabelle::Diagrammseite() {
    auto* seite = new QWidget;
    ComboBoxAbszisse = new Achsenwahl(QStringLiteral("ComboBoxAbszisse"));
    ComboBoxOrdinate = new Achsenwahl(QStringLiteral("ComboBoxOrdinate"));
    // activated is emitted for choices by the user, not for setCurrentIndex, which keeps
    // AchsenAnzeigen from running into AchseAendern.
    connect(ComboBoxAbszisse, &QComboBox::activated, this, &AnsichtTabelle::ComboBoxAbszisseChange);
    connect(ComboBoxOrdinate, &QComboBox::activated, this, &AnsichtTabelle::ComboBoxOrdinateChange);
    ImageVorschauGraph = new Diagrammflaeche(QStringLiteral("ImageVorschauGraph"));
    ImageVorschauGraph->ZeichnerSetzen([this](QImage& bild) { DiagrammZeichnen(bild); });
    // One menu serves diagram and table; Tabellenseite connects its own menu request to it.
    PopupMenuDiagramm = new Loeschmenue(QStringLiteral("PopupMenuDiagramm"), this);
    connect(PopupMenuDiagramm->MesswertLoeschen, &QAction::triggered, this,
            &AnsichtTabelle::Messwertlschen1Click);
    connect(ImageVorschauGraph, &Diagrammflaeche::Gedrueckt, this,
            &AnsichtTabelle::ImageVorschauGraphMouseUp);
    connect(ImageVorschauGraph, &Diagrammflaeche::Bewegt, this, [this] {
        if (!projekt_.Messpunkte.empty())
            UpdateDiagramm(false);
    });
    // The drawing is made for the size of the surface, so a new size makes it stale.
    connect(ImageVorschauGraph, &Diagrammflaeche::GroesseGeaendert, this,
            [this] { UpdateDiagramm(false); });
    connect(ImageVorschauGraph, &Diagrammflaeche::LoeschenVerlangt, this,
            &AnsichtTabelle::Messwertlschen1Click);
    connect(ImageVorschauGraph, &Diagrammflaeche::MenueVerlangt, this, [this](QPoint global) {
        PopupMenuDiagramm->Zeigen(global, !projekt_.Messpunkte.empty());
    });
    CheckBoxAlleKoerperZeigen = new QCheckBox(QStringLiteral("Alle Körper zeigen"));
    CheckBoxAlleKoerperZeigen->setObjectName(QStringLiteral("CheckBoxAlleKoerperZeigen"));
    // clicked instead of toggled: the box is also set from the project, and that must not count as
    // input.
    connect(CheckBoxAlleKoerperZeigen, &QCheckBox::clicked, this,
            [this](bool an) { Absichern(this, [&] { steuerung_.AlleKoerperZeigenSetzen(an); }); });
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
    wahlen->addWidget(CheckBoxAlleKoerperZeigen, 1, 2, Qt::AlignRight);
    wahlen->addWidget(SpeedButtonZoomDiagramm, 1, 3);
    // The spare width goes to the column of the check box, so the axis fields stay on the left.
    wahlen->setColumnStretch(2, 1);

    auto* anordnung = new QVBoxLayout(seite);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addLayout(wahlen);
    anordnung->addWidget(ImageVorschauGraph, 1);
    return seite;
}

QWidget* AnsichtTabelle::Tabellenseite() {
    auto* seite = new QWidget;
    tabellenseite_ = seite;
    seite->setFixedWidth(TabellenBreite);
    PanelGruppenueberschriften = new Gruppenband;
    PanelGruppenueberschriften->setFixedHeight(Bandhoehe);
    SpeedButtonSpalten = new QToolButton(PanelGruppenueberschriften);
    SpeedButtonSpalten->setObjectName(QStringLiteral("SpeedButtonSpalten"));
    SpeedButtonSpalten->setText(QStringLiteral("Berechnete Spalten"));
    SpeedButtonSpalten->setAutoRaise(true);
    SpeedButtonSpalten->setPopupMode(QToolButton::InstantPopup);
    // setMenu does not take ownership, so the button is made the parent and deletes the menu along
    // with itself.
    MenuSpalten = new QMenu(SpeedButtonSpalten);
    MenuSpalten->setObjectName(QStringLiteral("MenuSpalten"));
    SpeedButtonSpalten->setMenu(MenuSpalten);
    connect(MenuSpalten, &QMenu::aboutToShow, this, &AnsichtTabelle::SpaltenmenueFuellen);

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

    // The band is a separate widget and does not scroll with the table; it gets the offset through
    // this connection.
    connect(StringGridAusfuehrlicheMesswerte->horizontalScrollBar(), &QScrollBar::valueChanged,
            this, &AnsichtTabelle::TabellenseiteAnpassen);

    auto* oben = new QHBoxLayout(PanelGruppenueberschriften);
    oben->setContentsMargins(0, 0, 0, 0);
    oben->addStretch(1);
    oben->addWidget(SpeedButtonSpalten, 0, Qt::AlignTop);

    auto* anordnung = new QVBoxLayout(seite);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->addWidget(PanelGruppenueberschriften);
    anordnung->addWidget(StringGridAusfuehrlicheMesswerte, 1);
    return seite;
}

QWidget* AnsichtTabelle::Trendbereich() {
    PanelTrendkurve = new Trendbedienung(steuerung_);
    PanelTrendkurve->setObjectName(QStringLiteral("PanelTrendkurve"));
    // The height is fixed, so extra window height goes to the diagram and the table above.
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
        // The menu as well as the delete requests of diagram and table end here. Nothing is
        // refilled or redrawn directly; that is left to the signals of the Projektsteuerung.
        HervorhebungAus(steuerung_);
        steuerung_.AusgewaehltenMesspunktLoeschen();
    });
}

} // namespace kinovark
