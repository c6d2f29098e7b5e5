/*
 * Turns a measuring point and a column into a heading, a number or the text of a cell. Zellentext
 * chains the steps: Spaltenwert fetches the number and WertzeichenSchreiben formats it into a
 * buffer on the stack. Callers with many cells can use the writing functions directly; these
 * return the end of the text and add no terminating zero.
 */
#include "tables/Tabellenspalten.h"

#include "common/Zahlentext.h"
#include "model/Kinematik.h"

#include <algorithm>
#include <charconv>

namespace kinovark {

int Nachkommastellen(Zahlformat format) {
    return format == Zahlformat::Kurz ? 3 : 4;
}

QString Spaltenkopf(Spalte spalte, const QString& laengeneinheit) {
    const QString& u = laengeneinheit;
    switch (spalte) {
    case Spalte::Nummer:
        return QStringLiteral("Nr.");
    case Spalte::t:
        return QStringLiteral("t [in s]");
    case Spalte::x:
        return QStringLiteral("x [in %1]").arg(u);
    case Spalte::y:
        return QStringLiteral("y [in %1]").arg(u);
    case Spalte::v:
        return QStringLiteral("v [in %1/s]").arg(u);
    case Spalte::vx:
        return QStringLiteral("vx [in %1/s]").arg(u);
    case Spalte::vy:
        return QStringLiteral("vy [in %1/s]").arg(u);
    case Spalte::a:
        return QStringLiteral("a [in %1/s²]").arg(u);
    case Spalte::ax:
        return QStringLiteral("ax [in %1/s²]").arg(u);
    case Spalte::ay:
        return QStringLiteral("ay [in %1/s²]").arg(u);
    }
    // Reached only by a value outside the enumeration, as each column returns above.
    return {};
}

long double Spaltenwert(Spalte spalte, const TMesspunkt& punkt,
                        const TProjektEinstellungen& einstellungen, const Feinwerte& fein) {
    const auto& e = einstellungen;
    switch (spalte) {
    case Spalte::Nummer:
        return punkt.Nr;
    case Spalte::t:
        // From milliseconds to seconds, counted from t0: a time of 1540 with t0 = 500 gives 1.04.
        // The long double divisor rules out an integer division.
        return (Punktzeit(punkt, fein.Zeiten) - e.t0) / 1000.0L;
    case Spalte::x:
        return OrtX(punkt, e, fein);
    case Spalte::y:
        return OrtY(punkt, e, fein);
    case Spalte::v:
        return punkt.v;
    case Spalte::vx:
        return punkt.vx;
    case Spalte::vy:
        return punkt.vy;
    case Spalte::a:
        return punkt.a;
    case Spalte::ax:
        return punkt.ax;
    case Spalte::ay:
        return punkt.ay;
    }
    return 0;
}

char* WertzeichenSchreiben(char* ziel, Spalte spalte, long double wert, Zahlformat format,
                           std::string_view trenner) {
    // The number goes first because it is written as an integer, without decimals or separator.
    // `ziel` needs room for kZahlzeichenHoechstens characters.
    if (spalte == Spalte::Nummer) {
        return std::to_chars(ziel, ziel + kZahlzeichenHoechstens, static_cast<int32_t>(wert)).ptr;
    }
    // The exact comparison works because a float keeps its value when widened to long double.
    if (FehlenderWert(spalte, wert)) {
        // sizeof counts the terminating zero, so one is taken off and five dashes are copied.
        return std::copy_n(kPlatzhalter, sizeof(kPlatzhalter) - 1, ziel);
    }
    const int dezimalen = Nachkommastellen(format);
    return FestkommaSchreiben(ziel, wert, dezimalen + 1, dezimalen, trenner);
}

char* BerechneteZeichenSchreiben(char* ziel, float wert, Zahlformat format,
                                 std::string_view trenner) {
    // Infinity and NaN also end up as dashes here, not only the marker KeinWertF, so the
    // formatting below gets finite numbers.
    if (BerechneterWertFehlt(wert))
        return std::copy_n(kPlatzhalter, sizeof(kPlatzhalter) - 1, ziel);
    const int dezimalen = Nachkommastellen(format);
    return FestkommaSchreiben(ziel, wert, dezimalen + 1, dezimalen, trenner);
}

QString Zellentext(Spalte spalte, const TMesspunkt& punkt,
                   const TProjektEinstellungen& einstellungen, const Feinwerte& fein,
                   Zahlformat format) {
    char puffer[kZahlzeichenHoechstens];
    const char* ende =
        WertzeichenSchreiben(puffer, spalte, Spaltenwert(spalte, punkt, einstellungen, fein),
                             format, Dezimaltrennzeichen().Text());
    // The length comes from the returned end, since the buffer is not zero-terminated.
    return QString::fromUtf8(puffer, ende - puffer);
}

} // namespace kinovark
