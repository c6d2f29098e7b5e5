/*
 * Turns command line arguments into a table request and, in a second step, into a filled table.
 * LiesTabellenaufruf works without the project, so it can only collect column names that are not
 * among the fixed ones. TabelleAusProjekt then reads the project and computes its values, and
 * BerechneteSpalten checks the collected names against the quantities the project defines. A
 * misspelled column is therefore reported only after the project has been read.
 */
#include "cli/Tabellenaufruf.h"
#include "cli/Koerperaufruf.h"

#include "common/Fehler.h"
#include "model/Groessen.h"
#include "model/Groessenwahl.h"
#include "model/Kinematik.h"
#include "model/Projektdatei.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>

namespace kinovark {

namespace {

struct Spaltenname {
    const char* name;
    Spalte spalte;
};

// Die Namen der Spalten auf der Befehlszeile: die kurzen und die des Spaltendialogs.
constexpr Spaltenname kSpaltennamen[] = {
    {"Nr", Spalte::Nummer}, {"Nummer", Spalte::Nummer}, {"t", Spalte::t},   {"x", Spalte::x},
    {"y", Spalte::y},       {"v", Spalte::v},           {"vx", Spalte::vx}, {"vy", Spalte::vy},
    {"a", Spalte::a},       {"ax", Spalte::ax},         {"ay", Spalte::ay}};

// Die Reihenfolge der festen Namen spielt keine Rolle: die Tabelle ordnet die Spalten selbst.
// Andere Namen gelten als berechnete Größen und werden geprüft, wenn das Projekt gelesen ist.
void LiesSpalten(const QString& liste, Tabellenaufruf& aufruf) {
    // Both selections start afresh, so the default of all columns is dropped and a second
    // --spalten replaces the first. Setting an empty list, instead of leaving the optional unset,
    // also switches off the project's own choice of computed columns. Example: "t, x,Ekin" sets
    // the flags for t and x and leaves Ekin in berechnete.
    aufruf.spalten = {};
    aufruf.berechnete = QStringList{};
    for (const QString& roh : liste.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = roh.trimmed();
        // The comparison is case-sensitive: "nr" does not match "Nr" and goes on as a computed
        // quantity.
        const auto* gefunden = std::find_if(std::begin(kSpaltennamen), std::end(kSpaltennamen),
                                            [&](const Spaltenname& n) { return name == n.name; });
        if (gefunden == std::end(kSpaltennamen))
            *aufruf.berechnete << name;
        else
            aufruf.spalten[static_cast<size_t>(gefunden->spalte)] = true;
    }
    // A list such as "," gets here with nothing chosen, because empty parts are skipped above.
    if (std::find(aufruf.spalten.begin(), aufruf.spalten.end(), true) == aufruf.spalten.end() &&
        aufruf.berechnete->isEmpty()) {
        throw Fehler(QStringLiteral("Es ist keine Spalte gewählt"));
    }
}

// Die berechneten Spalten des Aufrufs, sonst die, die die Tabelle des Projekts zeigt.
QStringList BerechneteSpalten(const Tabellenaufruf& aufruf, const Projektdaten& projekt) {
    // Unset means that --spalten was not given; a list that is set but empty means that only fixed
    // columns were named, and then no computed column is added.
    if (!aufruf.berechnete)
        return Zusatzspalten(projekt);
    const QStringList moeglich = BerechneteGroessennamen(GroessenLesen(projekt.Zusatzdaten));
    for (const QString& name : *aufruf.berechnete) {
        if (!moeglich.contains(name)) {
            throw Fehler(MitPlatzhalter(QStringLiteral("Unbekannte Spalte '%s'; möglich sind "
                                                       "Nr (oder Nummer), t, x, y, v, vx, vy, "
                                                       "a, ax, ay und %1")
                                            .arg(moeglich.join(QStringLiteral(", "))),
                                        name));
        }
    }
    return *aufruf.berechnete;
}

} // namespace

Tabellenaufruf LiesTabellenaufruf(const QStringList& argumente, bool querErlaubt,
                                  bool& vollstaendig) {
    Tabellenaufruf aufruf;
    QStringList dateien;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        if (argument == QLatin1String("--spalten")) {
            if (++i == argumente.size()) {
                throw Fehler(QStringLiteral("Nach --spalten fehlt die Liste der Spalten"));
            }
            LiesSpalten(argumente[i], aufruf);
        } else if (argument.startsWith(QLatin1String("--spalten="))) {
            // The prefix "--spalten=" is 10 characters long, so mid(10) is the list itself.
            LiesSpalten(argument.mid(10), aufruf);
        } else if (querErlaubt && argument == QLatin1String("--quer")) {
            aufruf.quer = true;
        } else if (argument.startsWith(QLatin1String("--"))) {
            // Must come after the known options. It also catches --quer where the caller does not
            // allow it.
            throw Fehler(MitPlatzhalter(QStringLiteral("Unbekannte Option %s"), argument));
        } else {
            dateien << argument;
        }
    }
    // With a wrong number of files both paths stay empty, so callers must check vollstaendig
    // before they use them.
    vollstaendig = dateien.size() == 2;
    if (vollstaendig) {
        aufruf.projekt = dateien[0];
        aufruf.ausgabe = dateien[1];
    }
    return aufruf;
}

Auswahltabelle TabelleAusProjekt(const Tabellenaufruf& aufruf, Projektdaten& projekt,
                                 Zellinhalt inhalt) {
    ProjektFuerBefehlLesen(projekt, aufruf.projekt);
    projekt.Projektdatei = QFileInfo(aufruf.projekt).absoluteFilePath();
    // The values must be computed before the table is filled from them; the caller's projekt keeps
    // the computed state as well.
    projekt = Durchgerechnet(std::move(projekt));
    Auswahltabelle tabelle;
    FuelleAuswahltabelle(tabelle, projekt, aufruf.spalten, inhalt,
                         BerechneteSpalten(aufruf, projekt));
    return tabelle;
}

} // namespace kinovark
