#pragma once

#include <QString>

namespace kinovark {

// Bittet jedes Fenster oberster Ebene des X11-Bildschirms, dessen Titel ohne führende und
// folgende Zeichen bis zum Code 32 genau "ActiveMovie Window" lautet, sich zu schließen: über
// WM_DELETE_WINDOW, wenn es das kennt, sonst über _NET_CLOSE_WINDOW beim Fenstermanager.
// Wartet nicht auf die Fenster. Ohne X11-Anzeige tut es nichts.
void ActiveMovieFensterSchliessen();

// Ob ein Fenstertitel der eines Renderfensters mit dem Vorgabetitel ist.
bool IstActiveMovieTitel(const QString& titel);

} // namespace kinovark
