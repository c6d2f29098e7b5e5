#pragma once

#include "model/Projektdaten.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kinovark {

// Schreibt das Projekt nach `pfad` (Dateiversion 120). Geschrieben wird über eine temporäre
// Datei, die erst am Ende die alte ersetzt; scheitert das Schreiben, bleibt die alte Datei
// erhalten, und es gibt den Fehler "Datei %s kann nicht erstellt werden".
void ProjektdateiSchreiben(const Projektdaten& projekt, const QString& pfad);

// Ersetzt Dateiversion, die drei Einstellungsblöcke, die Messpunkte und die Zusatzdaten durch
// den Inhalt der Datei. Eine unlesbare oder unvollständige Datei wirft Fehler und lässt das
// Projekt unverändert.
void ProjektdateiLesen(Projektdaten& projekt, const QString& pfad);

// Das Dateiabbild im Speicher; `pfad` steht nur in den Fehlermeldungen.
QByteArray ProjektAlsBytes(const Projektdaten& projekt);
Projektdaten ProjektAusBytes(QByteArrayView bytes, const QString& pfad);

} // namespace kinovark
