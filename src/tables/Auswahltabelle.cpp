#include "tables/Auswahltabelle.h"

#include "model/Kinematik.h"

namespace kinovark {

int Spaltenbreite(Spalte spalte) {
    return spalte == Spalte::Nummer ? 40 : 68;
}

void FuelleAuswahltabelle(Auswahltabelle& tabelle, Projektdaten& projekt,
                          const Spaltenauswahl& auswahl) {
    tabelle.Spalten.clear();
    for (size_t i = 0; i < kAlleSpalten.size(); ++i) {
        if (auswahl[i]) {
            tabelle.Spalten.push_back(kAlleSpalten[i]);
        }
    }
    BerechneAlleMesspunkte(projekt);

    const auto& punkte = projekt.Messpunkte;
    const auto& e = projekt.Einstellungen;
    const Feinwerte fein = FeinwerteLesen(projekt.Zusatzdaten);
    tabelle.Zeilenzahl = punkte.empty() ? 2 : static_cast<int>(punkte.size()) + 1;
    tabelle.Zellen.clear();
    tabelle.Zellen.reserve(tabelle.Spalten.size() * static_cast<size_t>(tabelle.Zeilenzahl));
    for (Spalte spalte : tabelle.Spalten) {
        tabelle.Zellen.push_back(Spaltenkopf(spalte, e.Laengeneinheit));
        for (const auto& punkt : punkte) {
            tabelle.Zellen.push_back(Zellentext(spalte, punkt, e, fein, Zahlformat::Lang));
        }
        if (punkte.empty()) {
            tabelle.Zellen.emplace_back();
        }
    }
}

} // namespace kinovark
