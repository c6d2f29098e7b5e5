/*
 * Lays out the time strip by hand with fixed coordinates instead of a Qt layout. The constructor
 * creates all children and places those at the left edge for good; whatever depends on the width
 * gets its position in resizeEvent. The slider's range is also the scale of the stock bar beneath
 * it, and VorratZeigen hands that bar its video source. Texts and range hold start values until
 * other code sets them.
 */
#include "capture/Zeitleiste.h"

#include "capture/Vorratsbalken.h"
#include "common/Schaltflaechenbilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

namespace kinovark {

namespace {
constexpr int Rand = 10;
constexpr int FeldBreite = 120;
constexpr int EinBildBreite = 48;
// Reserved on both sides of the slider, for the start time and the end time.
constexpr int ZeitBreite = 70;
// Links vom Schieber stehen das Schrittweitenfeld mit seiner Beschriftung und die Anfangszeit.
constexpr int SchieberLinks = Rand + FeldBreite + 20 + ZeitBreite;
constexpr int SchieberHoehe = 32;
constexpr int AktuelleZeitBreite = 81;
constexpr int AktuelleZeitOben = 46;
constexpr int T0Groesse = 30;

// Returns a vertically centred label that belongs to `eltern`; the caller still has to give it a
// name and a position.
QLabel* Zeitanzeige(const QString& text, Qt::Alignment ausrichtung, QWidget* eltern) {
    auto* anzeige = new QLabel(text, eltern);
    anzeige->setAlignment(ausrichtung | Qt::AlignVCenter);
    return anzeige;
}
} // namespace

Zeitleiste::Zeitleiste(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("PanelZeitleiste"));
    // The height is fixed, so resizeEvent only has to work with the width. The lowest elements end
    // at 46 + 30 = 76.
    setFixedHeight(84);

    LabelBildfortschritt = new QLabel(QStringLiteral("Bildfortschritt (in s)"), this);
    LabelBildfortschritt->setObjectName(QStringLiteral("LabelBildfortschritt"));
    // Uses the 20 px gap as well and ends at x = 150, exactly where the label of the start time
    // begins.
    LabelBildfortschritt->setGeometry(Rand, Rand, FeldBreite + 20, 20);
    // Start value as text with a decimal comma; 0.04 s is one picture at 25 pictures per second.
    EditSchrittweite = new QLineEdit(QStringLiteral("0,04"), this);
    EditSchrittweite->setObjectName(QStringLiteral("EditSchrittweite"));
    // The field is 120 - 48 - 4 = 68 px wide and reaches from 10 to 78; the button follows from 82
    // to 130, leaving a gap of 4 px.
    EditSchrittweite->setGeometry(Rand, Rand + 22, FeldBreite - EinBildBreite - 4, 24);
    ButtonEinBild = new QToolButton(this);
    ButtonEinBild->setObjectName(QStringLiteral("ButtonEinBild"));
    ButtonEinBild->setText(QStringLiteral("1 Bild"));
    ButtonEinBild->setToolTip(QStringLiteral(
        "Bildfortschritt auf ein Bild des Videos setzen: jeder Klick ein Bild weiter"));
    ButtonEinBild->setGeometry(Rand + FeldBreite - EinBildBreite, Rand + 22, EinBildBreite, 24);

    LabelMinVideoTime = Zeitanzeige(QStringLiteral("0 s"), Qt::AlignRight, this);
    LabelMinVideoTime->setObjectName(QStringLiteral("LabelMinVideoTime"));
    TrackBarVideoTime = new QSlider(Qt::Horizontal, this);
    TrackBarVideoTime->setObjectName(QStringLiteral("TrackBarVideoTime"));
    // Empty range until a video sets it; Vorratsbalken paints nothing as long as it is empty. The
    // values are milliseconds, because the bar maps its times onto this range.
    TrackBarVideoTime->setRange(0, 0);
    TrackBarVideoTime->setPageStep(10);
    TrackBarVideoTime->setTickPosition(QSlider::NoTicks);
    // The bar stores a reference to the slider, so the slider must be created before it.
    BalkenVorrat = new Vorratsbalken(*TrackBarVideoTime, this);
    LabelMaxVideoTime = Zeitanzeige(QStringLiteral("xxx s"), Qt::AlignLeft, this);
    LabelMaxVideoTime->setObjectName(QStringLiteral("LabelMaxVideoTime"));

    LabelCurrentVideoTime = Zeitanzeige(QStringLiteral("0 s"), Qt::AlignHCenter, this);
    LabelCurrentVideoTime->setObjectName(QStringLiteral("LabelCurrentVideoTime"));
    QFont gross(QStringLiteral("Segoe UI"));
    gross.setPixelSize(16);
    LabelCurrentVideoTime->setFont(gross);
    // Only the size is set here, the position comes from resizeEvent. The height equals that of
    // the t=0 button, so both stand level side by side.
    LabelCurrentVideoTime->resize(AktuelleZeitBreite, T0Groesse);

    SpeedButtonT0Definieren = new QToolButton(this);
    SpeedButtonT0Definieren->setObjectName(QStringLiteral("SpeedButtonT0Definieren"));
    SpeedButtonT0Definieren->setAutoRaise(true);
    SpeedButtonT0Definieren->setToolTip(QStringLiteral("Aktuelle Videozeit als t=0 setzen"));
    SpeedButtonT0Definieren->setIcon(Schaltflaechenbild(Bildart::NullZeit, 28));
    SpeedButtonT0Definieren->setIconSize(QSize(28, 28));
    SpeedButtonT0Definieren->resize(T0Groesse, T0Groesse);
}

void Zeitleiste::VorratZeigen(const Videoquelle& video) {
    BalkenVorrat->VideoSetzen(video);
}

// Die aktuelle Zeit steht mittig im Streifen, die t=0-Schaltfläche 2 px rechts von ihr.
void Zeitleiste::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // At a width of 1000 the slider runs from 220 to 920. Below 300 the difference would turn
    // negative, which is why its width is limited to 0.
    const int schieberRechts = width() - Rand - ZeitBreite;
    LabelMinVideoTime->setGeometry(SchieberLinks - ZeitBreite, Rand + 4, ZeitBreite - 4, 24);
    TrackBarVideoTime->setGeometry(SchieberLinks, Rand, std::max(0, schieberRechts - SchieberLinks),
                                   SchieberHoehe);
    // Takes x and width from the slider after that has been placed; otherwise the spans would not
    // line up with the handle. The bar covers y = 42 to 44, just above the current time at 46.
    BalkenVorrat->setGeometry(TrackBarVideoTime->x(), Rand + SchieberHoehe,
                              TrackBarVideoTime->width(), Vorratsbalken::Hoehe);
    LabelMaxVideoTime->setGeometry(schieberRechts + 4, Rand + 4, ZeitBreite - 4, 24);
    LabelCurrentVideoTime->move((width() - LabelCurrentVideoTime->width()) / 2, AktuelleZeitOben);
    // Needs the label's new x, so it must come after the move above: at width 1000 the label
    // stands at 459 and the button at 459 + 81 + 2 = 542.
    SpeedButtonT0Definieren->move(LabelCurrentVideoTime->x() + LabelCurrentVideoTime->width() + 2,
                                  AktuelleZeitOben);
}

} // namespace kinovark
