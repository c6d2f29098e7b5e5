#pragma once

#include <QString>
#include <stdexcept>

namespace kinovark {

// Eine fehlgeschlagene Eingabe oder Dateioperation. Trägt den deutschen Text, den der
// Benutzer im Meldungsfenster sieht; die Ereignisbehandlung fängt ihn am Rand ab.
class Fehler : public std::runtime_error {
public:
    explicit Fehler(const QString& text);
    const QString& text() const noexcept { return text_; }

private:
    QString text_;
};

// Setzt den Platzhalter %s einer Meldung, wie die Meldungstexte ihn vorgeben.
QString MitPlatzhalter(const QString& vorlage, const QString& wert);

} // namespace kinovark
