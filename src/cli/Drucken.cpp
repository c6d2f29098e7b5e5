/*
 * Prints the measurement table of a project to an A4 PDF file. BefehlDrucken reads the call,
 * checks the ending, builds the table and lets PdfDruck render it into memory before the output
 * file is written. An incomplete call gives the usage text, a Fehler its own message, both with
 * exit code 1.
 */
#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Tabellenaufruf.h"
#include "common/DateiSchreiben.h"
#include "common/Fehler.h"
#include "tables/Tabellendruck.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>

namespace kinovark {

namespace {

// Druckt auf ein A4-Blatt in eine PDF-Datei. Der Rand ist der nicht bedruckbare Rand eines
// üblichen Druckers, damit das Blatt aussieht wie ein gedrucktes.
QByteArray PdfDruck(const Auswahltabelle& tabelle, const QString& titel, bool quer) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read, so the returned bytes are
        // those of a finished document.
        QPdfWriter pdf(&puffer);
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Kinovark"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        DruckeTabelle(pdf, tabelle, titel, quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                      true);
    }
    return puffer.data();
}

// Compares without regard to case, so "Tabelle.PDF" passes. A name without an ending throws.
void PruefePdfEndung(const QString& ausgabe) {
    if (QFileInfo(ausgabe).suffix().toLower() != QLatin1String("pdf")) {
        throw Fehler(MitPlatzhalter(
            QStringLiteral("Gedruckt wird in eine PDF-Datei; %s endet nicht auf .pdf"), ausgabe));
    }
}

} // namespace

int BefehlDrucken(const QStringList& argumente) {
    try {
        bool vollstaendig = false;
        const Tabellenaufruf aufruf = LiesTabellenaufruf(argumente, true, vollstaendig);
        if (!vollstaendig) {
            FehlerAusgeben(QStringLiteral("Aufruf: kinovark-cli drucken PROJEKT AUSGABE.pdf "
                                          "[--spalten Nr,t,x,y,v,vx,vy,a,ax,ay] [--quer]\n"));
            return 1;
        }
        PruefePdfEndung(aufruf.ausgabe);
        Projektdaten projekt;
        // TabelleAusProjekt also receives projekt to fill; it has to run first because
        // projekt.Projektdatei serves as the title in the next step.
        const Auswahltabelle tabelle = TabelleAusProjekt(aufruf, projekt);
        // The PDF is rendered completely as an argument, so a Fehler during printing occurs before
        // the output file is touched.
        DateiSicherSchreiben(aufruf.ausgabe, PdfDruck(tabelle, projekt.Projektdatei, aufruf.quer));
    } catch (const Fehler& fehler) {
        FehlerAusgeben(fehler.text() + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

} // namespace kinovark
