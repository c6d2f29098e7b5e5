#include "video/Stroboskop.h"
#include "cli/Befehle.h"
#include "cli/Koerperaufruf.h"
#include "cli/Videoaufruf.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Kinematik.h"

namespace kinovark {

namespace {

const QString kAufruf = QStringLiteral(
    "Aufruf: kinovark-cli stroboskop PROJEKT AUSGABE.png|.pdf [--koerper N] [--jedes K] "
    "[--radius R] [--vektoren v,a]\n");

} // namespace

int BefehlStroboskop(const QStringList& argumente) {
    return MitFehlermeldung([&] {
        Stroboskopauftrag auftrag;
        QStringList dateien;
        for (qsizetype i = 0; i < argumente.size(); ++i) {
            const QString& argument = argumente[i];
            if (!argument.startsWith(QLatin1String("--"))) {
                dateien << argument;
                continue;
            }
            if (++i == argumente.size())
                throw Fehler(MitPlatzhalter(QStringLiteral("Nach %s fehlt der Wert"), argument));
            const QString& wert = argumente[i];
            if (argument == QLatin1String("--jedes"))
                auftrag.Jedes = LiesIntegerwert(wert);
            else if (argument == QLatin1String("--radius"))
                auftrag.Radius = LiesGleitkommawert(wert);
            else if (argument == QLatin1String("--vektoren"))
                LiesVektoren(wert, auftrag.Geschwindigkeit, auftrag.Beschleunigung);
            else
                throw Fehler(kAufruf);
        }
        if (dateien.size() != 2)
            throw Fehler(kAufruf);
        Projektdaten projekt;
        ProjektFuerBefehlLesen(projekt, dateien[0]);
        StroboskopbildErstellen(Durchgerechnet(std::move(projekt)), auftrag, dateien[1]);
        return 0;
    });
}

} // namespace kinovark
