/*
 * Collects the options of the video export in one order object and starts the export once the
 * project is loaded and computed. Argument handling and error messages come from
 * ProjektAusgabeBefehl.
 */
#include "video/Videoexport.h"
#include "cli/Befehle.h"
#include "cli/Videoaufruf.h"
#include "common/Zahlentext.h"

namespace kinovark {

int BefehlVideo(const QStringList& argumente) {
    Videoexportauftrag auftrag;
    return ProjektAusgabeBefehl(
        argumente,
        {QStringLiteral("Aufruf: kinovark-cli video PROJEKT AUSGABE.mp4 [--koerper N] [--von ZEIT] "
                        "[--bis ZEIT] [--vektoren v,a] [--spur]\n"),
         {QStringLiteral("--spur")},
         auftrag.Geschwindigkeit,
         auftrag.Beschleunigung,
         [&](const QString& name, const QString& wert) {
             // --spur is listed above as an option without a value, so wert is empty here. For
             // --von and --bis the conditional yields the field itself, so both share one
             // conversion and assignment.
             if (name == QLatin1String("--spur"))
                 auftrag.Spur = true;
             else if (name == QLatin1String("--von") || name == QLatin1String("--bis"))
                 (name == QLatin1String("--von") ? auftrag.Von : auftrag.Bis) =
                     LiesIntegerwert(wert);
             else
                 return false;
             return true;
         },
         [&](const Projektdaten& projekt, const QString& ausgabe) {
             VideoExportieren(projekt, auftrag, ausgabe);
         }});
}

} // namespace kinovark
