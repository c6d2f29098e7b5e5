#include "trend/Ausgleich.h"

#include "trend/Ausgleichsrechnung.h"

#include <algorithm>

namespace kinovark {

namespace {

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

std::optional<std::vector<double>> Parameter(Trendmodell modell, const Messreihe& reihe,
                                             Ausgleichsgrenzen grenzen) {
    switch (modell) {
    case Trendmodell::Keine:
        break;
    case Trendmodell::Linear:
        return ausgleich::Polynom(reihe, 1);
    case Trendmodell::Quadratisch:
        return ausgleich::Polynom(reihe, 2);
    case Trendmodell::Sinus:
    case Trendmodell::SinusGedaempft: {
        const bool gedaempft = modell == Trendmodell::SinusGedaempft;
        const auto p = ausgleich::Sinus(reihe, gedaempft, grenzen.hoechsteAuswertungen);
        if (!p) {
            return std::nullopt;
        }
        std::vector<double> werte{p->a, p->b, p->c, p->d};
        if (gedaempft) {
            werte.push_back(p->k);
        }
        return werte;
    }
    }
    return std::nullopt;
}

} // namespace

Ausgleichsergebnis Ausgleichen(Trendmodell modell, const Messreihe& reihe,
                               Ausgleichsgrenzen grenzen) {
    Ausgleichsergebnis ergebnis;
    if (modell == Trendmodell::Keine) {
        ergebnis.meldung = QStringLiteral("Es ist keine Trendkurve gewählt.");
        return ergebnis;
    }
    const int verschiedene = VerschiedeneAbszissen(reihe.x);
    if (verschiedene < Parameterzahl(modell)) {
        ergebnis.meldung = ZuWenigePunkte(modell, verschiedene);
        return ergebnis;
    }
    auto parameter = Parameter(modell, reihe, grenzen);
    if (!parameter) {
        // Bei genug verschiedenen Abszissen sind die linearen Modelle stets lösbar; scheitert
        // die Zerlegung trotzdem, liegen die Abszissen zu dicht, um sie zu unterscheiden.
        ergebnis.meldung = modell == Trendmodell::Linear || modell == Trendmodell::Quadratisch
                               ? ZuWenigePunkte(modell, verschiedene)
                               : KeineKonvergenz(modell);
        return ergebnis;
    }
    ergebnis.gelungen = true;
    ergebnis.parameter = std::move(*parameter);
    // Die Güte der Kurve, wie sie gespeichert wird: mit float-Parametern.
    std::vector<double> gespeichert;
    for (double wert : ergebnis.parameter) {
        gespeichert.push_back(static_cast<float>(wert));
    }
    ergebnis.guete = Guete(TrendfunktionAus(modell, gespeichert), reihe);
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
