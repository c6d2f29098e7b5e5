#pragma once

namespace kinovark {

// Setzt kinovark-cli-bild mit denselben Argumenten an die Stelle dieses Prozesses; es führt die
// Befehle aus, die Videos oder die Grafik brauchen. Kehrt nur zurück, wenn das Programm nicht
// startet, dann mit einer Meldung auf der Fehlerausgabe und dem Rückgabewert 1.
int ImBildprogrammAusfuehren(char** argv);

} // namespace kinovark
