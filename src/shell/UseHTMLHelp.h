#pragma once

#include <QString>
#include <cstdint>

namespace kinovark {

// Die Arten einer Hilfeanfrage, mit den Nummern, die Hilfeaufrufe traditionell tragen.
enum Hilfeanfrage : uint16_t {
    HELP_CONTEXT = 1,
    HELP_QUIT = 2,
    HELP_CONTEXTPOPUP = 8,
    HELP_KEY = 257,
};

// Die Befehle an den Betrachter kompilierter HTML-Hilfe.
enum HtmlHilfebefehl : uint32_t {
    HH_DISPLAY_TOPIC = 0x0000,
    HH_DISPLAY_INDEX = 0x0002,
    HH_HELP_CONTEXT = 0x000F,
    HH_CLOSE_ALL = 0x0012,
};

// Ein Aufruf an den Hilfebetrachter: welche Datei, welcher Befehl, welche Daten.
struct HtmlHilfeAufruf {
    QString Datei;
    uint32_t Befehl = HH_DISPLAY_TOPIC;
    quintptr Daten = 0;
    bool operator==(const HtmlHilfeAufruf&) const = default;
};

// Der Betrachter, der einen Aufruf ausführt (im Programm das Hilfefenster).
class HtmlHilfe {
public:
    virtual ~HtmlHilfe() = default;
    virtual void HtmlHelp(const HtmlHilfeAufruf& aufruf) = 0;
};

// Der Hilfe-Haken: beantwortet jede Hilfeanfrage des Programms mit einem Aufruf an den
// Betrachter. Er wird beim Start eingesetzt und lebt bis zum Ende des Programms.
class TUseHTMLHelp {
public:
    explicit TUseHTMLHelp(HtmlHilfe& betrachter) : betrachter_(betrachter) {}

    // Welcher Aufruf zu einer Anfrage gehört; die Tabelle der Hilfeanfragen.
    static HtmlHilfeAufruf Aufruf(const QString& datei, uint16_t anfrage, quintptr daten);

    // Beantwortet die Anfrage; true heißt: für das Programm ist nichts weiter zu tun.
    bool Hilfe(uint16_t anfrage, quintptr daten);

    static void Einsetzen(TUseHTMLHelp* haken);
    static TUseHTMLHelp* Eingesetzt();

private:
    HtmlHilfe& betrachter_;
};

// Die Hilfedatei des Programms (beim Erzeugen des Hauptfensters gesetzt).
void SetzeHilfedatei(const QString& pfad);
QString Hilfedatei();

// Eine Hilfeanfrage des Programms; geht an den eingesetzten Haken, ohne Haken geschieht nichts.
bool HilfeAnfordern(uint16_t anfrage, quintptr daten);

} // namespace kinovark
