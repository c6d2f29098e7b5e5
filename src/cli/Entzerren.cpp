/*
 * Stores a perspective correction in a project, computed from four image corners and the real
 * width and height of the rectangle they mark. AuftragLesen collects the arguments as text, and
 * Entzerren converts them, enters the correction and the scale, and saves. Numbers follow two
 * conventions: the corner list needs decimal points because commas separate its entries, while
 * width and height take either sign. A malformed call prints the usage text; this and a Fehler
 * return 1.
 */
#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Perspektive.h"
#include "model/Projektdatei.h"

#include <QLocale>
#include <optional>

namespace kinovark {

namespace {

const QString kAufruf = QStringLiteral(
    "Aufruf: kinovark-cli perspektive PROJEKT --ecken X1,Y1,X2,Y2,X3,Y3,X4,Y4 --breite B "
    "--hoehe H [--bild BREITExHÖHE] [--ausgabe NEU.Kinovark]\n"
    "Ecken in Bildpixeln (Dezimalpunkt), in beliebiger Reihenfolge; B und H in der "
    "Längeneinheit des Projekts\n");

// An empty ausgabe means that the project file itself is overwritten. Without bild, the
// calculation gets no image size.
struct Auftrag {
    QString projekt, ausgabe;
    QString ecken, breite, hoehe;
    std::optional<QSize> bild;
};

// Expects two whole numbers around a lower-case x: "1920x1080" gives 1920 by 1080. "1920x",
// "1920x1080x2" and sizes with a zero or negative side give an empty result.
std::optional<QSize> BildgroesseLesen(const QString& text) {
    const QStringList teile = text.split(QLatin1Char('x'));
    bool ok1 = false, ok2 = false;
    if (teile.size() != 2)
        return std::nullopt;
    const QSize groesse(teile[0].toInt(&ok1), teile[1].toInt(&ok2));
    return ok1 && ok2 && !groesse.isEmpty() ? std::optional(groesse) : std::nullopt;
}

// Liest die Argumente; leer bei einem falschen Aufruf.
std::optional<Auftrag> AuftragLesen(const QStringList& argumente) {
    Auftrag a;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        if (!argument.startsWith(QLatin1String("--"))) {
            // Just one file name is allowed; the target comes through --ausgabe, so a second bare
            // name makes the call invalid.
            if (!a.projekt.isEmpty())
                return std::nullopt;
            a.projekt = argument;
            continue;
        }
        if (i + 1 >= argumente.size())
            return std::nullopt;
        const QString& wert = argumente[++i];
        // The chain ends in a refusal for unknown switches. The --bild branch assigns within its
        // condition, so an unreadable size also falls through to that refusal.
        if (argument == QLatin1String("--ecken"))
            a.ecken = wert;
        else if (argument == QLatin1String("--breite"))
            a.breite = wert;
        else if (argument == QLatin1String("--hoehe"))
            a.hoehe = wert;
        else if (argument == QLatin1String("--ausgabe"))
            a.ausgabe = wert;
        else if (argument == QLatin1String("--bild") && (a.bild = BildgroesseLesen(wert)))
            continue;
        else
            return std::nullopt;
    }
    if (a.projekt.isEmpty() || a.ecken.isEmpty() || a.breite.isEmpty() || a.hoehe.isEmpty())
        return std::nullopt;
    return a;
}

// Needs exactly eight numbers. The flag alle is both loop condition and conversion result, so the
// loop stops at the first unreadable entry and the message shows the whole text. Blanks around a
// number are allowed.
std::array<QPointF, 4> EckenLesen(const QString& text) {
    const QStringList zahlen = text.split(QLatin1Char(','));
    std::array<double, 8> werte{};
    bool alle = zahlen.size() == 8;
    for (qsizetype i = 0; alle && i < 8; ++i)
        werte[size_t(i)] = QLocale::c().toDouble(zahlen[i].trimmed(), &alle);
    if (!alle)
        throw Fehler(
            QStringLiteral("'%1' sind keine vier Ecken X1,Y1,X2,Y2,X3,Y3,X4,Y4.").arg(text));
    // Consecutive numbers form a point: "10,20,300,20,…" starts with the corners (10, 20) and
    // (300, 20).
    return {QPointF(werte[0], werte[1]), QPointF(werte[2], werte[3]), QPointF(werte[4], werte[5]),
            QPointF(werte[6], werte[7])};
}

// Breite und Höhe mit Dezimalkomma oder -punkt, wie in Skripten üblich.
double Mass(const QString& text) {
    // The parser is handed the comma form, so "1.5" and "1,5" both arrive as "1,5".
    return LiesGleitkommawert(QString(text).replace(QLatin1Char('.'), QLatin1Char(',')));
}

// Liest das Projekt, setzt die Entzerrung samt dem Maßstab am Ursprung und schreibt es. Bei
// jedem Fehler bleibt die Datei unberührt.
void Entzerren(const Auftrag& a) {
    Projektdaten projekt;
    ProjektdateiLesen(projekt, a.projekt);
    // The conversions throw here, before the project is changed. Correction and scale below come
    // from this one result and must stay in step.
    const Perspektive p =
        PerspektiveAus(EckenLesen(a.ecken), Mass(a.breite), Mass(a.hoehe), a.bild);
    PerspektiveSchreiben(projekt.Zusatzdaten, p);
    MassstabEintragen(projekt.Einstellungen, p);
    // Saving is the last step, so a failure while reading or calculating leaves nothing half
    // written.
    ProjektdateiSchreiben(projekt, a.ausgabe.isEmpty() ? a.projekt : a.ausgabe);
}

} // namespace

int BefehlPerspektive(const QStringList& argumente) {
    const auto auftrag = AuftragLesen(argumente);
    if (!auftrag) {
        FehlerAusgeben(kAufruf);
        return 1;
    }
    try {
        Entzerren(*auftrag);
    } catch (const Fehler& fehler) {
        FehlerAusgeben(fehler.text() + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

} // namespace kinovark
