#pragma once

#include "model/Projektdaten.h"

#include <QStringList>
#include <optional>
#include <string>

namespace kinovark {

// "tabelle" mit gewählten Spalten, auch berechneten Größen: die Optionen der Befehlszeile.
struct Groessenaufruf {
    QStringList spalten; // leer: die zehn Spalten, dazu die einmaligen Größen
    std::optional<double> masse, g;
    QStringList groessen; // "NAME=FORMEL"
};

// Liest --spalten, --masse, --g und --groesse; die übrigen Argumente bleiben in `rest`.
// Eine Option ohne Wert oder ein ungültiger Wert wirft Fehler.
Groessenaufruf LiesGroessenaufruf(const QStringList& argumente, QStringList& rest);
// Ob der Aufruf mehr will als die zehn Spalten.
bool MitGroessen(const Groessenaufruf& aufruf);
// Die Tabelle des durchgerechneten Projekts: Kopfzeile und je Punkt eine Zeile, durch Tabs
// getrennt, im langen Zahlenformat. Eine unbekannte Spalte oder ungültige Formel wirft Fehler.
std::string Groessentabelle(const Projektdaten& projekt, const Groessenaufruf& aufruf);

} // namespace kinovark
