/*
 * Measures how far a curve misses a series of points. One pass over the ordinates gives their
 * mean, a second adds up squared residuals and the spread about that mean.
 */
#include "trend/Kurvenguete.h"

#include "common/Zahlentext.h"

#include <cmath>

namespace kinovark {

Kurvenguete Guete(const Trendfunktion& kurve, const Messreihe& reihe) {
    Kurvenguete guete;
    const size_t n = reihe.y.size();
    if (n == 0 || !kurve) {
        return guete;
    }
    long double mittel = 0;
    for (double y : reihe.y) {
        mittel += y;
    }
    mittel /= static_cast<long double>(n);
    long double rest = 0, streuung = 0;
    for (size_t i = 0; i < n; ++i) {
        const long double abweichung = reihe.y[i] - kurve(reihe.x[i]);
        rest += abweichung * abweichung;
        streuung += (reihe.y[i] - mittel) * (reihe.y[i] - mittel);
    }
    guete.mittlereAbweichung = static_cast<double>(std::sqrt(rest / static_cast<long double>(n)));
    if (streuung > 0) {
        // Falls below 0 when the curve lies worse than the mean: rest 8 with streuung 2 gives -3.
        guete.bestimmtheitsmass = static_cast<double>(1.0L - rest / streuung);
    }
    return guete;
}

QString Guetezahl(double wert) {
    return QString::number(wert, 'g', 4).replace(u'.', Dezimaltrenner());
}

} // namespace kinovark
