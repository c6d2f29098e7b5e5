/*
 * Fits a trend model to two quantities of a project and prints parameters and goodness of fit as
 * tab-separated lines. BefehlAusgleichen has AuftragLesen check the arguments, loads the project,
 * determines both axes, recalculates the project and passes the resulting series to the fit;
 * Ergebnistext formats the outcome. The failures handled here go to standard error with return
 * value 1, so standard output carries results only.
 */
#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Koerperaufruf.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Groessenwahl.h"
#include "model/Kinematik.h"
#include "model/Projektdatei.h"
#include "trend/Ausgleich.h"

#include <array>
#include <charconv>
#include <optional>

namespace kinovark {

namespace {

const QString kAufruf = QStringLiteral(
    "Aufruf: kinovark-cli ausgleichen PROJEKT --modell linear|quadratisch|sinus|sinus-gedaempft "
    "[--abszisse GRÖSSE] [--ordinate GRÖSSE]\n"
    "GRÖSSE: t, x, y, v, vx, vy, a, ax, ay oder eine berechnete (Ekin, Epot, Eges, p, px, py,\n"
    "eigene); ohne Angabe die Achsen des Projekts\n");

struct Modellwahl {
    const char* name;
    Trendmodell modell;
};
// The names are compared exactly, including case. The usage text kAufruf lists them a second time,
// so a new model must be entered in both places.
constexpr std::array<Modellwahl, 4> kModelle = {{{"linear", Trendmodell::Linear},
                                                 {"quadratisch", Trendmodell::Quadratisch},
                                                 {"sinus", Trendmodell::Sinus},
                                                 {"sinus-gedaempft", Trendmodell::SinusGedaempft}}};

// The defaults mean "not given": an empty path or Trendmodell::Keine makes the call invalid, while
// a missing axis falls back to that of the project.
struct Auftrag {
    QString projekt;
    Trendmodell modell = Trendmodell::Keine;
    std::optional<QString> abszisse, ordinate;
};

std::optional<Trendmodell> ModellAusName(const QString& name) {
    for (const auto& wahl : kModelle) {
        if (name == QLatin1String(wahl.name)) {
            return wahl.modell;
        }
    }
    return std::nullopt;
}

// Liest die Argumente; leer bei einem falschen Aufruf.
std::optional<Auftrag> AuftragLesen(const QStringList& argumente) {
    Auftrag auftrag;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        if (!argument.startsWith(QLatin1String("--"))) {
            // Only one argument without leading dashes is allowed; a second one makes the call
            // invalid instead of replacing the first.
            if (!auftrag.projekt.isEmpty()) {
                return std::nullopt;
            }
            auftrag.projekt = argument;
            continue;
        }
        // Every option needs a value, so an option in last place is an error.
        if (i + 1 >= argumente.size()) {
            return std::nullopt;
        }
        // Consumes the value too, so the loop does not see it as an argument of its own. It may
        // therefore begin with dashes itself. If an option is repeated, the last value counts.
        const QString& wert = argumente[++i];
        if (argument == QLatin1String("--modell")) {
            const auto modell = ModellAusName(wert);
            if (!modell) {
                return std::nullopt;
            }
            auftrag.modell = *modell;
        } else if (argument == QLatin1String("--abszisse") ||
                   argument == QLatin1String("--ordinate")) {
            (argument == QLatin1String("--abszisse") ? auftrag.abszisse : auftrag.ordinate) = wert;
        } else {
            return std::nullopt;
        }
    }
    // Checked only after the loop because the project and the options may come in any order.
    if (auftrag.projekt.isEmpty() || auftrag.modell == Trendmodell::Keine) {
        return std::nullopt;
    }
    return auftrag;
}

// Gespeichert werden die Parameter als float: ausgegeben wird dessen kürzeste Form.
QString Zahl(double wert) {
    char puffer[64];
    // The cast to float decides the output: a stored 0.1 appears as 0.1, whereas as a double it
    // would become 0.10000000149011612.
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof(puffer), float(wert));
    QString text = QString::fromLatin1(puffer, fehler == std::errc{} ? ende - puffer : 0);
    // to_chars writes a point regardless of locale; with a comma as separator, 2.5 becomes 2,5.
    return text.replace(QLatin1Char('.'), Dezimaltrenner());
}

QString Ergebnistext(Trendmodell modell, const Ausgleichsergebnis& ergebnis) {
    QString text;
    const std::vector<QString> namen = Parameternamen(modell);
    for (size_t i = 0; i < namen.size(); ++i) {
        // Names and values belong together by index, so `parameter` needs at least as many entries
        // as there are names. The caller gets here only after a successful fit.
        text += namen[i] + QLatin1Char('\t') + Zahl(ergebnis.parameter[i]) + QLatin1Char('\n');
    }
    const auto& guete = ergebnis.guete;
    const auto wert = [](const std::optional<double>& zahl) {
        // A measure that could not be determined appears as dashes, so both lines are present in
        // every output.
        return zahl ? Guetezahl(*zahl) : QStringLiteral("-----");
    };
    text += QStringLiteral("R2\t") + wert(guete.bestimmtheitsmass) + QLatin1Char('\n');
    text += QStringLiteral("RMS\t") + wert(guete.mittlereAbweichung) + QLatin1Char('\n');
    return text;
}

} // namespace

int BefehlAusgleichen(const QStringList& argumente) {
    const auto auftrag = AuftragLesen(argumente);
    if (!auftrag) {
        FehlerAusgeben(kAufruf);
        return 1;
    }
    Projektdaten projekt;
    int abszisse = 0, ordinate = 0;
    try {
        // Must come first, since both index lookups below read from the loaded project.
        ProjektFuerBefehlLesen(projekt, auftrag->projekt);
        abszisse = auftrag->abszisse ? AchsenindexAusName(projekt, *auftrag->abszisse)
                                     : AbszissenIndex(projekt);
        ordinate = auftrag->ordinate ? AchsenindexAusName(projekt, *auftrag->ordinate)
                                     : OrdinatenIndex(projekt);
    } catch (const Fehler& fehler) {
        FehlerAusgeben(fehler.text() + QLatin1Char('\n'));
        return 1;
    }
    // The project is moved out and replaced by the recalculated one; the series must be taken only
    // after this.
    projekt = Durchgerechnet(std::move(projekt));
    const Messreihe reihe = DiagrammMessreihe(projekt, abszisse, ordinate);
    const Ausgleichsergebnis ergebnis = Ausgleichen(auftrag->modell, reihe);
    // A failed fit prints its message and no partial result.
    if (!ergebnis.gelungen) {
        FehlerAusgeben(ergebnis.meldung + QLatin1Char('\n'));
        return 1;
    }
    Ausgeben(Ergebnistext(auftrag->modell, ergebnis));
    return 0;
}

} // namespace kinovark
