#pragma once

#include <QChar>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>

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

// Das Dezimaltrennzeichen als UTF-8, einmal gelesen für viele Zahlentexte hintereinander.
class Dezimaltrennzeichen {
public:
    Dezimaltrennzeichen();
    std::string_view Text() const { return {zeichen_, laenge_}; }

private:
    char zeichen_[4] = {};
    size_t laenge_ = 0;
};

// So viele Zeichen braucht ein Zahlentext höchstens (FestkommaSchreiben, KuerzesteZeichen).
inline constexpr int kZahlzeichenHoechstens = 64;

// Schreibt den Text von Festkomma als UTF-8 nach `ziel` und liefert das Ende: für Tabellen mit
// vielen Zellen, die ihre Texte in einen wiederverwendeten Puffer schreiben statt je Zahl einen
// QString anzulegen. Festkomma, KurzesFormat und LangesFormat schreiben über diese Routine.
char* FestkommaSchreiben(char* ziel, long double wert, int praezision, int dezimalen,
                         std::string_view trenner);
// Der kürzeste Text, der wieder genau denselben double ergibt (std::to_chars), mit `trenner`
// statt des Punktes, etwa "2,34093976" oder "1,94e-05".
char* KuerzesteZeichen(char* ziel, double wert, std::string_view trenner);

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
