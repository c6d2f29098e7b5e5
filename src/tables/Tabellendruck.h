#pragma once

#include "tables/Auswahltabelle.h"

#include <QPageLayout>
#include <QString>
#include <vector>

class QPagedPaintDevice;

namespace kinovark {

// Ob eine Zelle eine Zahl hält und nach ihrem Vorzeichen gefärbt wird: nur "+", ",", "-",
// "." und Ziffern, nicht leer und nicht der Platzhalter "-----". Eine Zahl in Exponentform
// ("1,2346E5") zählt nicht dazu.
bool IstZahlenzelle(const QString& text);

// Tabellenzeilen je Seite bei einer Seitenhöhe in Zehntelmillimetern.
int ZeilenJeSeite(int seitenhoehe);

// Welche Seiten wie oft gedruckt werden, wie im Druckdialog gewählt. Die Seitenzeile zählt
// weiter alle Seiten des Ausdrucks ("Seite: 2 von 3").
struct Seitenwahl {
    int von = 0; // 0: ab der ersten Seite
    int bis = 0; // 0: bis zur letzten Seite
    int kopien = 1;
    bool sortiert = true; // 1, 2, 1, 2 statt 1, 1, 2, 2
};

// Die Nummern der Seiten in der Reihenfolge des Drucks; leer, wenn die Wahl keine Seite der
// `seiten` Seiten trifft.
std::vector<int> Seitenfolge(int seiten, const Seitenwahl& wahl);

// Druckt die Tabelle als einen Auftrag auf `drucker` (ein QPrinter oder QPdfWriter):
// je Seite Titel, zwei Linien, Seitenzeile und Fußzeile mit Datum und Uhrzeit, darunter so
// viele Zeilen, wie auf die Seite passen; gemessen wird in Zehntelmillimetern. Jede Spalte ist
// so breit wie ihr breitester Text, Überschrift eingeschlossen, und die Spalten teilen sich die
// druckbare Breite. Mit `vorzeichenFarbig` stehen Zahlen ab 0 grün und negative rot. Den Namen
// des Auftrags setzt der Aufrufer (QPrinter::setDocName, QPdfWriter::setTitle). Scheitert das
// Drucksystem oder trifft `wahl` keine Seite, wird kein Auftrag begonnen oder er wird beendet,
// und es gibt einen Fehler mit deutschem Text.
void DruckeTabelle(QPagedPaintDevice& drucker, const Auswahltabelle& tabelle, const QString& titel,
                   QPageLayout::Orientation ausrichtung, bool vorzeichenFarbig,
                   const Seitenwahl& wahl = {});

} // namespace kinovark
