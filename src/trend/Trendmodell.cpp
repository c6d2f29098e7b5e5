#include "trend/Trendmodell.h"

#include <array>
#include <cmath>

namespace kinovark {

namespace {

using Feld = float TDiagrammEinstellungen::*;

struct Modellbeschreibung {
    const char* name; // UTF-8
    std::vector<const char*> parameter;
    std::vector<Feld> felder;
};

// Ein Eintrag je Modell, in der Reihenfolge der Auswahl.
const std::array<Modellbeschreibung, 5>& Beschreibungen() {
    using D = TDiagrammEinstellungen;
    static const std::array<Modellbeschreibung, 5> tabelle = {{
        {"Keine", {}, {}},
        {"Linear", {"m", "b"}, {&D::LinearM, &D::LinearB}},
        {"Quadratisch", {"a", "b", "c"}, {&D::QuadratischA, &D::QuadratischB, &D::QuadratischC}},
        {"Sinus", {"a", "b", "c", "d"}, {&D::SinusA, &D::SinusB, &D::SinusC, &D::SinusD}},
        {"Sinus (gedämpft)",
         {"a", "b", "c", "d", "k"},
         {&D::SinusGedaempftA, &D::SinusGedaempftB, &D::SinusGedaempftC, &D::SinusGedaempftD,
          &D::SinusGedaempftK}},
    }};
    return tabelle;
}

const Modellbeschreibung& Beschreibung(Trendmodell modell) {
    return Beschreibungen()[static_cast<size_t>(modell)];
}

} // namespace

Trendmodell ModellAusIndex(int32_t index) {
    if (index < 0 || index > static_cast<int32_t>(Trendmodell::SinusGedaempft)) {
        return Trendmodell::Keine;
    }
    return static_cast<Trendmodell>(index);
}

QString Modellname(Trendmodell modell) {
    return QString::fromUtf8(Beschreibung(modell).name);
}

std::vector<QString> Parameternamen(Trendmodell modell) {
    std::vector<QString> namen;
    for (const char* name : Beschreibung(modell).parameter) {
        namen.push_back(QString::fromLatin1(name));
    }
    return namen;
}

int Parameterzahl(Trendmodell modell) {
    return static_cast<int>(Beschreibung(modell).felder.size());
}

std::vector<float> GespeicherteParameter(const TDiagrammEinstellungen& einstellungen,
                                         Trendmodell modell) {
    std::vector<float> werte;
    for (Feld feld : Beschreibung(modell).felder) {
        werte.push_back(einstellungen.*feld);
    }
    return werte;
}

void ParameterSpeichern(TDiagrammEinstellungen& einstellungen, Trendmodell modell,
                        std::span<const double> werte) {
    const auto& felder = Beschreibung(modell).felder;
    for (size_t i = 0; i < felder.size() && i < werte.size(); ++i) {
        einstellungen.*felder[i] = static_cast<float>(werte[i]);
    }
}

long double Trendwert(Trendmodell modell, std::span<const long double> p, long double x) {
    switch (modell) {
    case Trendmodell::Keine:
        break;
    case Trendmodell::Linear:
        return p[0] * x + p[1];
    case Trendmodell::Quadratisch:
        return (p[0] * x + p[1]) * x + p[2];
    case Trendmodell::Sinus:
        return p[0] * std::sin(p[1] * x + p[2]) + p[3];
    case Trendmodell::SinusGedaempft:
        return p[0] * std::exp(-p[4] * x) * std::sin(p[1] * x + p[2]) + p[3];
    }
    return 0.0L;
}

Trendfunktion TrendfunktionAus(Trendmodell modell, std::span<const double> parameter) {
    if (modell == Trendmodell::Keine) {
        return {};
    }
    std::array<long double, 5> p{};
    for (size_t i = 0; i < p.size() && i < parameter.size(); ++i) {
        p[i] = parameter[i];
    }
    return [modell, p](long double x) { return Trendwert(modell, p, x); };
}

Trendfunktion TrendfunktionAus(const TDiagrammEinstellungen& einstellungen) {
    const Trendmodell modell = ModellAusIndex(einstellungen.Trendkurve);
    std::vector<double> parameter;
    for (float wert : GespeicherteParameter(einstellungen, modell)) {
        parameter.push_back(wert);
    }
    return TrendfunktionAus(modell, parameter);
}

} // namespace kinovark
