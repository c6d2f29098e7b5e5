/*
 * Asks for the real length of the reference line and its unit, and builds the unit selector that
 * the rectangle dialog shares. The dialog does not interpret the input: it passes the text and the
 * unit index to the callback given at construction. If the callback throws Fehler, the message is
 * shown and the dialog stays open; otherwise it is accepted.
 */
#include "capture/DialogBezugslaengeSetzen2.h"

#include "common/Fehleranzeige.h"
#include "common/Tastaturabfrage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace kinovark {
namespace {

// Zeichnet die Einträge der Einheitenwahl selbst: gewählter Eintrag orange hinterlegt.
class EinheitenDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints background and text without calling the base class, so of the item's states only the
    // selection is visible.
    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool gewaehlt = option.state & QStyle::State_Selected;
        maler->fillRect(option.rect, gewaehlt ? QColor(242, 193, 119) : QColor(244, 244, 244));
        QFont schrift(QStringLiteral("Segoe UI"), 10);
        maler->setFont(schrift);
        maler->setPen(Qt::black);
        maler->drawText(option.rect.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        index.data().toString());
    }
};

} // namespace

QComboBox* NeueEinheitenwahl(QWidget* eltern) {
    auto* wahl = new QComboBox(eltern);
    wahl->addItems({QStringLiteral("Meter (m)"), QStringLiteral("Dezimeter (dm)"),
                    QStringLiteral("Zentimeter (cm)"), QStringLiteral("Millimeter (mm)")});
    // Adding entries to an empty box selects the first one, so the selection is cleared
    // explicitly. The showEvent of the dialogs recognises -1 as not chosen yet.
    wahl->setCurrentIndex(-1);
    wahl->setItemDelegate(new EinheitenDelegate(wahl));
    return wahl;
}

TDialogBezugslaengeSetzen2::TDialogBezugslaengeSetzen2(Uebernahme uebernehmen, QWidget* eltern)
    : KalibrierdialogRahmen(QStringLiteral("Setzen der Bezugslänge"),
                            QStringLiteral("Schritt 1 von 2: Setzen der Bezugslänge"),
                            QStringLiteral("Bitte geben Sie die reale Länge an:"), eltern),
      uebernehmen_(std::move(uebernehmen)) {
    editLaenge_ = new QLineEdit(QStringLiteral("1"), this);
    comboBoxEinheit_ = NeueEinheitenwahl(this);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(editLaenge_);
    zeile->addWidget(comboBoxEinheit_);
    Eingabebereich()->addLayout(zeile);
    GroesseFestlegen();

    new FloatTastenfilter(editLaenge_, [this] { ButtonOkayClick(); });
    connect(ButtonOkay(), &QPushButton::clicked, this, [this] { ButtonOkayClick(); });
}

void TDialogBezugslaengeSetzen2::showEvent(QShowEvent* ereignis) {
    // Metres are preset only while nothing is chosen, so a unit picked earlier survives the next
    // showing.
    if (comboBoxEinheit_->currentIndex() < 0)
        comboBoxEinheit_->setCurrentIndex(0);
    editLaenge_->setFocus();
    KalibrierdialogRahmen::showEvent(ereignis);
}

void TDialogBezugslaengeSetzen2::ButtonOkayClick() {
    try {
        // The index follows the order of the entries, from 0 for metres to 3 for millimetres;
        // reordering them changes what the callback receives.
        uebernehmen_(editLaenge_->text(), comboBoxEinheit_->currentIndex());
    } catch (const Fehler& fehler) {
        Rueckfragen::aktuell().Meldung(this, fehler.text(), Meldungsart::Fehler);
        return;
    }
    accept();
}

} // namespace kinovark
