#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Videoaufruf.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "video/Videoquelle.h"

#include <QElapsedTimer>

namespace kinovark {

namespace {

const QString kAufruf = QStringLiteral("Aufruf: kinovark-cli vorrat VIDEO [--speicher MB]\n");

struct Vorratsaufruf {
    QString video;
    Vorratseinstellung einstellung = Videoquelle::StandardVorrat();
};

Vorratsaufruf LiesAufruf(const QStringList& argumente) {
    Vorratsaufruf aufruf;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        if (argument == QLatin1String("--speicher")) {
            if (++i == argumente.size())
                throw Fehler(kAufruf);
            const int32_t mb = LiesIntegerwert(argumente[i]);
            if (mb < 0)
                throw Fehler(QStringLiteral("Der Speicher darf nicht negativ sein."));
            aufruf.einstellung.grenzen.speicher = std::size_t(mb) << 20;
        } else if (aufruf.video.isEmpty() && !argument.startsWith(QLatin1String("--"))) {
            aufruf.video = argument;
        } else {
            throw Fehler(QStringLiteral("Unbekannte Option %1.\n").arg(argument) + kAufruf);
        }
    }
    if (aufruf.video.isEmpty())
        throw Fehler(kAufruf);
    // Hier wartet niemand auf ein Bild: der Durchlauf beginnt sofort.
    aufruf.einstellung.ruhe = {};
    return aufruf;
}

QString Megabyte(std::size_t bytes) {
    return QString::number(double(bytes) / (1 << 20), 'f', 1);
}

// Decodiert das Video einmal ganz in den Vorrat, wie das Fenster es im Hintergrund tut, und
// meldet, was er belegt und wie lange es dauerte; Dezimalpunkt, damit Skripte es lesen können.
void Vorrat(const Vorratsaufruf& aufruf) {
    Videoquelle quelle(Videoquelle::StandardSpeicherbudget(), 0, aufruf.einstellung);
    QElapsedTimer uhr;
    uhr.start();
    VideoFuerAufrufOeffnen(quelle, aufruf.video);
    quelle.VorratAbwarten();
    const double sekunden = double(uhr.nsecsElapsed()) * 1e-9;
    const Vorratsstand stand = quelle.VorratStand();
    const std::size_t verdichtet = stand.speicherBytes + stand.platteBytes;
    const int bilder = std::max(stand.bilder, 1);
    Ausgeben(QStringLiteral("Bilder im Vorrat: %1 von %2\n"
                            "Verdichtet: %3 MB, %4 KB je Bild, %5 % der Rohdaten\n"
                            "Im Arbeitsspeicher: %6 MB\n"
                            "In der Datei: %7 MB\n"
                            "Dauer: %8 s\n")
                 .arg(stand.bilder)
                 .arg(stand.anzahl)
                 .arg(Megabyte(verdichtet))
                 .arg(double(verdichtet) / bilder / 1024, 0, 'f', 1)
                 .arg(stand.rohBytes ? 100.0 * double(verdichtet) / double(stand.rohBytes) : 0.0, 0,
                      'f', 1)
                 .arg(Megabyte(stand.speicherBytes))
                 .arg(Megabyte(stand.platteBytes))
                 .arg(sekunden, 0, 'f', 2));
}

} // namespace

int BefehlVorrat(const QStringList& argumente) {
    return MitFehlermeldung([&] {
        Vorrat(LiesAufruf(argumente));
        return 0;
    });
}

} // namespace kinovark
