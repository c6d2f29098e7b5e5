#pragma once

#include "model/Feinwerte.h"
#include "model/Projektdaten.h"

#include <QString>
#include <array>
#include <cmath>
#include <string_view>

namespace kinovark {

// Die zehn Spalten aller Tabellen, in ihrer festen Reihenfolge. Ab t entspricht der Index
// minus eins dem Index der Diagrammachsen (t, x, y, v, vx, vy, a, ax, ay).
enum class Spalte { Nummer, t, x, y, v, vx, vy, a, ax, ay };
inline constexpr std::array<Spalte, 10> kAlleSpalten = {
    Spalte::Nummer, Spalte::t,  Spalte::x, Spalte::y,  Spalte::v,
    Spalte::vx,     Spalte::vy, Spalte::a, Spalte::ax, Spalte::ay};

// Was in der Zelle statt eines fehlenden Wertes steht.
inline constexpr char kPlatzhalter[] = "-----";

// Zahlentext einer Zelle: kurzes (4/3) oder langes (5/4) Format.
enum class Zahlformat { Kurz, Lang };
int Nachkommastellen(Zahlformat format);

// Überschrift mit der Längeneinheit des Projekts, etwa "vx [in m/s]".
QString Spaltenkopf(Spalte spalte, const QString& laengeneinheit);

// Der Wert der Spalte: t, x und y aus den Rohdaten des Punktes, seinen Feinwerten (genaue
// Bildzeit, Zehntelpixel) und der aktuellen Kalibrierung (in long double, also auch bei
// veralteten abgeleiteten Feldern richtig), die übrigen aus den gespeicherten Feldern, wie die
// Kinematik sie zuletzt berechnet hat.
long double Spaltenwert(Spalte spalte, const TMesspunkt& punkt,
                        const TProjektEinstellungen& einstellungen, const Feinwerte& fein);

// Ob der Wert einer Spalte fehlt (KeinWert bei v bis ay); die Zelle zeigt dann "-----". Nur die
// sechs Größen, die die Tabellen aus dem Punkt lesen; t, x, y stehen nie leer. Eingebettet, weil
// jede Zelle jeder Ausgabe hier vorbeikommt.
inline bool FehlenderWert(Spalte spalte, long double wert) {
    return spalte >= Spalte::v && wert == KeinWertF;
}

// Schreibt den Zelltext zum Wert der Spalte als UTF-8 nach `ziel` (höchstens
// kZahlzeichenHoechstens Zeichen) und liefert das Ende; `trenner` ist das Dezimaltrennzeichen.
// Für Tabellen mit vielen Zellen; Zellentext schreibt über diese Routine.
char* WertzeichenSchreiben(char* ziel, Spalte spalte, long double wert, Zahlformat format,
                           std::string_view trenner);

// Ob der Wert einer berechneten Größe (Energie, Impuls, eigene Formel) fehlt: keine Masse, kein
// v, eine Division durch 0 in dieser Zeile.
inline bool BerechneterWertFehlt(float wert) {
    return wert == KeinWertF || !std::isfinite(wert);
}

// Der Zelltext einer berechneten Größe wie WertzeichenSchreiben: im Zahlformat der festen Spalten
// oder "-----", wo der Wert fehlt.
char* BerechneteZeichenSchreiben(char* ziel, float wert, Zahlformat format,
                                 std::string_view trenner);

// Zelltext: Nr als ganze Zahl, sonst der Wert im Zahlformat oder "-----" für KeinWert.
QString Zellentext(Spalte spalte, const TMesspunkt& punkt,
                   const TProjektEinstellungen& einstellungen, const Feinwerte& fein,
                   Zahlformat format);

} // namespace kinovark
