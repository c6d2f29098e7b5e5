#pragma once

namespace kinovark {

// Ordnet die Schriften, mit denen die Oberfläche gestaltet ist ("Segoe UI", "Arial",
// "Tahoma"), den auf einem Debian-Rechner installierten Familien zu. Einmal beim Start.
void SchriftartenZuordnen();

} // namespace kinovark
