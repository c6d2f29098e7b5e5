/*
 * Handles the choice of body given on the command line for the commands that read a project.
 * MitKoerperwahl strips the option from the arguments and stores the choice in a file-wide
 * variable; ProjektFuerBefehlLesen later applies it. The choice must therefore be taken out before
 * the project is read.
 */
#include "cli/Koerperaufruf.h"

#include "cli/Ausgabe.h"
#include "common/Fehler.h"
#include "model/Koerper.h"
#include "model/Projektdatei.h"

namespace kinovark {

namespace {

// Ein Befehlszeilenprogramm führt genau einen Befehl aus; die Wahl gilt für ihn.
std::optional<int> gewaehlt;

// Numbers count from 1 for the user and from 0 inside: "2" gives 1. The word for the centre of
// mass is accepted in any case; 0, negative numbers and other words throw.
int LiesKoerper(const QString& text) {
    if (text.compare(QLatin1String("schwerpunkt"), Qt::CaseInsensitive) == 0)
        return kSchwerpunkt;
    bool zahl = false;
    const int nummer = text.toInt(&zahl);
    if (!zahl || nummer < 1)
        throw Fehler(MitPlatzhalter(QStringLiteral("'%s' ist kein Körper; möglich sind die "
                                                   "Nummern ab 1 und 'schwerpunkt'"),
                                    text));
    return nummer - 1;
}

} // namespace

QStringList KoerperwahlEntnehmen(const QStringList& argumente) {
    QStringList rest;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        if (argument == QLatin1String("--koerper")) {
            if (++i == argumente.size())
                throw Fehler(QStringLiteral("Nach --koerper fehlt die Nummer des Körpers"));
            gewaehlt = LiesKoerper(argumente[i]);
        } else if (argument.startsWith(QLatin1String("--koerper="))) {
            // 10 is the length of "--koerper=", so the part after the equals sign remains.
            gewaehlt = LiesKoerper(argument.mid(10));
        } else {
            rest << argument;
        }
    }
    return rest;
}

std::optional<int> KoerperwahlDerBefehlszeile() {
    return gewaehlt;
}

// The command runs outside the try block: this function reports errors in the choice of body,
// while the command handles its own.
int MitKoerperwahl(int (*befehl)(const QStringList&), const QStringList& argumente) {
    QStringList rest;
    try {
        rest = KoerperwahlEntnehmen(argumente);
    } catch (const Fehler& fehler) {
        FehlerAusgeben(fehler.text() + QLatin1Char('\n'));
        return 1;
    }
    return befehl(rest);
}

void ProjektFuerBefehlLesen(Projektdaten& projekt, const QString& pfad) {
    ProjektdateiLesen(projekt, pfad);
    // Without a choice, or if the body is already selected, the project stays as read and the
    // checks below are skipped.
    if (!gewaehlt || *gewaehlt == projekt.GewaehlterKoerper)
        return;
    // The centre of mass is a special value and not a place in the list of bodies, so it is
    // checked apart from the count.
    if (*gewaehlt == kSchwerpunkt && !SchwerpunktMoeglich(projekt))
        throw Fehler(QStringLiteral("Einen Schwerpunkt gibt es erst, wenn mindestens zwei Körper "
                                    "und jeder eine Masse haben."));
    if (*gewaehlt != kSchwerpunkt && *gewaehlt >= KoerperAnzahl(projekt))
        throw Fehler(QStringLiteral("Das Projekt hat nur %1 Körper.").arg(KoerperAnzahl(projekt)));
    KoerperWaehlen(projekt, *gewaehlt);
}

} // namespace kinovark
