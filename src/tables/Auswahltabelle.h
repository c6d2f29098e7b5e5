#pragma once

#include "model/Projektdaten.h"
#include "tables/Tabellenspalten.h"

#include <QString>
#include <array>
#include <vector>

namespace kinovark {

// Die zehn Häkchen der Spaltenliste, in der festen Reihenfolge von kAlleSpalten.
using Spaltenauswahl = std::array<bool, kAlleSpalten.size()>;
inline constexpr Spaltenauswahl kAlleSpaltenGewaehlt = {true, true, true, true, true,
                                                        true, true, true, true, true};

// Die Tabelle der gewählten Spalten als Texte, die Export und Druck gemeinsam nutzen:
// Zeile 0 ist die Überschrift, Zeile i+1 der Punkt i; ohne Punkte eine leere Zeile.
struct Auswahltabelle {
    std::vector<Spalte> Spalten; // in fester Reihenfolge, egal in welcher angehakt
    int Zeilenzahl = 2;          // mit Überschrift
    std::vector<QString> Zellen; // spaltenweise: erst alle Zeilen der Spalte 0, dann 1, ...

    int Spaltenzahl() const { return static_cast<int>(Spalten.size()); }
    const QString& Text(int spalte, int zeile) const {
        return Zellen[static_cast<size_t>(spalte) * static_cast<size_t>(Zeilenzahl) +
                      static_cast<size_t>(zeile)];
    }
};

// Breite einer Spalte in Pixeln, die der Druck mit 2,5 in Zehntelmillimeter umrechnet.
int Spaltenbreite(Spalte spalte);

// Füllt die Tabelle neu: rechnet erst alle Punkte nach (die Tabelle zeigt immer die aktuellen
// Punkte und die aktuelle Kalibrierung), dann Überschriften und Zellen im langen Format.
void FuelleAuswahltabelle(Auswahltabelle& tabelle, Projektdaten& projekt,
                          const Spaltenauswahl& auswahl);

} // namespace kinovark
