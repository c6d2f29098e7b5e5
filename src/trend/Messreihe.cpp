#include "trend/Messreihe.h"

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

} // namespace

QStringList Groessennamen() {
    return {QStringLiteral("t"), QStringLiteral("x"),  QStringLiteral("y"),
            QStringLiteral("v"), QStringLiteral("vx"), QStringLiteral("vy"),
            QStringLiteral("a"), QStringLiteral("ax"), QStringLiteral("ay")};
}

int GroesseAusName(const QString& name) {
    return static_cast<int>(Groessennamen().indexOf(name));
}

Messreihe DiagrammMessreihe(const Projektdaten& projekt, int abszisse, int ordinate) {
    Messreihe reihe;
    const int groessen = static_cast<int>(Groessennamen().size());
    if (abszisse < 0 || abszisse >= groessen || ordinate < 0 || ordinate >= groessen) {
        return reihe;
    }
    const Feinwerte fein = FeinwerteLesen(projekt);
    reihe.x.reserve(projekt.Messpunkte.size());
    reihe.y.reserve(projekt.Messpunkte.size());
    for (const TMesspunkt& punkt : projekt.Messpunkte) {
        const long double x =
            Spaltenwert(SpalteDerGroesse(abszisse), punkt, projekt.Einstellungen, fein);
        const long double y =
            Spaltenwert(SpalteDerGroesse(ordinate), punkt, projekt.Einstellungen, fein);
        if (Brauchbar(x) && Brauchbar(y)) {
            reihe.x.push_back(static_cast<double>(x));
            reihe.y.push_back(static_cast<double>(y));
        }
    }
    return reihe;
}

} // namespace kinovark
