/*
 * Shows a tick list of table columns and keeps an Auswahltabelle filled to match the ticks. Zeigen
 * calls FormShow, which resets the list and fills the table, and then runs the dialog modally.
 * From then on a changed tick reaches CheckListBoxAuswahlSpaltenClickCheck, which reads the list,
 * refills tabelle_ and tells the derived dialog whether a column is chosen. The list is split by
 * position: the first kAlleSpalten.size() entries are the fixed columns, the rest are computed
 * quantities.
 */
#include "tables/Spaltendialog.h"

#include "common/Hintergrund.h"
#include "common/Rueckfragen.h"
#include "model/Groessen.h"
#include "model/Groessenwahl.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace kinovark {

namespace {
constexpr int kHoehe = 303;
constexpr int kStreifen = 49;
constexpr int kListenband = 208;
// Ten rows take 170 of the 174 pixels in kListenhoehe, so the fixed columns fit one below the
// other. A taller row needs a taller list.
constexpr int kZeilenhoehe = 17;
constexpr int kListenbreite = 111;
constexpr int kListenhoehe = 174;

QFont SegoeUi(int pixel) {
    QFont schrift(QStringLiteral("Segoe UI"));
    schrift.setPixelSize(pixel);
    return schrift;
}

// Must keep the order and length of kAlleSpalten, since Auswahl takes entry i of the list for
// column i.
const char* const kSpaltennamen[] = {"Nummer", "t", "x", "y", "v", "vx", "vy", "a", "ax", "ay"};
} // namespace

Spaltendialog::Spaltendialog(const Projektsteuerung& steuerung, const QString& titel,
                             const QString& aufforderung, int breite, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      steuerung_(steuerung) {
    setWindowTitle(titel);
    setFixedSize(breite, kHoehe);
    FlaecheFaerben(this, QColor(233, 235, 236));

    auto* streifen = new QLabel(aufforderung, this);
    streifen->setObjectName(QStringLiteral("LabelAufforderung"));
    streifen->setGeometry(0, 0, breite, kStreifen);
    streifen->setAlignment(Qt::AlignCenter);
    streifen->setFont(SegoeUi(16));
    FlaecheFaerben(streifen, Qt::white);

    CheckListBoxAuswahlSpalten = new QListWidget(this);
    CheckListBoxAuswahlSpalten->setObjectName(QStringLiteral("CheckListBoxAuswahlSpalten"));
    CheckListBoxAuswahlSpalten->setFont(SegoeUi(13));
    CheckListBoxAuswahlSpalten->setFrameShape(QFrame::NoFrame);
    CheckListBoxAuswahlSpalten->setUniformItemSizes(true);
    CheckListBoxAuswahlSpalten->setGeometry((breite - kListenbreite) / 2,
                                            kStreifen + (kListenband - kListenhoehe) / 2,
                                            kListenbreite, kListenhoehe);
    FlaecheFaerben(CheckListBoxAuswahlSpalten->viewport(), QColor(233, 235, 236));
    for (const char* name : kSpaltennamen)
        Eintrag(QString::fromLatin1(name), true);
    // Connected only after the list is filled: Eintrag changes items, and the slot ends in
    // SpaltenGewaehlt, which is pure virtual and has no override to run while this constructor is
    // active.
    connect(CheckListBoxAuswahlSpalten, &QListWidget::itemChanged, this,
            &Spaltendialog::CheckListBoxAuswahlSpaltenClickCheck);
}

QPushButton* Spaltendialog::Knopf(const QString& text, const char* name, int links, int oben) {
    auto* knopf = new QPushButton(text, this);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setFont(SegoeUi(13));
    knopf->setGeometry(links, oben, 133, 30);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    knopf->setAutoDefault(false);
    return knopf;
}

Spaltenauswahl Spaltendialog::Auswahl() const {
    Spaltenauswahl auswahl{};
    for (int i = 0; i < int(kAlleSpalten.size()); ++i) {
        auswahl[static_cast<size_t>(i)] =
            CheckListBoxAuswahlSpalten->item(i)->checkState() == Qt::Checked;
    }
    return auswahl;
}

int Spaltendialog::Zeigen() {
    // Must come before the modal call, which returns only when the dialog closes; FormShow is
    // virtual, so a derived dialog can prepare its own controls here too.
    FormShow();
    return Rueckfragen::aktuell().Modal(*this);
}

QStringList Spaltendialog::BerechneteAuswahl() const {
    QStringList namen;
    for (int i = int(kAlleSpalten.size()); i < CheckListBoxAuswahlSpalten->count(); ++i) {
        const QListWidgetItem* eintrag = CheckListBoxAuswahlSpalten->item(i);
        if (eintrag->checkState() == Qt::Checked)
            namen << eintrag->text();
    }
    return namen;
}

// Jedes Öffnen beginnt mit allen festen Spalten und den berechneten, die die Tabelle zeigt;
// keine Wahl bleibt vom letzten Mal.
void Spaltendialog::FormShow() {
    {
        // Deleting, ticking and adding entries would otherwise send itemChanged many times and
        // refill the table from a half-built list. The block ends with this scope, and the single
        // call below does the work once.
        const QSignalBlocker still(CheckListBoxAuswahlSpalten);
        // Removes the computed entries of the last opening from the end, so the fixed ones keep
        // their positions. Deleting an item also takes it out of the list.
        while (CheckListBoxAuswahlSpalten->count() > int(kAlleSpalten.size()))
            delete CheckListBoxAuswahlSpalten->item(CheckListBoxAuswahlSpalten->count() - 1);
        for (int i = 0; i < CheckListBoxAuswahlSpalten->count(); ++i) {
            CheckListBoxAuswahlSpalten->item(i)->setCheckState(Qt::Checked);
        }
        const Projektdaten& projekt = steuerung_.Daten();
        const QStringList gezeigt = Zusatzspalten(projekt);
        for (const QString& name : BerechneteGroessennamen(GroessenLesen(projekt.Zusatzdaten)))
            Eintrag(name, gezeigt.contains(name));
    }
    ListeAnordnen();
    CheckListBoxAuswahlSpaltenClickCheck();
}

// Die zehn festen Spalten stehen untereinander; die berechneten Größen folgen in weiteren
// Spalten der Liste daneben, so bleibt alles ohne Bildlauf zu sehen.
void Spaltendialog::ListeAnordnen() {
    QListWidget* liste = CheckListBoxAuswahlSpalten;
    // Rounds up to full columns of ten: 10 entries give 19 / 10 = 1, 11 give 20 / 10 = 2. At most
    // three columns (333 pixels) are shown; from 31 entries on, the list scrolls sideways.
    const int spalten = (liste->count() + int(kAlleSpalten.size()) - 1) / int(kAlleSpalten.size());
    const int breite = kListenbreite * std::min(spalten, 3);
    liste->setFlow(QListView::TopToBottom);
    liste->setWrapping(spalten > 1);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ein vorgehaltener Bildlauf nähme der ersten Spalte ihre zehnte Zeile.
    liste->setHorizontalScrollBarPolicy(spalten > 3 ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff);
    liste->setGeometry((width() - breite) / 2, kStreifen + (kListenband - kListenhoehe) / 2, breite,
                       kListenhoehe);
}

void Spaltendialog::Eintrag(const QString& name, bool angehakt) {
    // Passing the list as parent appends the entry and hands its ownership to the list.
    auto* eintrag = new QListWidgetItem(name, CheckListBoxAuswahlSpalten);
    // Without ItemIsSelectable the entry can be ticked but not highlighted. The fixed size hint
    // gives wrapped columns an even width.
    eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    eintrag->setCheckState(angehakt ? Qt::Checked : Qt::Unchecked);
    eintrag->setSizeHint(QSize(kListenbreite, kZeilenhoehe));
}

void Spaltendialog::CheckListBoxAuswahlSpaltenClickCheck() {
    const Spaltenauswahl auswahl = Auswahl();
    const QStringList berechnete = BerechneteAuswahl();
    FuelleAuswahltabelle(tabelle_, steuerung_.Daten(), auswahl, Zellinhalt::TexteUndWerte,
                         berechnete);
    // A computed quantity alone is enough, even when no fixed column is ticked.
    SpaltenGewaehlt(!berechnete.isEmpty() ||
                    std::any_of(auswahl.begin(), auswahl.end(), [](bool b) { return b; }));
}

} // namespace kinovark
