#include "cli/Tabellenaufruf.h"
#include "cli/Koerperaufruf.h"

#include "common/Fehler.h"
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

// Die Reihenfolge der Namen spielt keine Rolle: die Tabelle ordnet die Spalten selbst.
Spaltenauswahl LiesSpalten(const QString& liste) {
    Spaltenauswahl auswahl{};
    for (const QString& name : liste.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto* gefunden =
            std::find_if(std::begin(kSpaltennamen), std::end(kSpaltennamen),
                         [&](const Spaltenname& n) { return name.trimmed() == n.name; });
        if (gefunden == std::end(kSpaltennamen)) {
            throw Fehler(MitPlatzhalter(QStringLiteral("Unbekannte Spalte '%s'; möglich sind "
                                                       "Nr (oder Nummer), t, x, y, v, vx, vy, "
                                                       "a, ax und ay"),
                                        name));
        }
        auswahl[static_cast<size_t>(gefunden->spalte)] = true;
    }
    if (std::find(auswahl.begin(), auswahl.end(), true) == auswahl.end()) {
        throw Fehler(QStringLiteral("Es ist keine Spalte gewählt"));
    }
    return auswahl;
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
            aufruf.spalten = LiesSpalten(argumente[i]);
        } else if (argument.startsWith(QLatin1String("--spalten="))) {
            aufruf.spalten = LiesSpalten(argument.mid(10));
        } else if (querErlaubt && argument == QLatin1String("--quer")) {
            aufruf.quer = true;
        } else if (argument.startsWith(QLatin1String("--"))) {
            throw Fehler(MitPlatzhalter(QStringLiteral("Unbekannte Option %s"), argument));
        } else {
            dateien << argument;
        }
    }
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
    projekt = Durchgerechnet(std::move(projekt));
    Auswahltabelle tabelle;
    FuelleAuswahltabelle(tabelle, projekt, aufruf.spalten, inhalt);
    return tabelle;
}

} // namespace kinovark
