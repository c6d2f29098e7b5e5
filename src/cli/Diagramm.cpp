#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Bilddatei.h"
#include "cli/Koerperaufruf.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "diagrams/Diagrammdatei.h"
#include "diagrams/Diagrammgroessen.h"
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
        if (i + 1 >= argumente.size()) {
            return std::nullopt;
        }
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

int Kante(const QString& text) {
    const int32_t kante = LiesIntegerwert(text);
    if (kante < kKleinsteKante || kante > kGroessteKante) {
        throw Fehler(MitPlatzhalter(
            QStringLiteral("Breite und Höhe müssen zwischen 150 und 3000 Pixeln liegen, nicht %s"),
            text));
    }
    return kante;
}

// Der Name aus dem Aufruf, sonst der im Projekt gespeicherte Index der Achsenauswahl.
QString Achsenname(const std::optional<QString>& gewaehlt, int32_t gespeichert) {
    if (gewaehlt) {
        DiagrammgroessenIndex(*gewaehlt); // prüft den Namen
        return *gewaehlt;
    }
    if (gespeichert < 0 || gespeichert >= static_cast<int32_t>(kDiagrammgroessen.size())) {
        throw Fehler(MitPlatzhalter(
            QStringLiteral("Das Projekt nennt die Achsengröße %s, die es nicht gibt; bitte mit "
                           "--abszisse und --ordinate wählen"),
            QString::number(gespeichert)));
    }
    return QString::fromLatin1(kDiagrammgroessen[static_cast<size_t>(gespeichert)]);
}

// Neben den Bildformaten des Standbilds SVG und PDF als Zeichnung des Diagramms.
QByteArray Diagrammformat(const QString& ausgabe) {
    const QString endung = QFileInfo(ausgabe).suffix().toLower();
    if (endung == QLatin1String("svg") || endung == QLatin1String("pdf")) {
        return endung.toLatin1();
    }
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
    const QByteArray format = Diagrammformat(auftrag.ausgabe);
    const QSize groesse(Kante(auftrag.breite), Kante(auftrag.hoehe));
    Projektdaten projekt;
    ProjektFuerBefehlLesen(projekt, auftrag.projekt);
    const QString abszisse = Achsenname(auftrag.abszisse, projekt.Diagramm.Abszisse);
    const QString ordinate = Achsenname(auftrag.ordinate, projekt.Diagramm.Ordinate);
    projekt.Diagramm.Abszisse = DiagrammgroessenIndex(abszisse);
    projekt.Diagramm.Ordinate = DiagrammgroessenIndex(ordinate);
    projekt = Durchgerechnet(std::move(projekt));
    if (format == "bmp" || format == "svg" || format == "pdf") {
        SchreibeDiagrammdatei(projekt, groesse, auftrag.ausgabe,
                              DiagrammformatNachEndung(auftrag.ausgabe));
        return;
    }
    BildSpeichern(Exportdiagramm(projekt, groesse).convertToFormat(QImage::Format_RGB32),
                  auftrag.ausgabe, format);
}

} // namespace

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
