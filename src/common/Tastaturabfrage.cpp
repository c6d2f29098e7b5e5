/*
 * Controls typing in a decimal number field by intercepting key presses before the line edit sees
 * them. The filter passes shortcuts and control keys on, and lets TastaturabfrageFloats decide
 * about each printable character from the field's current text.
 */
#include "common/Tastaturabfrage.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kinovark {

std::optional<QChar> TastaturabfrageFloats(const QString& text, QChar zeichen, bool mitMinus) {
    const bool hatTrenner = text.contains(u',') || text.contains(u'.');
    // isDigit() also accepts digits of other scripts; the limit leaves 0 to 9.
    if (zeichen.isDigit() && zeichen.unicode() < 128)
        return zeichen;
    if (zeichen == u'.')
        return hatTrenner ? std::nullopt : std::optional<QChar>(u',');
    if (zeichen == u',')
        return text.contains(u',') ? std::nullopt : std::optional<QChar>(u',');
    if (zeichen == u'-' && mitMinus)
        return text.contains(u'-') ? std::nullopt : std::optional<QChar>(u'-');
    return std::nullopt;
}

FloatTastenfilter::FloatTastenfilter(QLineEdit* feld, std::function<void()> beiEnter, bool mitMinus)
    : QObject(feld), feld_(feld), beiEnter_(std::move(beiEnter)), mitMinus_(mitMinus) {
    feld_->installEventFilter(this);
}

bool FloatTastenfilter::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt != feld_ || ereignis->type() != QEvent::KeyPress)
        return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        if (beiEnter_)
            beiEnter_();
        // Enter is consumed even without a callback, so the field does not process it.
        return true;
    }
    // Tastenkürzel (Strg+A, Strg+V, ...) gehören dem Feld, nicht dem Filter.
    if (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = taste->text();
    if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() == 127)
        return false;
    if (const auto einfuegen = TastaturabfrageFloats(feld_->text(), text[0], mitMinus_))
        feld_->insert(QString(*einfuegen));
    // Consumed whether inserted or rejected; otherwise the field would add the typed character
    // itself, such as a point after the comma.
    return true;
}

} // namespace kinovark
