/*
 * Simulates repeated clicks on the step button and prints the frame reached after each one.
 * LiesAufruf turns the arguments into a Schrittaufruf, and Schritte opens the video and walks its
 * time axis. The current time and the frame shown at it are tracked separately, since a step may
 * land between two frame times. Errors in the call and in the video pass through the same
 * MitFehlermeldung wrapper.
 */
#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Videoaufruf.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Zeitachse.h"
#include "video/Videoquelle.h"

#include <algorithm>
#include <optional>

namespace kinovark {

namespace {

const QString kAufruf =
    QStringLiteral("Aufruf: kinovark-cli schritte VIDEO [--schritt SEKUNDEN|bild] [--anzahl N] "
                   "[--ab ZEIT] [--aufnahmerate N]\n");

struct Schrittaufruf {
    QString video;
    std::optional<int32_t> schritt; // ms; ohne: ein Bild
    int anzahl = 20;
    int32_t ab = 0;
    std::optional<double> aufnahmerate;
};

// Eine Schrittweite wie im Feld "Bildfortschritt (in s)": Sekunden, auf ganze ms gerundet.
int32_t LiesSchritt(const QString& text) {
    const int32_t ms = Runden(LiesGleitkommawert(text) * 1000.0L);
    if (ms <= 0)
        throw Fehler(QStringLiteral("Die Schrittweite muss größer als 0 s sein."));
    return ms;
}

// Accepts one video and switches with a value each; a second bare name throws the usage text.
// Later switches override earlier ones.
Schrittaufruf LiesAufruf(const QStringList& argumente) {
    Schrittaufruf aufruf;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        if (!argument.startsWith(QLatin1String("--"))) {
            if (!aufruf.video.isEmpty())
                throw Fehler(kAufruf);
            aufruf.video = argument;
            continue;
        }
        if (i + 1 >= argumente.size())
            throw Fehler(QStringLiteral("Zu %1 fehlt der Wert.").arg(argument));
        const QString wert = argumente[++i];
        if (argument == QLatin1String("--schritt")) {
            // "bild" clears the step again, so the length of one frame is filled in once the
            // video's time axis is known.
            aufruf.schritt =
                wert == QLatin1String("bild") ? std::nullopt : std::optional(LiesSchritt(wert));
        } else if (argument == QLatin1String("--anzahl")) {
            aufruf.anzahl = LiesIntegerwert(wert);
            if (aufruf.anzahl < 1)
                throw Fehler(QStringLiteral("Die Anzahl muss mindestens 1 sein."));
        } else if (argument == QLatin1String("--ab")) {
            aufruf.ab = LiesIntegerwert(wert);
        } else if (argument == QLatin1String("--aufnahmerate")) {
            aufruf.aufnahmerate = LiesGleitkommawert(wert);
            // The negated comparison refuses NaN as well as zero and negative rates.
            if (!(*aufruf.aufnahmerate > 0))
                throw Fehler(QStringLiteral("Die Aufnahmerate muss größer als 0 sein."));
        } else {
            throw Fehler(QStringLiteral("Unbekannte Option %1.\n").arg(argument) + kAufruf);
        }
    }
    if (aufruf.video.isEmpty())
        throw Fehler(kAufruf);
    return aufruf;
}

// Eine Zeile je Klick: Nummer des Bildes, seine Zeit in ganzen ms und genau (ms mit sechs
// Nachkommastellen); Dezimalpunkt, damit Skripte die Zahlen lesen können.
QString Zeile(const Zeitachse& achse, int bild) {
    return QStringLiteral("%1\t%2\t%3\n")
        .arg(bild)
        .arg(achse.Bildzeit(bild))
        .arg(double(achse.GenaueBildzeit(bild)), 0, 'f', 6);
}

void Schritte(const Schrittaufruf& aufruf) {
    Videoquelle quelle;
    VideoFuerAufrufOeffnen(quelle, aufruf.video);
    // The recording rate has to be applied before the time axis is used, because step, start time
    // and frame times are all taken from it.
    if (aufruf.aufnahmerate)
        AufnahmerateAnwenden(quelle, *aufruf.aufnahmerate);
    const Zeitachse& achse = quelle.Zeiten();
    const int32_t schritt = aufruf.schritt.value_or(EinBildSchritt(achse));
    // A start before 0 or beyond the end is moved to the nearest limit.
    int32_t videozeit = std::clamp(aufruf.ab, 0, achse.Dauer());
    QString text;
    // Prints up to anzahl lines. The line is added before the test for the last frame, so that
    // frame still appears and the list then ends early.
    for (int k = 0; k < aufruf.anzahl; ++k) {
        const int bild = achse.BildBei(videozeit);
        text += Zeile(achse, bild);
        if (bild + 1 >= achse.Anzahl())
            break;
        // The next time depends on the current time and the time of the frame shown, and is capped
        // at the duration so the next lookup stays within the video.
        videozeit =
            std::min(achse.Dauer(), Schrittziel(achse, videozeit, schritt, achse.Bildzeit(bild)));
    }
    Ausgeben(text);
}

} // namespace

int BefehlSchritte(const QStringList& argumente) {
    // The arguments are parsed inside the lambda, so a Fehler from LiesAufruf is raised within
    // MitFehlermeldung too.
    return MitFehlermeldung([&] {
        Schritte(LiesAufruf(argumente));
        return 0;
    });
}

} // namespace kinovark
