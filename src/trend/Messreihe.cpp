/*
 * Gathers the values of two axis quantities over the measuring points and keeps the points where
 * both are usable. Each axis is first read in full, fixed quantities from their table column and
 * computed ones from their formula, so that position i means the same point in both lists. Only
 * then are unusable points dropped, as pairs, which keeps x and y equally long.
 */
#include "trend/Messreihe.h"

#include "model/Groessenwahl.h"
#include "tables/Tabellenspalten.h"

#include <cmath>

namespace kinovark {

namespace {

bool Brauchbar(long double wert) {
    return std::isfinite(wert) && wert != KeinWertF;
}

// Die Spalten der Tabellen beginnen mit "Nr."; danach stehen die Größen in Achsenreihenfolge.
Spalte SpalteDerGroesse(int index) {
    return static_cast<Spalte>(index + 1);
}

// Die Werte einer Achse je Punkt: feste Größen aus der Spalte, berechnete aus ihrer Formel.
std::vector<long double> Achsenwerte(const Projektdaten& projekt, const Feinwerte& fein,
                                     int index) {
    std::vector<long double> werte;
    werte.reserve(projekt.Messpunkte.size());
    if (index >= kFesteAchsen) {
        for (float wert : BerechneteWerte(projekt, index))
            werte.push_back(wert);
        return werte;
    }
    for (const TMesspunkt& punkt : projekt.Messpunkte)
        werte.push_back(Spaltenwert(SpalteDerGroesse(index), punkt, projekt.Einstellungen, fein));
    return werte;
}

} // namespace

Messreihe DiagrammMessreihe(const Projektdaten& projekt, int abszisse, int ordinate) {
    Messreihe reihe;
    const int groessen = static_cast<int>(Achsengroessen(projekt).size());
    // Checked before any value is read, because the index is later cast to a column without a
    // check. An index of -1 gives an empty series.
    if (abszisse < 0 || abszisse >= groessen || ordinate < 0 || ordinate >= groessen) {
        return reihe;
    }
    const Feinwerte fein = FeinwerteLesen(projekt);
    const std::vector<long double> u = Achsenwerte(projekt, fein, abszisse);
    const std::vector<long double> w = Achsenwerte(projekt, fein, ordinate);
    reihe.x.reserve(projekt.Messpunkte.size());
    reihe.y.reserve(projekt.Messpunkte.size());
    for (size_t i = 0; i < u.size(); ++i) {
        const long double x = u[i], y = w[i];
        if (Brauchbar(x) && Brauchbar(y)) {
            reihe.x.push_back(static_cast<double>(x));
            reihe.y.push_back(static_cast<double>(y));
        }
    }
    return reihe;
}

} // namespace kinovark
