#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace kinovark {

// Die Rechnungen hinter den Bedienelementen eines Trendparameters (Wertefeld, Auf/Ab-Paar,
// Minimum- und Maximumfeld, Schieberegler), ohne Fenster. Ein Reglerschritt ist 0,1
// Parametereinheiten. Ein Text, der keine Zahl ist, wirft Fehler
// "'%s' ist kein gültiger Gleitkommawert".

// Liest die Texte der Wertefelder eines Modells, in ihrer Reihenfolge.
std::vector<double> FeldwerteLesen(const QStringList& texte);

// Ein Betrag unter 1e-6 wird zu "0" (so werden 0,00, -0 und winzige Werte zu "0"); jeder
// andere Text bleibt, wie er getippt wurde.
QString NullBereinigt(const QString& text);

// Reglerstellung zum Wert: round(wert × 10), Hälften zur geraden Zahl, innerhalb der Grenzen.
int32_t Reglerposition(double wert, int32_t untergrenze, int32_t obergrenze);

// Feldtext zur Reglerstellung in kürzester Dezimalform: 25 -> "2,5", -1 -> "-0,1", 30 -> "3".
QString TextAusReglerposition(int32_t position);

// Reglerende aus dem Text eines Minimum- oder Maximumfeldes: "-5" -> -50.
int32_t Reglergrenze(const QString& text);

enum class Schrittrichtung { Auf, Ab };

// Ein Klick auf das Auf/Ab-Paar: der Wert als float, 0,01 dazu oder weg in einfacher
// Genauigkeit, zurück mit zwei Nachkommastellen ("0,01", "-1,24"). Mit `nichtNegativ` (k)
// wird ein Ergebnis unter 0 beim Abwärtsschritt zu 0.
QString Schritt(const QString& text, Schrittrichtung richtung, bool nichtNegativ);

// Text eines Wertefeldes beim Laden eines Projekts: zwei Nachkommastellen, höchstens fünf
// gültige Stellen (1,5 -> "1,50"; die Änderungsbehandlung macht aus "0,00" danach "0").
QString FeldtextBeimLaden(float wert);

} // namespace kinovark
