/*
 * Lets the user edit g, y₀ and a list of formulas in a modal dialog. Zeigen loads the project's
 * settings into the copy groessen_, and adding or removing an entry changes only that copy.
 * Nothing reaches the project until ButtonOkayClick hands everything to steuerung_ at once, so
 * cancelling needs no undoing. The click handlers run inside Absichern and do their checks before
 * they change anything, so input that is refused leaves the list as it was.
 */
#include "tables/DialogEigeneGroessen.h"

#include "common/Fehler.h"
#include "common/Fehleranzeige.h"
#include "common/Rueckfragen.h"
#include "common/Zahlentext.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kinovark {

namespace {

QLineEdit* Feld(const char* name) {
    auto* feld = new QLineEdit;
    feld->setObjectName(QString::fromLatin1(name));
    return feld;
}

// Name "E", unit "J" and formula "m*g*y" give "E [J] = m*g*y"; without a unit the brackets are
// left out as well.
QString Eintrag(const EigeneGroesse& g) {
    const QString einheit =
        g.Einheit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(g.Einheit);
    // The three texts are filled in by a single arg call, so a "%1" typed by the user is not taken
    // for a placeholder.
    return QStringLiteral("%1%2 = %3").arg(g.Name, einheit, g.Formel);
}

} // namespace

TDialogEigeneGroessen::TDialogEigeneGroessen(Projektsteuerung& steuerung, QWidget* eltern)
    : QDialog(eltern), steuerung_(steuerung) {
    setObjectName(QStringLiteral("DialogEigeneGroessen"));
    setWindowTitle(QStringLiteral("Eigene Größen"));
    EditG = Feld("EditG");
    EditY0 = Feld("EditY0");
    auto* grundwerte = new QFormLayout;
    grundwerte->addRow(QStringLiteral("Fallbeschleunigung g (in m/s²):"), EditG);
    grundwerte->addRow(QStringLiteral("Höhe der Lageenergie 0, y₀:"), EditY0);

    ListBoxGroessen = new QListWidget;
    ListBoxGroessen->setObjectName(QStringLiteral("ListBoxGroessen"));
    ButtonEntfernen = new QPushButton(QStringLiteral("Entfernen"));
    ButtonEntfernen->setObjectName(QStringLiteral("ButtonEntfernen"));
    EditName = Feld("EditName");
    EditEinheit = Feld("EditEinheit");
    EditFormel = Feld("EditFormel");
    EditFormel->setPlaceholderText(QStringLiteral("zum Beispiel 0.5*m*v^2 + m*g*y"));
    LabelFormelfehler = new QLabel;
    LabelFormelfehler->setObjectName(QStringLiteral("LabelFormelfehler"));
    LabelFormelfehler->setStyleSheet(QStringLiteral("color: #c00000"));
    LabelFormelfehler->setWordWrap(true);
    ButtonHinzufuegen = new QPushButton(QStringLiteral("Hinzufügen"));
    ButtonHinzufuegen->setObjectName(QStringLiteral("ButtonHinzufuegen"));
    auto* neue = new QFormLayout;
    neue->addRow(QStringLiteral("Name:"), EditName);
    neue->addRow(QStringLiteral("Einheit:"), EditEinheit);
    neue->addRow(QStringLiteral("Formel:"), EditFormel);
    neue->addRow(QString(), LabelFormelfehler);
    neue->addRow(QString(), ButtonHinzufuegen);
    auto* hinweis = new QLabel(QStringLiteral(
        "Namen: t, x, y, v, vx, vy, a, ax, ay, m, g, Ekin, Epot, Eges, p, px, py und die "
        "eigenen darüber; Zahlen mit Punkt (0.5), Argumente mit Komma getrennt; + - * / ^, "
        "sqrt, sin, cos, tan, atan2, abs, exp, ln, log10, min, max, pi."));
    hinweis->setWordWrap(true);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The fields were created without a parent; adding their layouts to this one makes them
    // children of the dialog, which then owns them.
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(grundwerte);
    anordnung->addWidget(ListBoxGroessen);
    anordnung->addWidget(ButtonEntfernen, 0, Qt::AlignRight);
    anordnung->addLayout(neue);
    anordnung->addWidget(hinweis);
    anordnung->addWidget(knoepfe);
    resize(520, 480);

    connect(EditName, &QLineEdit::textChanged, this, &TDialogEigeneGroessen::FormelPruefen);
    connect(EditFormel, &QLineEdit::textChanged, this, &TDialogEigeneGroessen::FormelPruefen);
    connect(ButtonHinzufuegen, &QPushButton::clicked, this,
            &TDialogEigeneGroessen::ButtonHinzufuegenClick);
    connect(ButtonEntfernen, &QPushButton::clicked, this,
            &TDialogEigeneGroessen::ButtonEntfernenClick);
    // OK does not lead straight to accept: ButtonOkayClick closes the dialog only once the input
    // has been taken over.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TDialogEigeneGroessen::ButtonOkayClick);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TDialogEigeneGroessen::Zeigen() {
    // Read anew at each opening, so changes from a cancelled round are dropped.
    groessen_ = GroessenLesen(steuerung_.Daten().Zusatzdaten);
    EditG->setText(KuerzesteDezimalform(groessen_.g));
    EditY0->setText(KuerzesteDezimalform(groessen_.y0));
    EditName->clear();
    EditEinheit->clear();
    EditFormel->clear();
    ListeFuellen();
    // Called explicitly, because clearing fields that are already empty sends no textChanged.
    FormelPruefen();
    Rueckfragen::aktuell().Modal(*this);
}

// Row i of the list shows groessen_.Eigene[i]; removing relies on this, so the list has to be
// refilled after each change.
void TDialogEigeneGroessen::ListeFuellen() {
    ListBoxGroessen->clear();
    for (const EigeneGroesse& eigene : groessen_.Eigene)
        ListBoxGroessen->addItem(Eintrag(eigene));
    ButtonEntfernen->setEnabled(!groessen_.Eigene.empty());
}

// Geprüft wird gegen das Projekt, wie es ist, mit den Größen, die schon in der Liste stehen.
void TDialogEigeneGroessen::FormelPruefen() {
    QString fehler;
    // Two blank fields are no error, so a fresh dialog shows no message; the button stays disabled
    // even so, because the formula is empty.
    if (!EditName->text().trimmed().isEmpty() || !EditFormel->text().trimmed().isEmpty()) {
        try {
            EigeneGroessePruefen({EditName->text().trimmed(), EditEinheit->text().trimmed(),
                                  EditFormel->text().trimmed()},
                                 steuerung_.Daten(), groessen_);
        } catch (const Fehler& f) {
            fehler = f.text();
        }
    }
    LabelFormelfehler->setText(fehler);
    ButtonHinzufuegen->setEnabled(fehler.isEmpty() && !EditFormel->text().trimmed().isEmpty());
}

void TDialogEigeneGroessen::ButtonHinzufuegenClick() {
    Absichern(this, [this] {
        const EigeneGroesse neue{EditName->text().trimmed(), EditEinheit->text().trimmed(),
                                 EditFormel->text().trimmed()};
        // Checked again because this method is public and can run without the button; if the check
        // throws, nothing has been added yet.
        EigeneGroessePruefen(neue, steuerung_.Daten(), groessen_);
        // Appended at the end, since a formula may use only the entries above it.
        groessen_.Eigene.push_back(neue);
        EditName->clear();
        EditEinheit->clear();
        // Emptying the last filled field triggers FormelPruefen through textChanged, which clears
        // the message and disables the button.
        EditFormel->clear();
        ListeFuellen();
    });
}

// Eine Größe, auf die spätere Formeln bauen, lässt sich erst entfernen, wenn jene fort sind.
void TDialogEigeneGroessen::ButtonEntfernenClick() {
    Absichern(this, [this] {
        const int zeile = ListBoxGroessen->currentRow();
        // currentRow is -1 when no row is selected.
        if (zeile < 0 || size_t(zeile) >= groessen_.Eigene.size())
            return;
        // Tried on a copy: if "B = 2*A" is still in the list, removing A makes the check throw,
        // and groessen_ keeps both.
        Groesseneinstellungen ohne = groessen_;
        ohne.Eigene.erase(ohne.Eigene.begin() + zeile);
        GroessenPruefen(ohne, steuerung_.Daten());
        groessen_ = ohne;
        ListeFuellen();
        // No field has changed here, so no signal comes, yet the formula being typed may use the
        // quantity just removed.
        FormelPruefen();
    });
}

void TDialogEigeneGroessen::ButtonOkayClick() {
    Absichern(this, [this] {
        // A copy again, so an unreadable number leaves groessen_ untouched and the dialog open.
        Groesseneinstellungen neu = groessen_;
        neu.g = LiesGleitkommawert(EditG->text());
        neu.y0 = LiesGleitkommawert(EditY0->text());
        // Written as a negation so that NaN is refused too, along with 0 and negative values; "g
        // <= 0" would let NaN pass.
        if (!(neu.g > 0))
            throw Fehler(QStringLiteral("g muss größer als 0 sein."));
        // Comes before accept, so the dialog stays open if the project refuses the settings with
        // an error.
        steuerung_.GroessenSetzen(neu);
        accept();
    });
}

} // namespace kinovark
