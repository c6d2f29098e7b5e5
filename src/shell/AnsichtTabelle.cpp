#include "shell/AnsichtTabelle.h"

#include "common/Hintergrund.h"
#include "model/Projektdaten.h"
#include "shell/Schaltflaechenbilder.h"
#include "trend/Trendbedienung.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kinovark {

namespace {
constexpr int Rand = 10;
constexpr int TabellenBreite = 737;
constexpr int Bandhoehe = 56;
constexpr int Trendhoehe = 355;
constexpr int Spaltenbreiten[] = {40, 73, 73, 73, 2, 73, 73, 73, 2, 73, 73, 73};

struct Gruppe {
    const char* titel;
    int ersteSpalte;
    int letzteSpalte;
};
constexpr Gruppe Gruppen[] = {
    {"Zeit", 1, 1}, {"Position", 2, 3}, {"Geschwindigkeit", 5, 7}, {"Beschleunigung", 9, 11}};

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
            const int links = SpaltenLinks(gruppe.ersteSpalte) + 1;
            const int breite = SpaltenLinks(gruppe.letzteSpalte + 1) - links - 2;
            const QRect feld(links, 20, breite, 24);
            maler.drawText(feld, Qt::AlignCenter, QString::fromUtf8(gruppe.titel));
            maler.drawLine(feld.left() + 4, feld.bottom(), feld.right() - 4, feld.bottom());
        }
    }
};

QLabel* Diagrammflaeche(const char* name) {
    auto* flaeche = new QLabel;
    flaeche->setObjectName(QString::fromLatin1(name));
    FlaecheFaerben(flaeche, Qt::white);
    flaeche->setFrameShape(QFrame::Box);
    flaeche->setMinimumSize(100, 100);
    return flaeche;
}
} // namespace

QStringList Achsengroessen() {
    return {QStringLiteral("t"), QStringLiteral("x"),  QStringLiteral("y"),
            QStringLiteral("v"), QStringLiteral("vx"), QStringLiteral("vy"),
            QStringLiteral("a"), QStringLiteral("ax"), QStringLiteral("ay")};
}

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
    connect(PanelTrendkurve, &Trendbedienung::TrendkurveGeaendert, this,
            &AnsichtTabelle::TrendkurveGeaendert);
    connect(SpeedButtonZoomDiagramm, &QToolButton::clicked, this,
            &AnsichtTabelle::VergroessernVerlangt);
}

void AnsichtTabelle::Zeigen() {
    if (ComboBoxAbszisse->currentIndex() < 0)
        ComboBoxAbszisse->setCurrentIndex(0);
    if (ComboBoxOrdinate->currentIndex() < 0)
        ComboBoxOrdinate->setCurrentIndex(1);
    const bool erstesMal = PanelTrendkurve->ErstesZeigen();
    steuerung_.TrendkurveUebernehmenSetzen(!erstesMal);
}

void AnsichtTabelle::AchsenAnzeigen() {
    ComboBoxAbszisse->setCurrentIndex(projekt_.Diagramm.Abszisse);
    ComboBoxOrdinate->setCurrentIndex(projekt_.Diagramm.Ordinate);
}

QWidget* AnsichtTabelle::Diagrammseite() {
    auto* seite = new QWidget;
    ComboBoxAbszisse = new QComboBox;
    ComboBoxAbszisse->setObjectName(QStringLiteral("ComboBoxAbszisse"));
    ComboBoxOrdinate = new QComboBox;
    ComboBoxOrdinate->setObjectName(QStringLiteral("ComboBoxOrdinate"));
    for (QComboBox* wahl : {ComboBoxAbszisse, ComboBoxOrdinate}) {
        wahl->addItems(Achsengroessen());
        wahl->setCurrentIndex(-1);
        wahl->setMinimumWidth(60);
    }
    ImageVorschauGraph = Diagrammflaeche("ImageVorschauGraph");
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

    const int spalten = std::size(Spaltenbreiten);
    StringGridAusfuehrlicheMesswerte = new QTableWidget(0, spalten);
    StringGridAusfuehrlicheMesswerte->setObjectName(
        QStringLiteral("StringGridAusfuehrlicheMesswerte"));
    StringGridAusfuehrlicheMesswerte->verticalHeader()->hide();
    StringGridAusfuehrlicheMesswerte->horizontalHeader()->setMinimumSectionSize(0);
    StringGridAusfuehrlicheMesswerte->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridAusfuehrlicheMesswerte->setHorizontalHeaderLabels(
        {QStringLiteral("Nr."), QStringLiteral("t [in s]"), QStringLiteral("x"),
         QStringLiteral("y"), QString(), QStringLiteral("v"), QStringLiteral("vx"),
         QStringLiteral("vy"), QString(), QStringLiteral("a"), QStringLiteral("ax"),
         QStringLiteral("ay")});
    for (int spalte = 0; spalte < spalten; ++spalte)
        StringGridAusfuehrlicheMesswerte->setColumnWidth(spalte, Spaltenbreiten[spalte]);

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

void AnsichtTabelle::Messwertlschen1Click() {
    steuerung_.AusgewaehltenMesspunktLoeschen();
}

} // namespace kinovark
