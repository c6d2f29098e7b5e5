#pragma once

namespace kinovark {

// Lädt Qts eigene Übersetzungen (Dateidialoge, Schaltflächen der Meldungen) für die Sprache
// des eingestellten Gebietsschemas, also Deutsch auch auf einem Rechner ohne Sprache (C/POSIX).
// Fehlt die Übersetzung, bleibt es beim Englischen von Qt. Gibt zurück, ob sie geladen wurde.
bool QtUebersetzungLaden();

} // namespace kinovark
