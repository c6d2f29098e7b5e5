#pragma once

#include <QString>
#include <functional>

namespace kinovark {

class Videoquelle;

// Öffnet das Video für einen Unterbefehl: gelingt es nicht, wie im Fenster die eigene Meldung,
// dahinter die Auskunft des Decoders.
void VideoFuerAufrufOeffnen(Videoquelle& quelle, const QString& pfad);
// Das Video wurde mit `aufnahmerate` Bildern je Sekunde aufgenommen (Zeitlupe); wirft Fehler,
// wenn die Bildrate der Datei nicht bekannt ist.
void AufnahmerateAnwenden(Videoquelle& quelle, double aufnahmerate);

// "--vektoren v,a": "v", "a" oder beide, durch Kommas getrennt; anderes wirft Fehler.
void LiesVektoren(const QString& text, bool& geschwindigkeit, bool& beschleunigung);

// Führt einen Unterbefehl aus; ein Fehler kommt als Meldung (mit Zeilenende) auf die
// Fehlerausgabe und ergibt den Rückgabewert 1.
int MitFehlermeldung(const std::function<int()>& befehl);

} // namespace kinovark
