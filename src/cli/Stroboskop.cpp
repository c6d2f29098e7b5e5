/*
 * Fills one order object from the command line and passes it on to the drawing of the stroboscope
 * image. Parsing, loading the project and reporting errors are left to ProjektAusgabeBefehl, which
 * calls back into the lambdas here.
 */
#include "video/Stroboskop.h"
#include "cli/Befehle.h"
#include "cli/Videoaufruf.h"
#include "common/Zahlentext.h"

namespace kinovark {

int BefehlStroboskop(const QStringList& argumente) {
    Stroboskopauftrag auftrag;
    // The braces bind to the local auftrag by reference, so the vector flags and both lambdas work
    // on the same object. That holds because the call returns only after the output lambda has
    // run.
    return ProjektAusgabeBefehl(
        argumente,
        {QStringLiteral("Aufruf: kinovark-cli stroboskop PROJEKT AUSGABE.png|.pdf [--koerper N] "
                        "[--jedes K] [--radius R] [--vektoren v,a]\n"),
         {},
         auftrag.Geschwindigkeit,
         auftrag.Beschleunigung,
         [&](const QString& name, const QString& wert) {
             if (name == QLatin1String("--jedes"))
                 auftrag.Jedes = LiesIntegerwert(wert);
             else if (name == QLatin1String("--radius"))
                 auftrag.Radius = LiesGleitkommawert(wert);
             else
                 return false;
             return true;
         },
         [&](const Projektdaten& projekt, const QString& ausgabe) {
             StroboskopbildErstellen(projekt, auftrag, ausgabe);
         }});
}

} // namespace kinovark
