#pragma once

#include "tables/Auswahltabelle.h"

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace kinovark {

// Ob eine Zelle eine Zahl hält und nach ihrem Vorzeichen gefärbt wird: nur "+", ",", "-",
// "." und Ziffern, nicht leer und nicht der Platzhalter "-----". Eine Zahl in Exponentform
// ("1,2346E5") zählt nicht dazu.
bool IstZahlenzelle(const QString& text);

// Tabellenzeilen je Seite bei einer Seitenhöhe in Zehntelmillimetern.
int ZeilenJeSeite(int seitenhoehe);

// Druckt die Tabelle als einen Auftrag auf `drucker` (ein QPrinter oder QPdfWriter):
// je Seite Titel, zwei Linien, Seitenzeile und Fußzeile mit Datum und Uhrzeit, darunter so
// viele Zeilen, wie auf die Seite passen; gemessen wird in Zehntelmillimetern. Mit
// `vorzeichenFarbig` stehen Zahlen ab 0 grün und negative rot. Den Namen des Auftrags setzt
// der Aufrufer (QPrinter::setDocName, QPdfWriter::setTitle). Scheitert das Drucksystem,
// wird der Auftrag beendet und es gibt einen Fehler mit deutschem Text.
void DruckeTabelle(QPagedPaintDevice& drucker, const Auswahltabelle& tabelle, const QString& titel,
                   QPageLayout::Orientation ausrichtung, bool vorzeichenFarbig);

} // namespace kinovark
