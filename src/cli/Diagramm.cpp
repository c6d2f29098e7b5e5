/*
 * Exports the diagram of a project to an image, SVG or PDF file from the command line. The
 * arguments are first collected as plain text in an Auftrag; DiagrammSchreiben then checks format
 * and size, reads the project, sets the axes, recalculates and writes. A malformed call yields an
 * empty Auftrag and the usage text, while wrong values surface as Fehler with their own message.
 * Both end with exit code 1.
 */
#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Bilddatei.h"
#include "cli/Koerperaufruf.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "diagrams/Diagrammdatei.h"
#include "model/Groessenwahl.h"
#include "model/Kinematik.h"
#include "model/Projektdatei.h"

#include <QFileInfo>
#include <optional>

namespace kinovark {

namespace {

const QString kAufruf = QStringLiteral(
    "Aufruf: kinovark-cli diagramm PROJEKT AUSGABE [--breite W] [--hoehe H] [--abszisse NAME] "
    "[--ordinate NAME]\n");

// Die Grenzen des Exportdialogs für Breite und Höhe.
constexpr int kKleinsteKante = 150;
constexpr int kGroessteKante = 3000;

// Width and height stay text until Kante checks them, so a bad number gives a specific message
// instead of the usage text. An empty axis means that the project's own axis stays.
struct Auftrag {
    QString projekt, ausgabe;
    QString breite = QStringLiteral("423"), hoehe = QStringLiteral("290");
    std::optional<QString> abszisse, ordinate;
};

// Zwei Dateinamen und Schalter mit je einem Wert, in beliebiger Reihenfolge; sonst nichts.
std::optional<Auftrag> AuftragLesen(const QStringList& argumente) {
    Auftrag auftrag;
    QStringList dateien;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        if (!argument.startsWith(QLatin1String("--"))) {
            dateien << argument;
            continue;
        }
        // A switch at the very end has no value left, which makes the whole call invalid.
        if (i + 1 >= argumente.size()) {
            return std::nullopt;
        }
        // Takes the next argument as the value whatever it looks like and moves the index past it:
        // after "--breite 600" the loop goes on behind 600. If a switch is repeated, the last
        // value wins.
        const QString& wert = argumente[++i];
        if (argument == QLatin1String("--breite")) {
            auftrag.breite = wert;
        } else if (argument == QLatin1String("--hoehe")) {
            auftrag.hoehe = wert;
        } else if (argument == QLatin1String("--abszisse")) {
            auftrag.abszisse = wert;
        } else if (argument == QLatin1String("--ordinate")) {
            auftrag.ordinate = wert;
        } else {
            return std::nullopt;
        }
    }
    if (dateien.size() != 2) {
        return std::nullopt;
    }
    auftrag.projekt = dateien[0];
    auftrag.ausgabe = dateien[1];
    return auftrag;
}

// Both limits are allowed: 150 and 3000 pass, 149 and 3001 throw. The message quotes the text as
// typed.
int Kante(const QString& text) {
    const int32_t kante = LiesIntegerwert(text);
    if (kante < kKleinsteKante || kante > kGroessteKante) {
        throw Fehler(MitPlatzhalter(
            QStringLiteral("Breite und Höhe müssen zwischen 150 und 3000 Pixeln liegen, nicht %s"),
            text));
    }
    return kante;
}

// Stellt die Achsen nach dem Aufruf (feste oder berechnete Größen), sonst gelten die des
// Projekts; eine gespeicherte Achse, die es nicht gibt, braucht eine Wahl im Aufruf.
void AchsenWaehlen(Projektdaten& projekt, const std::optional<QString>& abszisse,
                   const std::optional<QString>& ordinate) {
    // AchseSetzen changes this local selection along with projekt.Diagramm. The selection
    // therefore has to be written back to Zusatzdaten before the axis indices are taken from the
    // project below.
    Groessenwahl wahl = GroessenwahlLesen(projekt.Zusatzdaten);
    const QStringList groessen = Achsengroessen(projekt);
    if (abszisse)
        AchseSetzen(projekt.Diagramm, wahl, groessen, true, AchsenindexAusName(projekt, *abszisse));
    if (ordinate)
        AchseSetzen(projekt.Diagramm, wahl, groessen, false,
                    AchsenindexAusName(projekt, *ordinate));
    GroessenwahlSchreiben(projekt.Zusatzdaten, wahl);
    const std::pair<int32_t, int32_t> achsen[] = {
        {AbszissenIndex(projekt), projekt.Diagramm.Abszisse},
        {OrdinatenIndex(projekt), projekt.Diagramm.Ordinate}};
    // A negative index marks an axis that does not exist. The check runs after the choices from
    // the call are applied, so naming a valid replacement is enough to get past a stale stored
    // axis.
    for (const auto& [index, gespeichert] : achsen) {
        if (index < 0)
            throw Fehler(MitPlatzhalter(
                QStringLiteral("Das Projekt nennt die Achsengröße %s, die es nicht gibt; bitte "
                               "mit --abszisse und --ordinate wählen"),
                QString::number(gespeichert)));
    }
}

// Neben den Bildformaten des Standbilds SVG und PDF als Zeichnung des Diagramms.
QByteArray Diagrammformat(const QString& ausgabe) {
    // The text after the last dot counts, in lower case: "wurf.v2.PDF" gives "pdf".
    const QString endung = QFileInfo(ausgabe).suffix().toLower();
    if (endung == QLatin1String("svg") || endung == QLatin1String("pdf")) {
        return endung.toLatin1();
    }
    // The Fehler of Bildformat is replaced because this command accepts svg and pdf as well, and
    // the message has to list them.
    try {
        return Bildformat(ausgabe);
    } catch (const Fehler&) {
        throw Fehler(MitPlatzhalter(QStringLiteral("Das Bildformat von %s ist unbekannt (png, ppm, "
                                                   "bmp, jpg, jpeg, svg oder pdf)"),
                                    ausgabe));
    }
}

// Zeichnet wie der Exportdialog: ohne Hervorhebung, ohne Punkte ein weißes Bild; bmp, svg und
// pdf schreibt derselbe Export wie im Dialog.
void DiagrammSchreiben(const Auftrag& auftrag) {
    // Format and size are checked before the project is read, so a wrong ending or size fails
    // without loading anything.
    const QByteArray format = Diagrammformat(auftrag.ausgabe);
    const QSize groesse(Kante(auftrag.breite), Kante(auftrag.hoehe));
    Projektdaten projekt;
    ProjektFuerBefehlLesen(projekt, auftrag.projekt);
    AchsenWaehlen(projekt, auftrag.abszisse, auftrag.ordinate);
    // The recalculation follows the choice of axes, so the drawing works on the project with its
    // final axes.
    projekt = Durchgerechnet(std::move(projekt));
    // The remaining formats skip this branch and are saved as a pixel image below.
    if (format == "bmp" || format == "svg" || format == "pdf") {
        SchreibeDiagrammdatei(projekt, groesse, auftrag.ausgabe,
                              DiagrammformatNachEndung(auftrag.ausgabe));
        return;
    }
    // RGB32 has no alpha channel, so the saved picture is opaque.
    BildSpeichern(Exportdiagramm(projekt, groesse).convertToFormat(QImage::Format_RGB32),
                  auftrag.ausgabe, format);
}

} // namespace

// Returns 0 after a written file and 1 otherwise. The usage text appears for a malformed call, not
// for wrong values.
int BefehlDiagramm(const QStringList& argumente) {
    const std::optional<Auftrag> auftrag = AuftragLesen(argumente);
    if (!auftrag) {
        FehlerAusgeben(kAufruf);
        return 1;
    }
    try {
        DiagrammSchreiben(*auftrag);
    } catch (const Fehler& fehler) {
        FehlerAusgeben(fehler.text() + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

} // namespace kinovark
