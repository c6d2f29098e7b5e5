/*
 * Translates numbered help requests into viewer calls and passes them on through one installed
 * hook. The hook pointer and the help file path are shared state; the path is read again for each
 * request.
 */
#include "shell/UseHTMLHelp.h"

namespace kinovark {
namespace {

TUseHTMLHelp* eingesetzterHaken = nullptr;

QString& hilfedateiPfad() {
    static QString pfad;
    return pfad;
}

} // namespace

HtmlHilfeAufruf TUseHTMLHelp::Aufruf(const QString& datei, uint16_t anfrage, quintptr daten) {
    switch (anfrage) {
    // Both context forms end in the same command: request 8 with data 12 becomes HH_HELP_CONTEXT
    // with 12.
    case HELP_CONTEXT:
    case HELP_CONTEXTPOPUP:
        return {datei, HH_HELP_CONTEXT, daten};
    case HELP_KEY:
        return {datei, HH_DISPLAY_INDEX, daten};
    case HELP_QUIT:
        return {QString(), HH_CLOSE_ALL, 0};
    default:
        return {datei, HH_DISPLAY_TOPIC, 0};
    }
}

bool TUseHTMLHelp::Hilfe(uint16_t anfrage, quintptr daten) {
    betrachter_.HtmlHelp(Aufruf(Hilfedatei(), anfrage, daten));
    return true;
}

void TUseHTMLHelp::Einsetzen(TUseHTMLHelp* haken) {
    // The pointer does not own the hook, so it must be cleared before the hook is destroyed, as
    // main does.
    eingesetzterHaken = haken;
}

TUseHTMLHelp* TUseHTMLHelp::Eingesetzt() {
    return eingesetzterHaken;
}

void SetzeHilfedatei(const QString& pfad) {
    hilfedateiPfad() = pfad;
}

QString Hilfedatei() {
    return hilfedateiPfad();
}

bool HilfeAnfordern(uint16_t anfrage, quintptr daten) {
    return eingesetzterHaken && eingesetzterHaken->Hilfe(anfrage, daten);
}

} // namespace kinovark
