/*
 * Fits a trend curve to a series of points and yields either its parameters or a German message
 * saying why there is none. Ausgleichen turns away the empty choice and series with too few
 * distinct abscissas, then Rechnen solves polynomials directly and sines iteratively. A curve that
 * was found is judged once more with its parameters rounded to float. TrendkurveAusgleichen runs
 * the same path and writes to the settings only after a success.
 */
#include "trend/Ausgleich.h"

#include "trend/Ausgleichsrechnung.h"

#include <algorithm>

namespace kinovark {

namespace {

// Works on a copy, so the caller's series keeps its order. std::unique joins only equal
// neighbours, hence the sort first: 2, 1, 2 becomes 1, 2 and counts as 2. The comparison is exact;
// values that differ in the last bit count separately.
int VerschiedeneAbszissen(std::vector<double> x) {
    std::sort(x.begin(), x.end());
    return static_cast<int>(std::unique(x.begin(), x.end()) - x.begin());
}

QString Anfuehrung(Trendmodell modell) {
    return QStringLiteral("„") + Modellname(modell) + QStringLiteral("“");
}

QString ZuWenigePunkte(Trendmodell modell, int verschiedene) {
    return QStringLiteral("Zu wenige Punkte zum Ausgleichen: %1 braucht mindestens %2 Punkte "
                          "mit verschiedenen Abszissenwerten, das Diagramm hat %3.")
        .arg(Anfuehrung(modell))
        .arg(Parameterzahl(modell))
        .arg(verschiedene);
}

QString KeineKonvergenz(Trendmodell modell) {
    return QStringLiteral("Die Ausgleichsrechnung für %1 konvergiert nicht; die Parameter bleiben, "
                          "wie sie waren.")
        .arg(Anfuehrung(modell));
}

QString KeineSchwingung(Trendmodell modell) {
    return QStringLiteral("Die Messwerte schwingen nicht erkennbar: keine Kurve %1 erklärt "
                          "wenigstens die Hälfte ihrer Streuung; die Parameter bleiben, wie sie "
                          "waren.")
        .arg(Anfuehrung(modell));
}

QString SchlechterAlsDerMittelwert(Trendmodell modell) {
    return QStringLiteral("Die Kurve %1 läge mit den gespeicherten Parametern schlechter auf den "
                          "Punkten als ihr Mittelwert; die Parameter bleiben, wie sie waren.")
        .arg(Anfuehrung(modell));
}

// Die Parameter des Modells oder warum es keine gibt.
Ausgleichsergebnis Rechnen(Trendmodell modell, const Messreihe& reihe, Ausgleichsgrenzen grenzen,
                           int verschiedene) {
    // Starts as a failure without a message; each path below sets either the success or a reason.
    Ausgleichsergebnis ergebnis;
    if (modell == Trendmodell::Linear || modell == Trendmodell::Quadratisch) {
        auto p = ausgleich::Polynom(reihe, modell == Trendmodell::Linear ? 1 : 2);
        // Bei genug verschiedenen Abszissen sind die linearen Modelle stets lösbar; scheitert
        // die Zerlegung trotzdem, liegen die Abszissen zu dicht, um sie zu unterscheiden.
        ergebnis.gelungen = p.has_value();
        ergebnis.meldung = p ? QString() : ZuWenigePunkte(modell, verschiedene);
        ergebnis.parameter = p.value_or(std::vector<double>{});
        return ergebnis;
    }
    // Whatever is not a polynomial is treated as a sine here. Trendmodell::Keine must be caught
    // before the call, as Ausgleichen does.
    const bool gedaempft = modell == Trendmodell::SinusGedaempft;
    const auto sinus = ausgleich::Sinus(reihe, gedaempft, grenzen.hoechsteAuswertungen);
    switch (sinus.befund) {
    case ausgleich::Sinusbefund::Gefunden: {
        const auto& p = sinus.parameter;
        ergebnis.gelungen = true;
        // The order is fixed by position; k comes last and only for the damped model, giving five
        // values instead of four.
        ergebnis.parameter = {p.a, p.b, p.c, p.d};
        if (gedaempft) {
            ergebnis.parameter.push_back(p.k);
        }
        break;
    }
    case ausgleich::Sinusbefund::KeineKonvergenz:
        ergebnis.meldung = KeineKonvergenz(modell);
        break;
    case ausgleich::Sinusbefund::KeineSchwingung:
        ergebnis.meldung = KeineSchwingung(modell);
        break;
    }
    return ergebnis;
}

} // namespace

Ausgleichsergebnis Ausgleichen(Trendmodell modell, const Messreihe& reihe,
                               Ausgleichsgrenzen grenzen) {
    Ausgleichsergebnis ergebnis;
    if (modell == Trendmodell::Keine) {
        ergebnis.meldung = QStringLiteral("Es ist keine Trendkurve gewählt.");
        return ergebnis;
    }
    // Distinct abscissas count, not points: ten points at x = 1 count as one and cannot determine
    // a slope.
    const int verschiedene = VerschiedeneAbszissen(reihe.x);
    if (verschiedene < Parameterzahl(modell)) {
        ergebnis.meldung = ZuWenigePunkte(modell, verschiedene);
        return ergebnis;
    }
    ergebnis = Rechnen(modell, reihe, grenzen, verschiedene);
    if (!ergebnis.gelungen) {
        return ergebnis;
    }
    // Die Güte der Kurve, wie sie gespeichert wird: mit float-Parametern. Liegt sie damit
    // schlechter als der Mittelwert (bei Abszissen weit weg von 0 kostet die Rundung viel), gibt
    // es keine Kurve.
    std::vector<double> gespeichert;
    // The detour through float brings in the rounding error: a slope of 0.1 comes back as about
    // 0.1000000015, which shifts the line by about 0.0015 at x = 1,000,000. ergebnis.parameter
    // itself keeps the unrounded values.
    for (double wert : ergebnis.parameter) {
        gespeichert.push_back(static_cast<float>(wert));
    }
    ergebnis.guete = Guete(TrendfunktionAus(modell, gespeichert), reihe);
    // A curve without a coefficient of determination passes, as does one with exactly 0.
    if (ergebnis.guete.bestimmtheitsmass && *ergebnis.guete.bestimmtheitsmass < 0) {
        // A fresh result, so that neither the parameters nor the quality of the rejected curve
        // reach the caller.
        return {false, SchlechterAlsDerMittelwert(modell), {}, {}};
    }
    return ergebnis;
}

Ausgleichsergebnis TrendkurveAusgleichen(TDiagrammEinstellungen& einstellungen, Trendmodell modell,
                                         const Messreihe& reihe, Ausgleichsgrenzen grenzen) {
    Ausgleichsergebnis ergebnis = Ausgleichen(modell, reihe, grenzen);
    if (ergebnis.gelungen) {
        ParameterSpeichern(einstellungen, modell, ergebnis.parameter);
    }
    return ergebnis;
}

} // namespace kinovark
