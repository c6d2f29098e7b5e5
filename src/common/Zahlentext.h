#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

namespace kinovark {

// Ohne eingestellte Sprache (Gebietsschema C oder POSIX) gilt Deutsch, damit Zahlen wie im
// Unterricht ein Dezimalkomma tragen. Fenster und kinovark-cli rufen es beim Start auf, damit
// beide dieselben Zahlen schreiben.
void GebietsschemaWaehlen();

// Rundet auf die nächste ganze Zahl, Hälften zur geraden Nachbarzahl (20 ms -> Bild 0, 60 ms -> 2).
int32_t Runden(long double wert);
// Schneidet die Nachkommastellen ab, Richtung null.
int32_t Abschneiden(long double wert);

// Das Dezimaltrennzeichen des eingestellten Gebietsschemas (unter deutschen Einstellungen ",").
QChar Dezimaltrenner();

// Festkommatext mit höchstens `praezision` gültigen und genau `dezimalen` Nachkommastellen;
// hat der ganzzahlige Teil mehr als `praezision` Stellen, Exponentform ("1,2346E5").
// Ohne Minus vor einer Null ("0,0000" auch für -0,00001); höchstens P = 10 und D = 9.
QString Festkomma(long double wert, int praezision, int dezimalen);
// Die beiden Tabellenformate: kurz (4 gültige Stellen, 3 Nachkommastellen), lang (5/4).
QString KurzesFormat(long double wert);
QString LangesFormat(long double wert);
// Kürzeste Dezimalform ohne angehängte Nullen, wie im Feld "Bildfortschritt (in s)" ("0,04").
QString KuerzesteDezimalform(double wert);

// Liest eine Gleitkommazahl mit dem Trennzeichen des Gebietsschemas oder einem Komma;
// sonst Fehler "'%s' ist kein gültiger Gleitkommawert".
double LiesGleitkommawert(const QString& text);
// Liest eine ganze Zahl; sonst Fehler "'%s' ist kein gültiger Integerwert".
int32_t LiesIntegerwert(const QString& text);

} // namespace kinovark
