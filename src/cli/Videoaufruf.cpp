/*
 * Holds what several subcommands share: opening a video, applying a recording rate, reading vector
 * names, and the common frame for commands that turn a project into an output file.
 * ProjektAusgabeBefehl runs inside MitFehlermeldung, so parsing, loading and output can simply
 * throw Fehler.
 */
#include "cli/Videoaufruf.h"

#include "cli/Ausgabe.h"
#include "cli/Koerperaufruf.h"
#include "common/Fehler.h"
#include "model/Kinematik.h"
#include "video/Videoquelle.h"

namespace kinovark {

void VideoFuerAufrufOeffnen(Videoquelle& quelle, const QString& pfad) {
    try {
        quelle.VideoOeffnen(pfad);
    } catch (const Fehler& fehler) {
        throw Fehler(QStringLiteral("Die ausgewählte Datei kann nicht wiedergegeben werden. ") +
                     fehler.text());
    }
}

void AufnahmerateAnwenden(Videoquelle& quelle, double aufnahmerate) {
    if (!(quelle.Bildrate() > 0))
        throw Fehler(QStringLiteral("Die Bildrate des Videos ist nicht bekannt."));
    // A file played at 30 images per second but recorded at 240 gives 30 / 240 = 0.125. The
    // recording rate is the divisor, so callers must pass a value above 0.
    quelle.ZeitfaktorSetzen(quelle.Bildrate() / aufnahmerate);
}

// Flags are only ever set, never cleared, so what the caller preset stays on and repeated options
// add up.
void LiesVektoren(const QString& text, bool& geschwindigkeit, bool& beschleunigung) {
    for (const QString& name : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (name == QLatin1String("v"))
            geschwindigkeit = true;
        else if (name == QLatin1String("a"))
            beschleunigung = true;
        else
            throw Fehler(
                MitPlatzhalter(QStringLiteral("'%s' ist kein Vektor; möglich sind v und a"), name));
    }
}

int ProjektAusgabeBefehl(const QStringList& argumente, const Ausgabebefehl& befehl) {
    return MitFehlermeldung([&] {
        QStringList dateien;
        for (qsizetype i = 0; i < argumente.size(); ++i) {
            const QString& name = argumente[i];
            if (!name.startsWith(QLatin1String("--"))) {
                dateien << name;
                continue;
            }
            QString wert;
            // Whether the next argument belongs to this option is decided here, before schalter
            // sees the name. An unknown option without a successor is therefore reported as
            // missing its value.
            if (!befehl.ohneWert.contains(name)) {
                if (++i == argumente.size())
                    throw Fehler(MitPlatzhalter(QStringLiteral("Nach %s fehlt der Wert"), name));
                wert = argumente[i];
            }
            if (name == QLatin1String("--vektoren"))
                LiesVektoren(wert, befehl.geschwindigkeit, befehl.beschleunigung);
            else if (!befehl.schalter(name, wert))
                throw Fehler(befehl.aufruf);
        }
        if (dateien.size() != 2)
            throw Fehler(befehl.aufruf);
        Projektdaten projekt;
        ProjektFuerBefehlLesen(projekt, dateien[0]);
        befehl.ausgeben(Durchgerechnet(std::move(projekt)), dateien[1]);
        return 0;
    });
}

int MitFehlermeldung(const std::function<int()>& befehl) {
    try {
        return befehl();
    } catch (const Fehler& fehler) {
        // Usage texts already end with a line break, other messages usually do not; this way each
        // message ends with one.
        FehlerAusgeben(fehler.text().endsWith(QLatin1Char('\n'))
                           ? fehler.text()
                           : fehler.text() + QLatin1Char('\n'));
        return 1;
    }
}

} // namespace kinovark
