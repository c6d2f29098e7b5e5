/*
 * Exports the measurement table of a project as xls, xlsx or csv. The ending of the output file
 * selects a writer function together with the cell content it needs, and the table is then built
 * to suit that writer. A call that is incomplete prints the usage text; this and a Fehler end with
 * exit code 1.
 */
#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Tabellenaufruf.h"
#include "common/Fehler.h"
#include "tables/CsvDatei.h"
#include "tables/XlsDatei.h"
#include "tables/XlsxDatei.h"

#include <QFileInfo>

namespace kinovark {

namespace {

// Keeps a writer and its cell content together, so a table cannot be built for one format and
// passed to another. A new format needs both entries.
struct Schreiber {
    void (*schreiben)(const Auswahltabelle&, const QString&, const Fortschritt&);
    Zellinhalt liest;
};

// Das Format folgt der Endung der Ausgabedatei.
Schreiber SchreiberFuer(const QString& ausgabe) {
    const QString endung = QFileInfo(ausgabe).suffix().toLower();
    if (endung == QLatin1String("xls")) {
        return {SchreibeXlsDatei, Zellinhalt::TexteUndWerte};
    }
    if (endung == QLatin1String("xlsx")) {
        return {SchreibeXlsxDatei, Zellinhalt::TexteUndWerte};
    }
    if (endung == QLatin1String("csv")) {
        return {SchreibeCsvDatei, Zellinhalt::NurWerte};
    }
    throw Fehler(MitPlatzhalter(
        QStringLiteral("Das Tabellenformat von %s ist unbekannt (xls, xlsx oder csv)"), ausgabe));
}

} // namespace

int BefehlExport(const QStringList& argumente) {
    try {
        bool vollstaendig = false;
        const Tabellenaufruf aufruf = LiesTabellenaufruf(argumente, false, vollstaendig);
        if (!vollstaendig) {
            FehlerAusgeben(QStringLiteral("Aufruf: kinovark-cli export PROJEKT AUSGABE "
                                          "[--spalten Nr,t,x,y,v,vx,vy,a,ax,ay]\n"));
            return 1;
        }
        // Chosen before the project is read, so an unknown ending fails early; the choice also
        // supplies the cell content for the table.
        const Schreiber schreiber = SchreiberFuer(aufruf.ausgabe);
        Projektdaten projekt;
        // The table is built before the writer is entered. The empty braces pass a default
        // Fortschritt.
        schreiber.schreiben(TabelleAusProjekt(aufruf, projekt, schreiber.liest), aufruf.ausgabe,
                            {});
    } catch (const Fehler& fehler) {
        FehlerAusgeben(fehler.text() + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

} // namespace kinovark
