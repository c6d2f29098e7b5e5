#include "tables/Auswahltabelle.h"

#include "common/Speicherseiten.h"
#include "common/Zahlentext.h"

#include <cmath>

namespace kinovark {

int Spaltenbreite(Spalte spalte) {
    return spalte == Spalte::Nummer ? 40 : 68;
}

namespace {

// Das gespeicherte Feld der Größen v bis ay; die übrigen Spalten rechnet Spaltenwert.
float TMesspunkt::*GespeichertesFeld(Spalte spalte) {
    switch (spalte) {
    case Spalte::v:
        return &TMesspunkt::v;
    case Spalte::vx:
        return &TMesspunkt::vx;
    case Spalte::vy:
        return &TMesspunkt::vy;
    case Spalte::a:
        return &TMesspunkt::a;
    case Spalte::ax:
        return &TMesspunkt::ax;
    case Spalte::ay:
        return &TMesspunkt::ay;
    default:
        return nullptr;
    }
}

// Eine Spalte: je Punkt Wert und, wo gewünscht, Text; ohne Punkte eine leere Zelle. Die
// gespeicherten Größen werden ohne den Weg über Spaltenwert gelesen: bei Hunderttausenden
// Punkten zählt jeder Aufruf je Zelle.
void FuelleSpalte(Auswahltabelle& tabelle, Spalte spalte, const Projektdaten& projekt,
                  const Feinwerte& fein, std::string_view trenner, Zellinhalt inhalt) {
    const auto& e = projekt.Einstellungen;
    float TMesspunkt::*const feld = GespeichertesFeld(spalte);
    char puffer[kZahlzeichenHoechstens];
    for (const auto& punkt : projekt.Messpunkte) {
        const long double wert = feld ? punkt.*feld : Spaltenwert(spalte, punkt, e, fein);
        if (inhalt == Zellinhalt::TexteUndWerte) {
            tabelle.Zeichen.append(
                puffer, WertzeichenSchreiben(puffer, spalte, wert, Zahlformat::Lang, trenner));
            tabelle.Enden.push_back(tabelle.Zeichen.size());
        }
        tabelle.Werte.push_back(FehlenderWert(spalte, wert) ? std::nan("")
                                                            : static_cast<double>(wert));
    }
    if (projekt.Messpunkte.empty()) {
        if (inhalt == Zellinhalt::TexteUndWerte) {
            tabelle.Enden.push_back(tabelle.Zeichen.size());
        }
        tabelle.Werte.push_back(std::nan(""));
    }
}

} // namespace

void FuelleAuswahltabelle(Auswahltabelle& tabelle, const Projektdaten& projekt,
                          const Spaltenauswahl& auswahl, Zellinhalt inhalt) {
    tabelle.Spalten.clear();
    for (size_t i = 0; i < kAlleSpalten.size(); ++i) {
        if (auswahl[i]) {
            tabelle.Spalten.push_back(kAlleSpalten[i]);
        }
    }
    const Feinwerte fein = FeinwerteLesen(projekt);
    const size_t punkte = projekt.Messpunkte.size();
    tabelle.Zeilenzahl = punkte == 0 ? 2 : static_cast<int>(punkte) + 1;
    const size_t zellen = tabelle.Spalten.size() * static_cast<size_t>(tabelle.Zeilenzahl - 1);
    tabelle.Koepfe.clear();
    tabelle.Zeichen.clear();
    tabelle.Enden.clear();
    if (inhalt == Zellinhalt::TexteUndWerte) {
        tabelle.Zeichen.reserve(zellen * 10); // "-187,5000" und kürzer, meist
        tabelle.Enden.reserve(zellen);
        GrosseSeitenErbitten(tabelle.Zeichen);
        GrosseSeitenErbitten(tabelle.Enden);
    }
    tabelle.Werte.clear();
    tabelle.Werte.reserve(zellen);
    GrosseSeitenErbitten(tabelle.Werte);
    const Dezimaltrennzeichen trenner;
    for (Spalte spalte : tabelle.Spalten) {
        tabelle.Koepfe.push_back(Spaltenkopf(spalte, projekt.Einstellungen.Laengeneinheit));
        FuelleSpalte(tabelle, spalte, projekt, fein, trenner.Text(), inhalt);
    }
}

} // namespace kinovark
