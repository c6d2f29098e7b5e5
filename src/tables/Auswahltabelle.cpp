/*
 * Turns the measured points of a project into the column-wise table that export and printing read.
 * FuelleAuswahltabelle fixes the columns and the row count, computes the derived quantities,
 * empties the old buffers and then appends one column after another, fixed columns first. Texts,
 * their end positions and the values grow in step, since Auswahltabelle finds a cell purely by
 * counting; a column that appended one cell too few would shift all those after it.
 */
#include "tables/Auswahltabelle.h"

#include "common/Speicherseiten.h"
#include "common/Zahlentext.h"
#include "model/Groessen.h"
#include "model/Groessenwahl.h"

#include <cmath>

namespace kinovark {

// At the factor 2.5 used for printing, 40 pixels make 100 tenths of a millimetre, so 10 mm, and 68
// pixels make 17 mm.
int Spaltenbreite(const Auswahltabelle& tabelle, int spalte) {
    return tabelle.Nummernspalte(spalte) ? 40 : 68;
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
    // Looked up once per column; a null pointer means that the column has no stored field and each
    // cell goes through Spaltenwert.
    float TMesspunkt::*const feld = GespeichertesFeld(spalte);
    char puffer[kZahlzeichenHoechstens];
    for (const auto& punkt : projekt.Messpunkte) {
        const long double wert = feld ? punkt.*feld : Spaltenwert(spalte, punkt, e, fein);
        if (inhalt == Zellinhalt::TexteUndWerte) {
            tabelle.Zeichen.append(
                puffer, WertzeichenSchreiben(puffer, spalte, wert, Zahlformat::Lang, trenner));
            // The end of one text is the start of the next: after "1,5" and "12" Enden holds 3 and
            // 5, and the second cell is read from 3 to 5.
            tabelle.Enden.push_back(tabelle.Zeichen.size());
        }
        // NaN is the table's single mark for a missing value, whichever column it comes from; the
        // CSV output leaves such a field empty.
        tabelle.Werte.push_back(FehlenderWert(spalte, wert) ? std::nan("")
                                                            : static_cast<double>(wert));
    }
    if (projekt.Messpunkte.empty()) {
        if (inhalt == Zellinhalt::TexteUndWerte) {
            // Repeating the last end yields an empty text and still gives the cell its place in
            // Enden.
            tabelle.Enden.push_back(tabelle.Zeichen.size());
        }
        tabelle.Werte.push_back(std::nan(""));
    }
}

// Eine Spalte einer berechneten Größe: Text im langen Format oder "-----", wo der Wert fehlt.
void FuelleBerechneteSpalte(Auswahltabelle& tabelle, const std::vector<float>& werte,
                            std::string_view trenner, Zellinhalt inhalt) {
    char puffer[kZahlzeichenHoechstens];
    for (float wert : werte) {
        if (inhalt == Zellinhalt::TexteUndWerte) {
            tabelle.Zeichen.append(
                puffer, BerechneteZeichenSchreiben(puffer, wert, Zahlformat::Lang, trenner));
            tabelle.Enden.push_back(tabelle.Zeichen.size());
        }
        tabelle.Werte.push_back(BerechneterWertFehlt(wert) ? std::nan("") : double(wert));
    }
    // As with the fixed columns, the blank row needs one cell here too, or the index calculation
    // would no longer fit.
    if (werte.empty()) {
        if (inhalt == Zellinhalt::TexteUndWerte)
            tabelle.Enden.push_back(tabelle.Zeichen.size());
        tabelle.Werte.push_back(std::nan(""));
    }
}

} // namespace

void FuelleAuswahltabelle(Auswahltabelle& tabelle, const Projektdaten& projekt,
                          const Spaltenauswahl& auswahl, Zellinhalt inhalt,
                          const QStringList& berechnete) {
    tabelle.Spalten.clear();
    for (size_t i = 0; i < kAlleSpalten.size(); ++i) {
        if (auswahl[i]) {
            tabelle.Spalten.push_back(kAlleSpalten[i]);
        }
    }
    const Feinwerte fein = FeinwerteLesen(projekt);
    const size_t punkte = projekt.Messpunkte.size();
    // Five points give 6 rows with the heading; no points give 2, the heading and the blank row.
    tabelle.Zeilenzahl = punkte == 0 ? 2 : static_cast<int>(punkte) + 1;
    // Zuerst gerechnet: eine ungültige Größe wirft, bevor die Tabelle halb gefüllt ist.
    const std::vector<std::vector<float>> werte = BerechneteWerte(projekt, berechnete);
    // Must be set before the cells are counted, because Spaltenzahl includes Berechnete.
    tabelle.Berechnete = berechnete;
    // Three columns and 4 rows give 3 * 3 = 9 cells, as the heading is kept in Koepfe.
    const size_t zellen =
        size_t(tabelle.Spaltenzahl()) * static_cast<size_t>(tabelle.Zeilenzahl - 1);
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
    // Lives until the end of the function, because both loops pass its text on as a string_view.
    const Dezimaltrennzeichen trenner;
    for (Spalte spalte : tabelle.Spalten) {
        tabelle.Koepfe.push_back(Spaltenkopf(spalte, projekt.Einstellungen.Laengeneinheit));
        FuelleSpalte(tabelle, spalte, projekt, fein, trenner.Text(), inhalt);
    }
    const Groesseneinstellungen groessen = GroessenLesen(projekt.Zusatzdaten);
    // werte[k] belongs to berechnete[k], so heading and values of a column stay together.
    for (qsizetype k = 0; k < berechnete.size(); ++k) {
        tabelle.Koepfe.push_back(
            Groessenkopf(berechnete[k], projekt.Einstellungen.Laengeneinheit, groessen));
        FuelleBerechneteSpalte(tabelle, werte[size_t(k)], trenner.Text(), inhalt);
    }
}

} // namespace kinovark
