/*
 * Follows a body through a video from a given start point and prints one line for each image in
 * which it was found. LiesAufruf builds and checks the order, Verfolge steps through the video and
 * collects the hits, and InsProjekt writes them into a project file if one was named. The lines go
 * out while the tracking runs, so they are already printed if saving to the project fails
 * afterwards. The return value tells scripts whether the run reached its end.
 */
#include "capture/Verfolgung.h"
#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Koerperaufruf.h"
#include "cli/Videoaufruf.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Koerper.h"
#include "model/Projektdatei.h"
#include "model/Projektsteuerung.h"
#include "video/Videoquelle.h"

#include <optional>

namespace kinovark {

namespace {

const QString kAufruf = QStringLiteral(
    "Aufruf: kinovark-cli verfolgen VIDEO --start ZEIT --x X --y Y [--bis ZEIT] [--schritt MS] "
    "[--vorlage N] [--schwelle S] [--projekt P.Kinovark [--koerper N]]\n");

// Rückgabewerte: 0 bis zum Ende verfolgt, 3 vorher abgebrochen, 1 Fehler.
constexpr int kAbgebrochen = 3;

struct Aufruf {
    QString video;
    Verfolgungsauftrag auftrag;
    QString projekt; // leer: nur ausgeben
};

Aufruf LiesAufruf(const QStringList& argumente) {
    Aufruf aufruf;
    // Optional values tell a missing option from a given 0, so "--start 0 --x 0 --y 0" is a valid
    // call.
    std::optional<int32_t> start;
    std::optional<double> x, y;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        if (!argument.startsWith(QLatin1String("--"))) {
            if (!aufruf.video.isEmpty()) {
                throw Fehler(kAufruf);
            }
            aufruf.video = argument;
            continue;
        }
        // Each option here takes a value, so one check covers them all. The value is consumed
        // unseen below, which is why it may itself begin with a minus sign, as in "--x -5".
        if (i + 1 >= argumente.size()) {
            throw Fehler(QStringLiteral("Zu %1 fehlt der Wert.").arg(argument));
        }
        const QString wert = argumente[++i];
        auto& a = aufruf.auftrag;
        if (argument == QLatin1String("--start")) {
            start = LiesIntegerwert(wert);
        } else if (argument == QLatin1String("--x")) {
            x = LiesGleitkommawert(wert);
        } else if (argument == QLatin1String("--y")) {
            y = LiesGleitkommawert(wert);
        } else if (argument == QLatin1String("--bis")) {
            a.Bis = LiesIntegerwert(wert);
        } else if (argument == QLatin1String("--schritt")) {
            a.Schritt = LiesIntegerwert(wert);
            if (a.Schritt <= 0) {
                throw Fehler(QStringLiteral("Die Schrittweite muss größer als 0 ms sein."));
            }
        } else if (argument == QLatin1String("--vorlage")) {
            a.Vorgaben.Vorlagengroesse = LiesIntegerwert(wert);
        } else if (argument == QLatin1String("--schwelle")) {
            a.Vorgaben.Schwelle = LiesGleitkommawert(wert);
        } else if (argument == QLatin1String("--projekt")) {
            aufruf.projekt = wert;
        } else {
            throw Fehler(QStringLiteral("Unbekannte Option %1.\n").arg(argument) + kAufruf);
        }
    }
    if (aufruf.video.isEmpty() || !start || !x || !y) {
        throw Fehler(kAufruf);
    }
    aufruf.auftrag.Start = *start;
    aufruf.auftrag.Punkt = QPointF(*x, *y);
    // Checked once after the loop, so the order of --vorlage and --schwelle on the command line
    // does not matter.
    VorgabenPruefen(aufruf.auftrag.Vorgaben);
    return aufruf;
}

// Eine Zeile je Bild: Zeit in ms, x und y mit einer Nachkommastelle, Sicherheit; Dezimalpunkt,
// gleich unter welchen Spracheinstellungen, damit Skripte die Zahlen lesen können.
QString Zeile(const Verfolgungsschritt& schritt) {
    const Suchergebnis& t = schritt.treffer;
    return QStringLiteral("%1\t%2\t%3\t%4\n")
        .arg(schritt.Bildzeit)
        .arg(t.Ort.x(), 0, 'f', 1)
        .arg(t.Ort.y(), 0, 'f', 1)
        .arg(t.Sicherheit, 0, 'f', 3);
}

// Called only for steps whose finding is not Gefunden. Leaving the image has its own text; every
// other finding is reported as an uncertain hit together with its certainty.
QString Abbruchgrund(const Verfolgungsschritt& schritt) {
    const QString bei = QStringLiteral("bei %1 ms: ").arg(schritt.Bildzeit);
    if (schritt.treffer.befund == Befund::BildVerlassen) {
        return bei + QStringLiteral("Der Körper verlässt das Bild.");
    }
    return bei + QStringLiteral("Der Körper wurde nicht sicher gefunden (Sicherheit %1).")
                     .arg(schritt.treffer.Sicherheit, 0, 'f', 3);
}

// Legt den Lauf als Punkte des Körpers der Befehlszeile im Projekt ab, wie es die Übernahme im
// Fenster tut; ein Körper eins hinter dem letzten wird dafür angelegt.
void InsProjekt(const QString& pfad, const std::vector<Laufpunkt>& lauf, const Zeitachse& zeiten) {
    Projektdaten gelesen;
    ProjektdateiLesen(gelesen, pfad);
    Projektsteuerung steuerung;
    steuerung.Ersetzen(std::move(gelesen));
    const int koerper = KoerperwahlDerBefehlszeile().value_or(0);
    // Rejected before anything is created or chosen: the centre of mass is not a body that could
    // take points.
    if (koerper == kSchwerpunkt)
        throw Fehler(QStringLiteral("In den Schwerpunkt lässt sich nicht verfolgen."));
    // Body indices start at 0, so an index equal to the count is the next free one: with two
    // bodies, 0 and 1 exist and 2 creates the third. The body has to exist before KoerperWaehlen
    // selects it.
    if (koerper == KoerperAnzahl(steuerung.Daten()))
        steuerung.KoerperAnlegen();
    steuerung.KoerperWaehlen(koerper);
    steuerung.LaufUebernehmen(lauf, steuerung.Daten().Einstellungen.Videozeit, zeiten);
    // Written back to the path it was read from, and only as the last step, so an error thrown
    // further up leaves the project file as it was.
    ProjektdateiSchreiben(steuerung.Daten(), pfad);
}

// Returns 0 or kAbgebrochen. Errors leave as exceptions and become 1 in BefehlVerfolgen.
int Verfolge(const Aufruf& aufruf) {
    Videoquelle quelle;
    VideoFuerAufrufOeffnen(quelle, aufruf.video);
    Verfolgung lauf(quelle, aufruf.auftrag);
    std::vector<Laufpunkt> punkte;
    const auto aufnehmen = [&](const Verfolgungsschritt& schritt) {
        Ausgeben(Zeile(schritt));
        punkte.push_back({schritt.Bildzeit, schritt.treffer.Ort, true});
    };
    // The start point is taken without looking at its finding; only the steps that follow can end
    // the run early.
    aufnehmen(lauf.Anfang());
    int ergebnis = 0;
    while (const auto schritt = lauf.Weiter()) {
        // The failed step is printed as a reason but not stored, so punkte holds only the start
        // point and confirmed hits.
        if (schritt->treffer.befund != Befund::Gefunden) {
            Ausgeben(QStringLiteral("Abbruch\t") + Abbruchgrund(*schritt) + QLatin1Char('\n'));
            ergebnis = kAbgebrochen;
            break;
        }
        aufnehmen(*schritt);
    }
    // Also runs after an early stop: the points found until then are saved, and the return value
    // is still 3.
    if (!aufruf.projekt.isEmpty())
        InsProjekt(aufruf.projekt, punkte, quelle.Zeiten());
    return ergebnis;
}

} // namespace

int BefehlVerfolgen(const QStringList& argumente) {
    // LiesAufruf is called inside the lambda so that its errors are turned into a message too.
    return MitFehlermeldung([&] { return Verfolge(LiesAufruf(argumente)); });
}

} // namespace kinovark
