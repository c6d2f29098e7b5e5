#pragma once

#include "model/Projektdaten.h"
#include "tables/Auswahltabelle.h"

#include <QStringList>
#include <optional>

namespace kinovark {

// Was "export" und "drucken" auf der Befehlszeile bekommen.
struct Tabellenaufruf {
    QString projekt;
    QString ausgabe;
    Spaltenauswahl spalten = kAlleSpaltenGewaehlt;
    // Berechnete Größen aus --spalten; ohne --spalten die, die die Tabelle des Projekts zeigt.
    std::optional<QStringList> berechnete;
    bool quer = false;
};

// Liest PROJEKT AUSGABE [--spalten Nr,t,...] und, wo erlaubt, [--quer]. Fehlt eine Datei
// oder ist eine zu viel, ist `vollstaendig` falsch; eine unbekannte Option oder Spalte
// wirft Fehler mit deutschem Text.
Tabellenaufruf LiesTabellenaufruf(const QStringList& argumente, bool querErlaubt,
                                  bool& vollstaendig);

// Liest das Projekt und füllt die Tabelle der gewählten Spalten mit dem, was die Ausgabe liest.
// Projektdatei ist danach der volle Pfad der Datei, wie nach dem Laden im Fenster.
Auswahltabelle TabelleAusProjekt(const Tabellenaufruf& aufruf, Projektdaten& projekt,
                                 Zellinhalt inhalt = Zellinhalt::TexteUndWerte);

} // namespace kinovark
