#pragma once

#include "model/Projektdaten.h"

#include <QString>
#include <QStringList>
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

// Ein Befehl "PROJEKT AUSGABE" mit Schaltern in beliebiger Reihenfolge: "--vektoren v,a" setzt
// `geschwindigkeit` und `beschleunigung`, `schalter` übernimmt jeden anderen "--name WERT" (die
// aus `ohneWert` mit leerem Wert) und liefert false bei einem unbekannten Namen. `ausgeben`
// bekommt das durchgerechnete Projekt mit dem Körper der Befehlszeile und die Ausgabe. Ein
// falscher Aufruf ergibt die Meldung `aufruf`, ein Fehler seine Meldung (1).
struct Ausgabebefehl {
    QString aufruf;
    QStringList ohneWert;
    bool& geschwindigkeit;
    bool& beschleunigung;
    std::function<bool(const QString& name, const QString& wert)> schalter;
    std::function<void(const Projektdaten& projekt, const QString& ausgabe)> ausgeben;
};
int ProjektAusgabeBefehl(const QStringList& argumente, const Ausgabebefehl& befehl);

// Führt einen Unterbefehl aus; ein Fehler kommt als Meldung (mit Zeilenende) auf die
// Fehlerausgabe und ergibt den Rückgabewert 1.
int MitFehlermeldung(const std::function<int()>& befehl);

} // namespace kinovark
