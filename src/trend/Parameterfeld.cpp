/*
 * Builds the panel of one trend model and reports changes of its values by signal. The constructor
 * lays out title and button and adds one row per parameter; typing, arrows and slider all end in
 * the text of the value field, whose textChanged emits the signal. Two flags tell the sources
 * apart: one silences texts and slider positions set by the program, the other marks texts written
 * by slider or arrows. The limit fields only move the ends of their slider.
 */
#include "trend/Parameterfeld.h"

#include "common/Fehleranzeige.h"
#include "common/Tastaturabfrage.h"
#include "trend/Parametersteuerung.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

namespace kinovark {

namespace {
constexpr int Breite = 544;
constexpr int Hoehe = 239;
constexpr int ErsteZeile = 32;
constexpr int Zeilenabstand = 41;
constexpr int Feldhoehe = 25;
constexpr int Reglerbereich = 100; // ±10 Parametereinheiten in Schritten von 0,1
constexpr int Textabstand = 2;     // ein Eingabefeld hält den Text so weit vom Rand fern

QString Titel(Trendmodell modell) {
    switch (modell) {
    case Trendmodell::Linear:
        return QStringLiteral("y = mx + b");
    case Trendmodell::Quadratisch:
        return QStringLiteral("y = ax² + bx + c");
    case Trendmodell::Sinus:
        return QStringLiteral("y = a sin(bx + c) + d");
    case Trendmodell::SinusGedaempft:
        return QStringLiteral("y = a e<sup>-kx</sup> sin(bx + c) + d");
    case Trendmodell::Keine:
        break;
    }
    return {};
}

// Die Beschriftungen vor den Wertefeldern, wie sie im Fenster stehen.
QStringList Beschriftungen(Trendmodell modell) {
    if (modell == Trendmodell::Linear)
        return {QStringLiteral("m ="), QStringLiteral("b = ")};
    QStringList beschriftungen;
    for (const QString& name : Parameternamen(modell))
        beschriftungen << name + QStringLiteral("  = ");
    return beschriftungen;
}

QLineEdit* Eingabefeld(QWidget* eltern, const QString& name, const QString& text, QRect lage) {
    auto* feld = new QLineEdit(text, eltern);
    feld->setObjectName(name);
    feld->setGeometry(lage);
    return feld;
}

QToolButton* Pfeilknopf(QWidget* eltern, const QString& name, Qt::ArrowType pfeil) {
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(name);
    knopf->setArrowType(pfeil);
    knopf->setAutoRepeat(true);
    return knopf;
}
} // namespace

// The result becomes part of the object names of the panel and its controls, as in
// "PanelLineareRegression". Changing a string here renames them all, and lookups by object name
// must follow.
QString Regressionsname(Trendmodell modell) {
    switch (modell) {
    case Trendmodell::Linear:
        return QStringLiteral("LineareRegression");
    case Trendmodell::Quadratisch:
        return QStringLiteral("QuadratischeRegression");
    case Trendmodell::Sinus:
        return QStringLiteral("SinusRegression");
    case Trendmodell::SinusGedaempft:
        return QStringLiteral("SinusGedaempftRegression");
    case Trendmodell::Keine:
        break;
    }
    return {};
}

Parameterfeld::Parameterfeld(Trendmodell modell, QWidget* eltern)
    : QWidget(eltern), modell_(modell) {
    setObjectName(QStringLiteral("Panel") + Regressionsname(modell));
    setFixedSize(Breite, Hoehe);
    setAutoFillBackground(true);

    auto* titel = new QLabel(Titel(modell), this);
    titel->setObjectName(QStringLiteral("LabelTitel"));
    // The title of the damped sine carries its exponent in a sup tag, which plain text would show
    // literally.
    titel->setTextFormat(Qt::RichText);
    titel->setGeometry(8, 4, 300, 22);
    QFont schrift = titel->font();
    schrift.setBold(true);
    titel->setFont(schrift);

    ButtonAusgleichen = new QPushButton(QStringLiteral("Ausgleichen"), this);
    ButtonAusgleichen->setObjectName(QStringLiteral("ButtonAusgleichen"));
    ButtonAusgleichen->setToolTip(
        QStringLiteral("Setzt die Parameter auf die Kurve, die am besten auf den Punkten liegt"));
    ButtonAusgleichen->setGeometry(Breite - 118, 2, 110, 26);
    connect(ButtonAusgleichen, &QPushButton::clicked, this, &Parameterfeld::AusgleichenVerlangt);

    const std::vector<QString> namen = Parameternamen(modell);
    const QStringList beschriftungen = Beschriftungen(modell);
    // The upper case is more than a matter of names: ZeileAnlegen recognises the damping parameter
    // by comparing with "K".
    for (int i = 0; i < int(namen.size()); ++i)
        ZeileAnlegen(i, namen[size_t(i)].toUpper(), beschriftungen[i]);
}

// Eine Zeile: Beschriftung, Wertefeld 65 × 25, Auf/Ab-Paar 17 × 25, Minimumfeld 42 × 25,
// Regler 299 × 40, Maximumfeld 42 × 25. Beim k gibt es keine negativen Werte.
void Parameterfeld::ZeileAnlegen(int index, const QString& name, const QString& beschriftung) {
    // Row 4, the fifth, starts at 32 + 4 × 41 = 196 and its fields end at 221, still inside the
    // height of 239. A sixth row would start at 237 and no longer fit.
    const int oben = ErsteZeile + index * Zeilenabstand;
    const bool k = name == QStringLiteral("K");
    const QString basis = Regressionsname(modell_) + name;

    auto* label = new QLabel(beschriftung, this);
    label->setGeometry(8, oben + 4, 30, 20);

    Zeile zeile{};
    zeile.nichtNegativ = k;
    zeile.wert = Eingabefeld(this, QStringLiteral("Edit") + basis, QStringLiteral("0"),
                             QRect(40, oben, 65, Feldhoehe));
    auto* paar = new QWidget(this);
    paar->setObjectName(QStringLiteral("UpDown") + basis);
    paar->setGeometry(106, oben, 17, Feldhoehe);
    zeile.auf = Pfeilknopf(paar, QStringLiteral("Auf"), Qt::UpArrow);
    zeile.auf->setGeometry(0, 0, 17, 12);
    zeile.ab = Pfeilknopf(paar, QStringLiteral("Ab"), Qt::DownArrow);
    zeile.ab->setGeometry(0, 13, 17, 12);
    zeile.minimum = Eingabefeld(this, QStringLiteral("Edit") + basis + QStringLiteral("Min"),
                                k ? QStringLiteral("0") : QStringLiteral("-10"),
                                QRect(130, oben, 42, Feldhoehe));
    zeile.minimum->setReadOnly(k);
    zeile.regler = new QSlider(Qt::Horizontal, this);
    zeile.regler->setObjectName(QStringLiteral("TrackBar") + basis);
    zeile.regler->setGeometry(176, oben - 7, 299, 40);
    // Set before valueChanged is connected below, so the first range cannot write into the value
    // field. The slider runs from -100 to 100, for k from 0 to 100, which matches the limit texts
    // "-10" or "0" and "10".
    zeile.regler->setRange(k ? 0 : -Reglerbereich, Reglerbereich);
    zeile.regler->setPageStep(10);
    // Striche nur an den beiden Enden.
    zeile.regler->setTickPosition(QSlider::TicksBelow);
    zeile.regler->setTickInterval(zeile.regler->maximum() - zeile.regler->minimum());
    zeile.maximum = Eingabefeld(this, QStringLiteral("Edit") + basis + QStringLiteral("Max"),
                                QStringLiteral("10"), QRect(480, oben, 42, Feldhoehe));
    // All pointers must be set by now. The handlers below capture their own copy of the row, so a
    // later change to the entry in zeilen_ would not reach them.
    zeilen_.push_back(zeile);

    // Das Wertefeld von k nimmt kein Minus an, die Grenzfelder immer.
    new FloatTastenfilter(
        zeile.wert,
        [this, feld = zeile.wert] {
            feld->selectAll();
            emit WertGeaendert(Anlass::Enter);
        },
        !k);
    // textChanged also fires when the program calls setText, so the flags decide here: intern_
    // suppresses the signal, bedienung_ marks a text written by slider or arrows, and what remains
    // is typing.
    connect(zeile.wert, &QLineEdit::textChanged, this, [this] {
        if (!intern_)
            emit WertGeaendert(bedienung_ ? Anlass::Bedienung : Anlass::Tippen);
    });
    for (QLineEdit* grenze : {zeile.minimum, zeile.maximum}) {
        // Das feste Minimum von k nimmt keine Taste an; der Filter fügte sie sonst selbst ein.
        if (grenze->isReadOnly())
            continue;
        new FloatTastenfilter(
            grenze,
            [this, zeile, grenze] {
                grenze->selectAll();
                Absichern(this, [&] { GrenzeUebernehmen(zeile, grenze, true); });
            },
            true);
        connect(grenze, &QLineEdit::textChanged, this,
                [this, zeile, grenze] { GrenzeUebernehmen(zeile, grenze, false); });
    }
    connect(zeile.auf, &QToolButton::clicked, this,
            [this, zeile] { Absichern(this, [&] { Schritt(zeile, true); }); });
    connect(zeile.ab, &QToolButton::clicked, this,
            [this, zeile] { Absichern(this, [&] { Schritt(zeile, false); }); });
    connect(zeile.regler, &QSlider::valueChanged, this,
            [this, zeile](int position) { ReglerBewegt(zeile, position); });
}

// Der Wert als float, 0,01 dazu oder weg; das Wertefeld bekommt das Ergebnis, seine
// Änderungsbehandlung folgt. Ein Text, der keine Zahl ist, wirft Fehler.
void Parameterfeld::Schritt(const Zeile& zeile, bool aufwaerts) {
    // The qualified name is needed because the method of the same name hides the free function.
    // The new text is computed before the field is touched, so an unreadable text throws and
    // leaves the field as it was.
    const QString text = kinovark::Schritt(zeile.wert->text(),
                                           aufwaerts ? Schrittrichtung::Auf : Schrittrichtung::Ab,
                                           zeile.nichtNegativ);
    // setText sends textChanged before it returns, so the handler still sees the flag set. The
    // rollback restores it on leaving the block, also when an exception passes through.
    const QScopedValueRollback bedienung(bedienung_, true);
    zeile.wert->setText(text);
}

// Ein Grenzfeld setzt das Reglerende; halb getippte Zahlen ("", "-") lassen es still, wie es
// war, erst Enter meldet sie.
void Parameterfeld::GrenzeUebernehmen(const Zeile& zeile, QLineEdit* feld, bool enter) {
    int32_t grenze = 0;
    try {
        grenze = Reglergrenze(feld->text());
    } catch (const Fehler&) {
        if (enter)
            throw;
        return;
    }
    // A new end can push the slider off its position, for instance from 0 to 20 when the minimum
    // becomes "2". Without the blocker that would send valueChanged, and a slider with the focus
    // would overwrite the parameter.
    const QSignalBlocker still(zeile.regler);
    if (feld == zeile.minimum)
        zeile.regler->setMinimum(grenze);
    else
        zeile.regler->setMaximum(grenze);
    // Qt moves the other end along when the two would cross, so the span can be 0. A tick interval
    // of 0 would make Qt choose the spacing itself, hence at least 1.
    zeile.regler->setTickInterval(std::max(1, zeile.regler->maximum() - zeile.regler->minimum()));
}

// Nur ein Regler, den der Benutzer bedient (er hat den Fokus), schreibt sein Wertefeld.
void Parameterfeld::ReglerBewegt(const Zeile& zeile, int position) {
    // Both tests are needed: the slider can still have the focus while ReglerSetzen moves it, and
    // then only intern_ keeps the rounded position from replacing the exact text.
    if (intern_ || !zeile.regler->hasFocus())
        return;
    const QScopedValueRollback bedienung(bedienung_, true);
    zeile.wert->setText(TextAusReglerposition(position));
}

QStringList Parameterfeld::Texte() const {
    QStringList texte;
    for (const Zeile& zeile : zeilen_)
        texte << zeile.wert->text();
    return texte;
}

void Parameterfeld::TexteSetzen(const QStringList& texte) {
    intern_ = true;
    // The shorter list decides: surplus texts are ignored, and rows without a text keep theirs.
    for (size_t i = 0; i < zeilen_.size() && i < size_t(texte.size()); ++i) {
        // setText puts the cursor at the end even if the text is the same. Skipping equal texts
        // leaves cursor and selection alone in a field the user is typing in.
        if (zeilen_[i].wert->text() != texte[qsizetype(i)]) {
            zeilen_[i].wert->setText(texte[qsizetype(i)]);
            zeilen_[i].wert->setCursorPosition(0);
        }
    }
    intern_ = false;
}

bool Parameterfeld::PasstInsWertefeld(const QString& text) const {
    // The first row stands for all of them, since every value field is created with the same width
    // of 65.
    const QLineEdit* feld = zeilen_.front().wert;
    QStyleOptionFrame rahmen;
    rahmen.initFrom(feld);
    rahmen.lineWidth = feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &rahmen, feld);
    const QRect inhalt = feld->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &rahmen, feld)
                             .marginsRemoved(feld->textMargins());
    return feld->fontMetrics().horizontalAdvance(text) <= inhalt.width() - 2 * Textabstand;
}

void Parameterfeld::ReglerSetzen(const std::vector<double>& werte) {
    intern_ = true;
    for (size_t i = 0; i < zeilen_.size() && i < werte.size(); ++i) {
        QSlider* regler = zeilen_[i].regler;
        // A value beyond the slider's range stops at its end while the field keeps its text: 12.5
        // becomes 125 and is held at 100.
        regler->setValue(Reglerposition(werte[i], regler->minimum(), regler->maximum()));
    }
    intern_ = false;
}

} // namespace kinovark
