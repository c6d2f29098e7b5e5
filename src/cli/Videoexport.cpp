#include "video/Videoexport.h"
#include "cli/Befehle.h"
#include "cli/Koerperaufruf.h"
#include "cli/Videoaufruf.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Kinematik.h"

namespace kinovark {

namespace {

const QString kAufruf = QStringLiteral(
    "Aufruf: kinovark-cli video PROJEKT AUSGABE.mp4 [--koerper N] [--von ZEIT] [--bis ZEIT] "
    "[--vektoren v,a] [--spur]\n");

} // namespace

int BefehlVideo(const QStringList& argumente) {
    return MitFehlermeldung([&] {
        Videoexportauftrag auftrag;
        QStringList dateien;
        for (qsizetype i = 0; i < argumente.size(); ++i) {
            const QString& argument = argumente[i];
            if (argument == QLatin1String("--spur")) {
                auftrag.Spur = true;
                continue;
            }
            if (!argument.startsWith(QLatin1String("--"))) {
                dateien << argument;
                continue;
            }
            if (++i == argumente.size())
                throw Fehler(MitPlatzhalter(QStringLiteral("Nach %s fehlt der Wert"), argument));
            const QString& wert = argumente[i];
            if (argument == QLatin1String("--von"))
                auftrag.Von = LiesIntegerwert(wert);
            else if (argument == QLatin1String("--bis"))
                auftrag.Bis = LiesIntegerwert(wert);
            else if (argument == QLatin1String("--vektoren"))
                LiesVektoren(wert, auftrag.Geschwindigkeit, auftrag.Beschleunigung);
            else
                throw Fehler(kAufruf);
        }
        if (dateien.size() != 2)
            throw Fehler(kAufruf);
        Projektdaten projekt;
        ProjektFuerBefehlLesen(projekt, dateien[0]);
        VideoExportieren(Durchgerechnet(std::move(projekt)), auftrag, dateien[1]);
        return 0;
    });
}

} // namespace kinovark
