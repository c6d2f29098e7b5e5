#pragma once

class QWidget;

namespace kinovark {

// Meldet auf Wunsch, was das Programm beim Start vorgefunden hat: die Hilfedatei und ob sie
// lesbar ist, die Familien, auf die die Gestaltungsschriften fallen, und danach jeden
// Fenstertitel (darin das geöffnete Projekt). Eingeschaltet wird der Bericht mit
// QT_LOGGING_RULES="kinovark.start.info=true"; so lässt sich ein installiertes Programm ohne
// Bildschirm prüfen. Ausgeschaltet kostet er nichts.
void StartBerichten(QWidget& fenster);

} // namespace kinovark
