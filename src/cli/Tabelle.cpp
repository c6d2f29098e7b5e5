#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "common/Fehler.h"
#include "model/Kinematik.h"
#include "model/Projektdatei.h"
#include "tables/Tabellenspalten.h"

namespace kinovark {

namespace {

// Kopfzeile und eine Zeile je Punkt, alle zehn Spalten im langen Format, durch Tabs getrennt.
QString Tabellentext(const Projektdaten& projekt) {
    QString text;
    text.reserve((projekt.Messpunkte.size() + 1) * 100);
    const auto zeile = [&text](auto zelle) {
        for (Spalte spalte : kAlleSpalten) {
            if (spalte != Spalte::Nummer) {
                text += QLatin1Char('\t');
            }
            text += zelle(spalte);
        }
        text += QLatin1Char('\n');
    };
    const auto& e = projekt.Einstellungen;
    const Feinwerte fein = FeinwerteLesen(projekt.Zusatzdaten);
    zeile([&](Spalte spalte) { return Spaltenkopf(spalte, e.Laengeneinheit); });
    for (const auto& punkt : projekt.Messpunkte) {
        zeile([&](Spalte spalte) { return Zellentext(spalte, punkt, e, fein, Zahlformat::Lang); });
    }
    return text;
}

} // namespace

int BefehlTabelle(const QStringList& argumente) {
    if (argumente.size() != 1) {
        FehlerAusgeben(QStringLiteral("Aufruf: kinovark-cli tabelle DATEI.Kinovark\n"));
        return 2;
    }
    Projektdaten projekt;
    try {
        ProjektdateiLesen(projekt, argumente.front());
    } catch (const Fehler& fehler) {
        FehlerAusgeben(fehler.text() + QLatin1Char('\n'));
        return 1;
    }
    BerechneAlleMesspunkte(projekt);
    Ausgeben(Tabellentext(projekt));
    return 0;
}

} // namespace kinovark
