/*
 * Fills and paints a drop-down list of quantity names. The constructor loads the names for an
 * empty project and leaves nothing chosen; later lists come in through GroessenSetzen, which keeps
 * the chosen index where it can. A delegate paints the entries and lowers what follows the first
 * letter, except for quantities the user has named.
 */
#include "diagrams/Achsenwahl.h"

#include "model/Groessen.h"
#include "model/Groessenwahl.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace kinovark {

namespace {
QFont Punktschrift(int punkte) {
    QFont schrift(QStringLiteral("Segoe UI"));
    // Points become pixels at 96 dpi in whole numbers: 10 points give 13 pixels, 7 points give 9.
    schrift.setPixelSize(punkte * 96 / 72);
    return schrift;
}

class Achseneintrag : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 20);
    }

    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect feld = option.rect;
        const bool gewaehlt = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        maler->save();
        maler->fillRect(feld, gewaehlt ? QColor(242, 193, 119) : QColor(244, 244, 244));
        maler->setPen(Qt::black);
        const QString name = index.data().toString();
        const QFont gross = Punktschrift(10);
        maler->setFont(gross);
        // Eigene Größen heißen, wie der Benutzer sie nennt: ohne Index.
        const bool mitIndex = index.row() < kFesteAchsen + kEingebauteGroessen.size();
        maler->drawText(feld.left() + 4, feld.top() + QFontMetrics(gross).ascent(),
                        mitIndex ? name.left(1) : name);
        if (mitIndex && name.size() > 1) {
            const QFont klein = Punktschrift(7);
            maler->setFont(klein);
            maler->drawText(feld.left() + 11, feld.top() + 5 + QFontMetrics(klein).ascent(),
                            name.mid(1));
        }
        maler->restore();
    }
};
} // namespace

Achsenwahl::Achsenwahl(const QString& name, QWidget* eltern) : QComboBox(eltern) {
    setObjectName(name);
    GroessenSetzen(Achsengroessen(Projektdaten{}));
    setItemDelegate(new Achseneintrag(this));
    setCurrentIndex(-1);
    setMinimumWidth(60);
}

void Achsenwahl::GroessenSetzen(const QStringList& groessen) {
    QStringList bisher;
    for (int i = 0; i < count(); ++i)
        bisher << itemText(i);
    if (bisher == groessen)
        return;
    // Emptying and refilling moves the current index by itself; with signals blocked, no listener
    // takes that for a choice.
    const QSignalBlocker still(this);
    const int index = currentIndex();
    clear();
    addItems(groessen);
    // An index past the new end becomes -1: of 12 entries cut to 10, index 11 is dropped and index
    // 4 stays.
    setCurrentIndex(index < count() ? index : -1);
}

} // namespace kinovark
