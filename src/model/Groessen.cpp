/*
 * Turns stored kinematics into columns of energy, momentum and user-defined values. A map of named
 * values is the shared state: parsers hold pointers into it, each point overwrites it in turn, and
 * the wanted columns are read back from it. The map therefore has to hold the names before the
 * first parser is built and has to outlive the parsers. Velocities and accelerations are taken
 * from the points as they stand, so the kinematics must be computed first. The settings are kept
 * in a supplementary block of the project, and a new formula can be tried out on the project's
 * points.
 */
#include "model/Groessen.h"

#include "common/Fehler.h"
#include "model/Feinwerte.h"
#include "model/Kinematik.h"
#include "model/Koerper.h"
#include "model/Zusatzbloecke.h"

#include <QDataStream>
#include <QIODevice>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <memory>
#include <muParser.h>
#include <numbers>

namespace kinovark {

namespace {

// Written as the first byte of the block; GroessenLesen answers any other number with the
// defaults.
constexpr uint8_t kFassung = 1;

// Die Größen eines Punktes, die eine Formel nennen darf, in der Reihenfolge der Diagramme.
const QStringList kPunktgroessen = {"t", "x", "y", "v", "vx", "vy", "a", "ax", "ay"};

// Längeneinheiten je Meter: g und die Einheiten der Energie folgen der Längeneinheit.
double EinheitenJeMeter(const QString& einheit) {
    static const std::map<QString, double> faktoren = {{QStringLiteral("m"), 1},
                                                       {QStringLiteral("dm"), 10},
                                                       {QStringLiteral("cm"), 100},
                                                       {QStringLiteral("mm"), 1000}};
    // An empty or unknown unit counts as metres, so g keeps its value; with cm, 9.81 becomes 981.
    const auto f = faktoren.find(einheit);
    return f == faktoren.end() ? 1.0 : f->second;
}

// Missing has two forms, NaN or infinity from arithmetic and the stored marker KeinWertF, which
// would otherwise pass as a number.
bool Fehlt(double wert) {
    return !std::isfinite(wert) || wert == double(KeinWertF);
}

// NaN carries through sums and products on its own, whereas the marker would yield a plausible but
// wrong result.
double Wert(float gespeichert) {
    return gespeichert == KeinWertF ? std::nan("") : double(gespeichert);
}

// Die Meldung zu einem Fehler des Formellesers, mit der Stelle ab 1.
QString Meldung(const mu::Parser::exception_type& fehler) {
    // muParser counts positions from 0: an error at the fifth character has GetPos 4 and is
    // reported as 5.
    const int stelle = fehler.GetPos() + 1;
    const QString zeichen = QString::fromStdString(fehler.GetToken());
    switch (fehler.GetCode()) {
    case mu::ecUNASSIGNABLE_TOKEN:
        return QStringLiteral("Unbekannter Name '%1' an Stelle %2.").arg(zeichen).arg(stelle);
    case mu::ecMISSING_PARENS:
        return QStringLiteral("Eine Klammer wird bis zum Ende der Formel nicht geschlossen.");
    case mu::ecUNEXPECTED_PARENS:
        return QStringLiteral("Unerwartete Klammer an Stelle %1.").arg(stelle);
    case mu::ecUNEXPECTED_EOF:
        return QStringLiteral("Die Formel endet, bevor sie vollständig ist.");
    case mu::ecEMPTY_EXPRESSION:
        return QStringLiteral("Die Formel ist leer.");
    case mu::ecTOO_MANY_PARAMS:
    case mu::ecTOO_FEW_PARAMS:
        return QStringLiteral("Falsche Anzahl von Argumenten an Stelle %1.").arg(stelle);
    default:
        return QStringLiteral("Die Formel ist an Stelle %1 nicht lesbar ('%2').")
            .arg(stelle)
            .arg(zeichen);
    }
}

// Die Werte aller Namen für den Punkt, der gerade gerechnet wird; ein std::map, weil die
// Formelleser Zeiger auf die Werte halten und diese sich nicht verschieben dürfen. Ein fehlender
// Wert ist NaN.
using Werte = std::map<QString, double>;

// Ein Formelleser für eine Formel, an die Werte gebunden.
std::unique_ptr<mu::Parser> Leser(const QString& formel, Werte& werte) {
    auto leser = std::make_unique<mu::Parser>();
    leser->DefineConst("pi", std::numbers::pi);
    // The parser keeps the address of each value, so a later Eval sees whatever Rechnen has
    // written to the map since.
    for (auto& [name, wert] : werte)
        leser->DefineVar(name.toStdString(), &wert);
    try {
        leser->SetExpr(formel.toStdString());
        // SetExpr does not parse the formula, the first Eval does. It runs here, on values that
        // are still NaN, to bring syntax errors and unknown names to light at once; the result is
        // not used.
        leser->Eval();
    } catch (const mu::Parser::exception_type& fehler) {
        throw Fehler(Meldung(fehler));
    }
    return leser;
}

// Own quantities are entered too, so one formula may name another; whether that one already has a
// value depends on the order in Rechnen.
Werte AlleWerte(const Groesseneinstellungen& groessen) {
    Werte werte;
    for (const QString& name :
         kPunktgroessen + QStringList{"m", "g"} + BerechneteGroessennamen(groessen))
        werte[name] = std::nan("");
    return werte;
}

// Eine eigene Größe zum Rechnen: ihr Leser und die Werte, die er nennt.
struct Formel {
    QString name;
    std::unique_ptr<mu::Parser> leser;
    std::vector<const double*> genannt;
};

std::vector<Formel> Formeln(const Groesseneinstellungen& groessen, Werte& werte) {
    std::vector<Formel> formeln;
    for (const EigeneGroesse& eigene : groessen.Eigene) {
        Formel formel{eigene.Name, Leser(eigene.Formel, werte), {}};
        // The addresses of the names used are kept so that Rechnen can test the inputs before it
        // evaluates the formula.
        for (const auto& genannt : formel.leser->GetUsedVar())
            formel.genannt.push_back(genannt.second);
        formeln.push_back(std::move(formel));
    }
    return formeln;
}

// Setzt die Werte eines Punktes: seine Größen, dann die eingebauten, dann der Reihe nach die
// eigenen (jede sieht die vor ihr).
void Rechnen(Werte& w, std::vector<Formel>& formeln, const Projektdaten& projekt,
             const TMesspunkt& punkt, long double zeit, const Feinwerte& fein, double m, double g,
             double y0, double yVorher) {
    const TProjektEinstellungen& e = projekt.Einstellungen;
    // Both times are in ms: with t0 = 500 a point at 1533.3 ms gets t = 1.0333 s.
    w["t"] = double((zeit - e.t0) / 1000.0L);
    // Recomputed from the image position, because punkt.x and punkt.y have been rounded to float.
    w["x"] = double(OrtX(punkt, e, fein));
    w["y"] = double(OrtY(punkt, e, fein));
    w["v"] = Wert(punkt.v);
    w["vx"] = Wert(punkt.vx);
    w["vy"] = Wert(punkt.vy);
    w["a"] = Wert(punkt.a);
    w["ax"] = Wert(punkt.ax);
    w["ay"] = Wert(punkt.ay);
    // A mass of 0 or less means none is set. As NaN it makes energies and momenta missing instead
    // of 0.
    w["m"] = m > 0 ? m : std::nan("");
    w["g"] = g;
    const double masse = w["m"], v = w["v"];
    w["Ekin"] = 0.5 * masse * v * v;
    // v ist die mittlere Geschwindigkeit des Abschnitts, der am Punkt endet; die Lageenergie
    // gehört zur selben Zeit, also zur Höhe in der Mitte des Abschnitts. So bleibt die Energie
    // eines reibungsfreien Wurfs von Punkt zu Punkt gleich, statt um m·g·vy·Δt/2 zu schwanken.
    w["Epot"] = masse * g * ((w["y"] + yVorher) / 2 - y0);
    // yVorher is NaN at the first point, so Epot and Eges are missing there. With 2 kg, g = 10, y0
    // = 0 and heights 1 and 3, Epot is 2 * 10 * 2 = 40.
    w["Eges"] = w["Ekin"] + w["Epot"];
    w["p"] = masse * v;
    w["px"] = masse * w["vx"];
    w["py"] = masse * w["vy"];
    // Clears the results of the previous point first: a formula that names itself or a later own
    // quantity then meets NaN and not a stale number.
    for (Formel& formel : formeln)
        w[formel.name] = std::nan("");
    for (Formel& formel : formeln) {
        // NaN does not survive every expression: a condition such as v > 1 ? 1 : 0 would turn a
        // missing v into 0, so the formula is evaluated only with complete inputs.
        const bool vollstaendig = std::none_of(formel.genannt.begin(), formel.genannt.end(),
                                               [](const double* wert) { return Fehlt(*wert); });
        const double ergebnis = vollstaendig ? formel.leser->Eval() : std::nan("");
        // Division by 0 gives infinity or NaN; both are stored as NaN, so formulas further down
        // treat the value as missing too.
        w[formel.name] = std::isfinite(ergebnis) ? ergebnis : std::nan("");
    }
}

} // namespace

Groesseneinstellungen GroessenLesen(const std::vector<TZusatzblock>& bloecke) {
    Groesseneinstellungen groessen;
    const std::optional<QByteArray> daten = ZusatzLesen(bloecke, kGroessenKennung);
    if (!daten)
        return groessen;
    QDataStream ein(*daten);
    BlockstromEinstellen(ein);
    uint8_t fassung = 0;
    uint32_t anzahl = 0;
    // Filled separately and returned only when the whole block was readable; on failure the
    // untouched defaults go back, not a half-read mixture.
    Groesseneinstellungen gelesen;
    // Same order as in GroessenSchreiben: version, g, y0 and count, then name, unit and formula
    // for each entry.
    ein >> fassung >> gelesen.g >> gelesen.y0 >> anzahl;
    // The count is checked before the loop, so a damaged one cannot demand millions of entries.
    if (ein.status() != QDataStream::Ok || fassung != kFassung || anzahl > 1000)
        return groessen;
    for (uint32_t i = 0; i < anzahl && ein.status() == QDataStream::Ok; ++i) {
        EigeneGroesse eigene;
        ein >> eigene.Name >> eigene.Einheit >> eigene.Formel;
        gelesen.Eigene.push_back(eigene);
    }
    if (ein.status() != QDataStream::Ok || !std::isfinite(gelesen.g) || !std::isfinite(gelesen.y0))
        return groessen;
    return gelesen;
}

void GroessenSchreiben(std::vector<TZusatzblock>& bloecke, const Groesseneinstellungen& groessen) {
    // Nothing is lost by dropping the block here, since GroessenLesen returns these same defaults
    // when it finds none.
    if (groessen == Groesseneinstellungen{}) {
        ZusatzSchreiben(bloecke, kGroessenKennung, std::nullopt);
        return;
    }
    QByteArray daten;
    QDataStream aus(&daten, QIODevice::WriteOnly);
    BlockstromEinstellen(aus);
    // The cast fixes the count at four bytes, the width GroessenLesen reads.
    aus << kFassung << groessen.g << groessen.y0 << uint32_t(groessen.Eigene.size());
    for (const EigeneGroesse& eigene : groessen.Eigene)
        aus << eigene.Name << eigene.Einheit << eigene.Formel;
    ZusatzSchreiben(bloecke, kGroessenKennung, daten);
}

// The position in this list also determines the axis index: after the nine fixed axes, Ekin is 9
// and the first own quantity 15.
QStringList BerechneteGroessennamen(const Groesseneinstellungen& groessen) {
    QStringList namen = kEingebauteGroessen;
    for (const EigeneGroesse& eigene : groessen.Eigene)
        namen << eigene.Name;
    return namen;
}

QString Groesseneinheit(const QString& name, const QString& laengeneinheit,
                        const Groesseneinstellungen& groessen) {
    // Own quantities come first, since their names may begin with E too and must not fall into the
    // energy branch below.
    for (const EigeneGroesse& eigene : groessen.Eigene)
        if (eigene.Name == name)
            return eigene.Einheit;
    const QString& l = laengeneinheit.isEmpty() ? QStringLiteral("m") : laengeneinheit;
    // Among the built-in names only the energies begin with E, the rest are momenta: in cm, Epot
    // gives kg·cm²/s² and px gives kg·cm/s.
    if (name.startsWith(QLatin1Char('E')))
        return l == QLatin1String("m") ? QStringLiteral("J") : QStringLiteral("kg·%1²/s²").arg(l);
    return QStringLiteral("kg·%1/s").arg(l);
}

QString Groessenkopf(const QString& name, const QString& laengeneinheit,
                     const Groesseneinstellungen& groessen) {
    const QString einheit = Groesseneinheit(name, laengeneinheit, groessen);
    return einheit.isEmpty() ? name : QStringLiteral("%1 [in %2]").arg(name, einheit);
}

double MasseDesGewaehlten(const Projektdaten& projekt) {
    // A negative index other than kSchwerpunkt falls back to the first body.
    if (projekt.GewaehlterKoerper != kSchwerpunkt)
        return KoerperBeschreibung(projekt, std::max(0, int(projekt.GewaehlterKoerper))).Masse;
    double summe = 0;
    for (const TKoerper& koerper : projekt.Koerper)
        summe += koerper.Masse;
    return summe;
}

std::vector<std::vector<float>> GroessenWerte(const Projektdaten& projekt, double masse,
                                              const Groesseneinstellungen& groessen,
                                              const QStringList& namen) {
    Werte werte = AlleWerte(groessen);
    // m and g are in the map for the formulas but cannot be requested as columns. The check also
    // ensures that werte[name] below finds an existing entry and adds none.
    for (const QString& name : namen)
        if (!werte.contains(name) || name == QLatin1String("m") || name == QLatin1String("g"))
            throw Fehler(MitPlatzhalter(QStringLiteral("Unbekannte Größe '%s'"), name));
    std::vector<Formel> formeln = Formeln(groessen, werte);
    // Converted once to match the heights; y0 is already in the length unit.
    const double g = groessen.g * EinheitenJeMeter(projekt.Einstellungen.Laengeneinheit);
    const Feinwerte fein = FeinwerteLesen(projekt);
    const std::vector<long double> zeiten = Punktzeiten(projekt.Messpunkte, fein.Zeiten);
    std::vector<std::vector<float>> spalten(size_t(namen.size()));
    std::vector<const double*> gewaehlt;
    for (const QString& name : namen)
        gewaehlt.push_back(&werte[name]);
    double yVorher = std::nan("");
    for (size_t i = 0; i < projekt.Messpunkte.size(); ++i) {
        Rechnen(werte, formeln, projekt, projekt.Messpunkte[i], zeiten[i], fein, masse, g,
                groessen.y0, yVorher);
        // The next point needs this height for its Epot, so the points must be calculated in
        // order.
        yVorher = werte["y"];
        for (size_t k = 0; k < gewaehlt.size(); ++k)
            spalten[k].push_back(Fehlt(*gewaehlt[k]) ? KeinWertF : float(*gewaehlt[k]));
    }
    return spalten;
}

void EigeneGroessePruefen(const EigeneGroesse& groesse, const Projektdaten& projekt,
                          const Groesseneinstellungen& groessen) {
    static const QRegularExpression bezeichner(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!bezeichner.match(groesse.Name).hasMatch())
        throw Fehler(MitPlatzhalter(QStringLiteral("'%s' ist kein gültiger Name: erlaubt sind "
                                                   "Buchstaben ohne Umlaute, Ziffern und _, "
                                                   "am Anfang keine Ziffer."),
                                    groesse.Name));
    // pi is tested separately because it is a parser constant and has no entry in the map.
    if (AlleWerte(groessen).contains(groesse.Name) || groesse.Name == QLatin1String("pi"))
        throw Fehler(MitPlatzhalter(QStringLiteral("Eine Größe mit dem Namen '%s' gibt es "
                                                   "schon."),
                                    groesse.Name));
    Groesseneinstellungen mit = groessen;
    // The candidate goes last, so it can use the earlier quantities and is found again as
    // formeln.back().
    mit.Eigene.push_back(groesse);
    Werte alle = AlleWerte(mit);
    std::vector<Formel> formeln = Formeln(mit, alle); // Namen, Funktionen, Klammern
    // Ergibt die Formel in keiner Zeile, in der alle ihre Größen Werte haben, eine Zahl, teilt
    // sie durch eine Größe, die dort überall 0 ist: gespeichert stünde nur "-----" in der Spalte.
    const double g = mit.g * EinheitenJeMeter(projekt.Einstellungen.Laengeneinheit);
    const Feinwerte fein = FeinwerteLesen(projekt);
    const std::vector<long double> zeiten = Punktzeiten(projekt.Messpunkte, fein.Zeiten);
    const Formel& neue = formeln.back();
    bool vollstaendig = false;
    for (size_t i = 0; i < projekt.Messpunkte.size(); ++i) {
        // Read before Rechnen overwrites it, y still belongs to the previous point.
        const double yVorher = i > 0 ? alle["y"] : std::nan("");
        Rechnen(alle, formeln, projekt, projekt.Messpunkte[i], zeiten[i], fein,
                MasseDesGewaehlten(projekt), g, mit.y0, yVorher);
        if (!Fehlt(alle[groesse.Name]))
            return;
        // Rows with missing inputs do not count against the formula: one that uses m passes while
        // no mass is set, whereas x / vy is refused if vy is 0 wherever both have values.
        vollstaendig = vollstaendig || std::none_of(neue.genannt.begin(), neue.genannt.end(),
                                                    [](const double* w) { return Fehlt(*w); });
    }
    if (vollstaendig)
        throw Fehler(QStringLiteral("Die Formel ergibt in keiner Zeile einen Wert (teilt sie "
                                    "durch eine Größe, die überall 0 ist?)."));
}

void GroessenPruefen(const Groesseneinstellungen& groessen, const Projektdaten& projekt) {
    // The list grows entry by entry, so A = 2*B placed before B = v fails at A as an unknown name,
    // and the second of two equal names fails as a duplicate.
    Groesseneinstellungen geprueft{groessen.g, groessen.y0, {}};
    for (const EigeneGroesse& eigene : groessen.Eigene) {
        EigeneGroessePruefen(eigene, projekt, geprueft);
        geprueft.Eigene.push_back(eigene);
    }
}

} // namespace kinovark
