/*
 * Builds the text table with selectable columns, mixing the ten standard columns with calculated
 * quantities. LiesGroessenaufruf separates its own options from the other arguments, and
 * Groessentabelle combines them with the quantities stored in the project. The project is passed
 * as constant, so definitions from the command line last for one table. Column names are resolved
 * once for the header and again in the rows, and both passes must keep the same order.
 */
#include "cli/Groessentabelle.h"

#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Groessen.h"
#include "tables/Tabellenspalten.h"

#include <QRegularExpression>

namespace kinovark {

namespace {

struct Standardspalte {
    const char* name;
    Spalte spalte;
};

// Serves both for looking up names and as the default column order. A name not listed here is
// treated as a calculated quantity.
constexpr Standardspalte kStandardspalten[] = {
    {"Nr", Spalte::Nummer}, {"t", Spalte::t},   {"x", Spalte::x},   {"y", Spalte::y},
    {"v", Spalte::v},       {"vx", Spalte::vx}, {"vy", Spalte::vy}, {"a", Spalte::a},
    {"ax", Spalte::ax},     {"ay", Spalte::ay}};

// Compares exactly, including case: "vx" is found, "VX" is not.
std::optional<Spalte> StandardspalteZu(const QString& name) {
    for (const Standardspalte& s : kStandardspalten)
        if (name == QLatin1String(s.name))
            return s.spalte;
    return std::nullopt;
}

// Advances the caller's index to the value, so the caller's loop continues behind it. At the end
// of the list, i - 1 still points at the option, which the message names.
QString Wert(const QStringList& argumente, qsizetype& i) {
    if (++i == argumente.size())
        throw Fehler(QStringLiteral("Zu %1 fehlt der Wert.").arg(argumente[i - 1]));
    return argumente[i];
}

// Die einmaligen Größen der Befehlszeile, geprüft wie im Dialog.
Groesseneinstellungen MitEinmaligen(const Projektdaten& projekt, Groesseneinstellungen groessen,
                                    const QStringList& definitionen) {
    // The first equals sign separates name and formula: "a=b=c" gives the name "a" and the formula
    // "b=c". A missing name or formula does not match.
    static const QRegularExpression muster(QStringLiteral("^([^=]+)=(.+)$"));
    for (const QString& definition : definitionen) {
        const auto treffer = muster.match(definition);
        if (!treffer.hasMatch())
            throw Fehler(MitPlatzhalter(
                QStringLiteral("'%s' ist keine Größe; erwartet wird NAME=FORMEL"), definition));
        const EigeneGroesse eigene{treffer.captured(1).trimmed(), QString(),
                                   treffer.captured(2).trimmed()};
        // Checked against the list as it stands, including definitions given earlier in the call,
        // and added afterwards. The order on the command line therefore matters.
        EigeneGroessePruefen(eigene, projekt, groessen);
        groessen.Eigene.push_back(eigene);
    }
    return groessen;
}

} // namespace

Groessenaufruf LiesGroessenaufruf(const QStringList& argumente, QStringList& rest) {
    Groessenaufruf aufruf;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        // Empty entries are dropped, so "t,,x" gives two columns.
        if (a == QLatin1String("--spalten"))
            aufruf.spalten = Wert(argumente, i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (a == QLatin1String("--masse"))
            aufruf.masse = LiesGleitkommawert(Wert(argumente, i));
        else if (a == QLatin1String("--g"))
            aufruf.g = LiesGleitkommawert(Wert(argumente, i));
        else if (a == QLatin1String("--groesse"))
            aufruf.groessen << Wert(argumente, i);
        else
            rest << a;
    }
    for (QString& spalte : aufruf.spalten)
        spalte = spalte.trimmed();
    // Written as a negation so that NaN is refused too, since comparisons with NaN are false. Zero
    // is allowed.
    if (aufruf.masse && !(*aufruf.masse >= 0))
        throw Fehler(QStringLiteral("Die Masse muss eine Zahl von 0 an sein."));
    return aufruf;
}

// An option set to 0 still counts, because the optionals are tested for presence and not for their
// value.
bool MitGroessen(const Groessenaufruf& aufruf) {
    return !aufruf.spalten.isEmpty() || aufruf.masse || aufruf.g || !aufruf.groessen.isEmpty();
}

std::string Groessentabelle(const Projektdaten& projekt, const Groessenaufruf& aufruf) {
    // Starts from the project's stored quantities; values and definitions from the call are laid
    // over them.
    Groesseneinstellungen groessen = GroessenLesen(projekt.Zusatzdaten);
    if (aufruf.g)
        groessen.g = *aufruf.g;
    groessen = MitEinmaligen(projekt, groessen, aufruf.groessen);
    QStringList spalten = aufruf.spalten;
    // Without a selection, the ten standard columns come first, then the project's own quantities,
    // then those of the call.
    if (spalten.isEmpty()) {
        for (const Standardspalte& s : kStandardspalten)
            spalten << QString::fromLatin1(s.name);
        for (const EigeneGroesse& eigene : groessen.Eigene)
            spalten << eigene.Name;
    }
    // berechnet receives just the names that are not standard columns, in column order. The row
    // loop relies on this order to find the values again.
    QStringList berechnet, koepfe;
    for (const QString& name : spalten) {
        if (const auto spalte = StandardspalteZu(name)) {
            koepfe << Spaltenkopf(*spalte, projekt.Einstellungen.Laengeneinheit);
            continue;
        }
        berechnet << name;
        koepfe << Groessenkopf(name, projekt.Einstellungen.Laengeneinheit, groessen);
    }
    // A mass given in the call takes precedence over that of the selected body.
    const double masse = aufruf.masse.value_or(MasseDesGewaehlten(projekt));
    const auto werte = GroessenWerte(projekt, masse, groessen, berechnet);
    const Feinwerte fein = FeinwerteLesen(projekt);
    const Dezimaltrennzeichen trenner;
    std::string text = (koepfe.join(QLatin1Char('\t')) + QLatin1Char('\n')).toStdString();
    char zahl[kZahlzeichenHoechstens];
    for (size_t i = 0; i < projekt.Messpunkte.size(); ++i) {
        // Counts the calculated columns within a row and has to restart for the next one. With the
        // columns t, E, x, F, E reads werte[0] and F reads werte[1], while t and x leave the
        // counter alone. Skipping a calculated column without counting would shift the values
        // after it.
        qsizetype k = 0;
        for (qsizetype s = 0; s < spalten.size(); ++s) {
            if (s > 0)
                text += '\t';
            const char* ende = zahl;
            if (const auto spalte = StandardspalteZu(spalten[s])) {
                const long double wert =
                    Spaltenwert(*spalte, projekt.Messpunkte[i], projekt.Einstellungen, fein);
                ende = WertzeichenSchreiben(zahl, *spalte, wert, Zahlformat::Lang, trenner.Text());
            } else {
                const float wert = werte[size_t(k++)][i];
                ende = BerechneteZeichenSchreiben(zahl, wert, Zahlformat::Lang, trenner.Text());
            }
            // The buffer is reused for the next cell, so just the characters up to ende belong to
            // this one.
            text.append(static_cast<const char*>(zahl), ende);
        }
        text += '\n';
    }
    return text;
}

} // namespace kinovark
