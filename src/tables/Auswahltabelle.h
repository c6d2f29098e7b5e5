#pragma once

#include "model/Projektdaten.h"
#include "tables/Tabellenspalten.h"

#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kinovark {

// Die zehn Häkchen der Spaltenliste, in der festen Reihenfolge von kAlleSpalten.
using Spaltenauswahl = std::array<bool, kAlleSpalten.size()>;
inline constexpr Spaltenauswahl kAlleSpaltenGewaehlt = {true, true, true, true, true,
                                                        true, true, true, true, true};

// Die Tabelle der gewählten Spalten, die Export und Druck gemeinsam nutzen: Zeile 0 ist die
// Überschrift, Zeile i+1 der Punkt i; ohne Punkte eine leere Zeile. Jede Datenzelle hält ihren
// Text im langen Format und den vollen Wert der Größe, damit eine Tabellenkalkulation mit den
// Messwerten selbst rechnet. Die Texte liegen hintereinander in einem Puffer statt je Zelle in
// einem QString, weil Tabellen hunderttausende Zeilen haben können.
struct Auswahltabelle {
    std::vector<Spalte> Spalten; // in fester Reihenfolge, egal in welcher angehakt
    QStringList Berechnete;      // berechnete Größen nach den festen Spalten
    int Zeilenzahl = 2;          // mit Überschrift
    QStringList Koepfe;          // je Spalte
    std::string Zeichen;         // die Texte der Datenzellen als UTF-8, spaltenweise
    std::vector<size_t> Enden;   // wo der Text jeder Datenzelle in Zeichen endet, spaltenweise
    std::vector<double> Werte;   // der Wert jeder Datenzelle, NaN wo keiner steht, spaltenweise

    int Spaltenzahl() const { return static_cast<int>(Spalten.size() + size_t(Berechnete.size())); }
    // Ob die Spalte die Nummern zeigt (ganze Zahlen, schmal).
    bool Nummernspalte(int spalte) const {
        return size_t(spalte) < Spalten.size() && Spalten[size_t(spalte)] == Spalte::Nummer;
    }
    // Der Text einer Datenzelle (zeile ab 1) als UTF-8.
    std::string_view Zeichenfolge(int spalte, int zeile) const {
        const size_t i = Datenindex(spalte, zeile);
        const size_t anfang = i == 0 ? 0 : Enden[i - 1];
        return std::string_view(Zeichen).substr(anfang, Enden[i] - anfang);
    }
    // Der Wert einer Datenzelle (zeile ab 1), NaN wo die Zelle leer ist oder "-----" zeigt.
    double Wert(int spalte, int zeile) const { return Werte[Datenindex(spalte, zeile)]; }
    // Der Text einer beliebigen Zelle, die Überschrift in Zeile 0 eingeschlossen.
    QString Text(int spalte, int zeile) const {
        if (zeile == 0) {
            return Koepfe[spalte];
        }
        const std::string_view text = Zeichenfolge(spalte, zeile);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

private:
    size_t Datenindex(int spalte, int zeile) const {
        return static_cast<size_t>(spalte) * static_cast<size_t>(Zeilenzahl - 1) +
               static_cast<size_t>(zeile - 1);
    }
};

// Breite einer Spalte in Pixeln, die der Druck mit 2,5 in Zehntelmillimeter umrechnet.
int Spaltenbreite(const Auswahltabelle& tabelle, int spalte);

// Was eine Ausgabe von den Datenzellen liest: CSV nur die Werte, .xls und der Druck die Texte.
enum class Zellinhalt { TexteUndWerte, NurWerte };

// Füllt die Tabelle neu aus den Punkten, wie die Steuerung sie nachgerechnet hat: Überschriften,
// Texte im langen Format und Werte, nach den festen Spalten die berechneten Größen `berechnete`
// (Energie, Impuls, eigene; ein unbekannter Name wirft Fehler). Mit NurWerte bleiben die Texte
// leer, und nur Wert() darf gelesen werden: das Formatieren von Hunderttausenden Zahlen, die
// keiner liest, kostet mehr als das Rechnen.
void FuelleAuswahltabelle(Auswahltabelle& tabelle, const Projektdaten& projekt,
                          const Spaltenauswahl& auswahl,
                          Zellinhalt inhalt = Zellinhalt::TexteUndWerte,
                          const QStringList& berechnete = {});

} // namespace kinovark
