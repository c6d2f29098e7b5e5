#pragma once

#include <QByteArrayView>
#include <QString>

namespace kinovark {

// Schreibt `inhalt` in einem Zug nach `pfad`: erst in eine temporäre Datei daneben, die erst
// nach vollständigem Schreiben die alte ersetzt. Scheitert etwas (kein Recht, Platte voll,
// Ordner fehlt), bleibt die alte Datei unverändert, und es gibt den Fehler
// "Datei %s kann nicht erstellt werden".
void DateiSicherSchreiben(const QString& pfad, QByteArrayView inhalt);

} // namespace kinovark
