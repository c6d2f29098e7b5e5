/*
 * Keeps an error's text both as std::string for what() and as QString, and replaces every %s in a
 * message template.
 */
#include "common/Fehler.h"

namespace kinovark {

Fehler::Fehler(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}

QString MitPlatzhalter(const QString& vorlage, const QString& wert) {
    QString ergebnis = vorlage;
    return ergebnis.replace(QStringLiteral("%s"), wert);
}

} // namespace kinovark
