#pragma once

#include "video/FfmpegBesitz.h"
#include "video/Indizierfortschritt.h"

#include <QString>

namespace kinovark {

// Der FFMS2-Index des Videos: aus dem Zwischenspeicher des Benutzers, wenn dort einer zu
// Pfad, Größe und Änderungszeit der Datei liegt, sonst neu erstellt und dort abgelegt.
// Wirft kinovark::Fehler, wenn die Datei nicht gelesen werden kann oder abgebrochen wurde.
FfmsIndex IndexLaden(const QString& pfad, const Indizierfortschritt& fortschritt);

} // namespace kinovark
