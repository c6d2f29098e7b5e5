#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Groessentabelle.h"
#include "cli/Koerperaufruf.h"
#include "common/Fehler.h"
#include "common/Speicherseiten.h"
#include "common/Zahlentext.h"
#include "model/Kinematik.h"
#include "model/Projektdatei.h"
#include "tables/Tabellenspalten.h"

#include <string>

namespace kinovark {

namespace {

// Kopfzeile und eine Zeile je Punkt, alle zehn Spalten im langen Format, durch Tabs getrennt.
// Die Zellen gehen ohne QString je Zelle in einen Puffer, weil Projekte hunderttausende
// Punkte haben können.
std::string Tabellentext(const Projektdaten& projekt) {
    const auto& e = projekt.Einstellungen;
    QStringList koepfe;
    for (Spalte spalte : kAlleSpalten) {
        koepfe << Spaltenkopf(spalte, e.Laengeneinheit);
    }
    std::string text = (koepfe.join(QLatin1Char('\t')) + QLatin1Char('\n')).toStdString();
    text.reserve(text.size() + (projekt.Messpunkte.size() + 1) * 96);
    GrosseSeitenErbitten(text);
    const Feinwerte fein = FeinwerteLesen(projekt);
    const Dezimaltrennzeichen trenner;
    // Eine Zeile entsteht in einem eigenen Puffer und kommt in einem Stück an den Text.
    char zeile[kAlleSpalten.size() * (kZahlzeichenHoechstens + 1) + 1];
    for (const auto& punkt : projekt.Messpunkte) {
        char* ende = zeile;
        for (Spalte spalte : kAlleSpalten) {
            if (spalte != Spalte::Nummer) {
                *ende++ = '\t';
            }
            const long double wert = Spaltenwert(spalte, punkt, e, fein);
            ende = WertzeichenSchreiben(ende, spalte, wert, Zahlformat::Lang, trenner.Text());
        }
        *ende++ = '\n';
        text.append(zeile, ende);
    }
    return text;
}

} // namespace

int BefehlTabelle(const QStringList& argumente) {
    try {
        QStringList dateien;
        const Groessenaufruf aufruf = LiesGroessenaufruf(argumente, dateien);
        if (dateien.size() != 1 || dateien.front().startsWith(QLatin1String("--"))) {
            FehlerAusgeben(QStringLiteral(
                "Aufruf: kinovark-cli tabelle DATEI.Kinovark [--spalten t,x,Ekin,...] "
                "[--masse KG] [--g G] [--groesse NAME=FORMEL]\n"));
            return 1;
        }
        Projektdaten projekt;
        ProjektFuerBefehlLesen(projekt, dateien.front());
        projekt = Durchgerechnet(std::move(projekt));
        Ausgeben(MitGroessen(aufruf) ? Groessentabelle(projekt, aufruf) : Tabellentext(projekt));
    } catch (const Fehler& fehler) {
        FehlerAusgeben(fehler.text() + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

} // namespace kinovark
