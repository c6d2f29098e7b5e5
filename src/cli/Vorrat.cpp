/*
 * Measures how a video fits into the image store: it decodes the video once completely, then
 * prints the size, the time taken and the peak memory. LiesAufruf turns the arguments into a
 * Vorratsaufruf, and Vorrat opens the source, waits for the store and reads its figures. With
 * --nachlauf it then sleeps and reports how much computing time the process still used meanwhile.
 * Errors at any of these steps end in MitFehlermeldung.
 */
#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Videoaufruf.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "video/Videoquelle.h"

#include <QElapsedTimer>
#include <QThread>
#include <sys/resource.h>

namespace kinovark {

namespace {

const QString kAufruf =
    QStringLiteral("Aufruf: kinovark-cli vorrat VIDEO [--speicher MB] [--nachlauf SEKUNDEN]\n");

struct Vorratsaufruf {
    QString video;
    Vorratseinstellung einstellung = Videoquelle::StandardVorrat();
    int32_t nachlauf = 0;
};

// Reads the value after the option at i and moves i onto it, so the caller's loop continues behind
// the value. The text in was becomes the subject of the error message.
int32_t NichtNegativ(const QStringList& argumente, qsizetype& i, const QString& was) {
    if (++i == argumente.size())
        throw Fehler(kAufruf);
    const int32_t wert = LiesIntegerwert(argumente[i]);
    if (wert < 0)
        throw Fehler(QStringLiteral("%1 darf nicht negativ sein.").arg(was));
    return wert;
}

// Rechenzeit des ganzen Prozesses in Sekunden.
double Rechenzeit() {
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    const auto sekunden = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
    };
    // User and kernel time are added, and RUSAGE_SELF covers all threads, so the sum can grow
    // faster than the clock on the wall.
    return sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime);
}

// Der höchste Arbeitsspeicher, den der Prozess bisher belegte, in Bytes.
std::size_t HoechsterSpeicher() {
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    // Linux reports ru_maxrss in kilobytes, hence the factor 1024.
    return std::size_t(verbrauch.ru_maxrss) * 1024;
}

Vorratsaufruf LiesAufruf(const QStringList& argumente) {
    Vorratsaufruf aufruf;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        if (argument == QLatin1String("--speicher")) {
            // Shifting by 20 bits turns megabytes into bytes: 512 becomes 536870912. The
            // conversion to size_t comes first, because the shift would overflow 32 bits from 2048
            // MB on.
            aufruf.einstellung.grenzen.speicher =
                std::size_t(NichtNegativ(argumente, i, QStringLiteral("Der Speicher"))) << 20;
        } else if (argument == QLatin1String("--nachlauf")) {
            aufruf.nachlauf = NichtNegativ(argumente, i, QStringLiteral("Der Nachlauf"));
        } else if (aufruf.video.isEmpty() && !argument.startsWith(QLatin1String("--"))) {
            // Only the first plain argument becomes the video; a second one ends up in the error
            // branch below.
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
    // One megabyte is 1024 * 1024 bytes here, so 1572864 bytes give "1.5".
    return QString::number(double(bytes) / (1 << 20), 'f', 1);
}

// Decodiert das Video einmal ganz in den Vorrat, wie das Fenster es im Hintergrund tut, und
// meldet, was er belegt und wie lange es dauerte; Dezimalpunkt, damit Skripte es lesen können.
// Mit Nachlauf wartet es danach und meldet, wie viel der Prozess in der Zeit noch rechnete.
void Vorrat(const Vorratsaufruf& aufruf) {
    Videoquelle quelle(Videoquelle::StandardSpeicherbudget(), 0, aufruf.einstellung);
    QElapsedTimer uhr;
    // Started before the video is opened, so the first duration printed includes opening, while
    // stand.sekunden covers the pass alone.
    uhr.start();
    VideoFuerAufrufOeffnen(quelle, aufruf.video);
    // The figures are read only after this wait; before it they would describe a store that is
    // still being filled.
    quelle.VorratAbwarten();
    const double sekunden = double(uhr.nsecsElapsed()) * 1e-9;
    const Vorratsstand stand = quelle.VorratStand();
    const std::size_t verdichtet = stand.speicherBytes + stand.platteBytes;
    // Keeps the average per image from dividing by zero when the store stayed empty. The line with
    // %1 still prints the real count.
    const int bilder = std::max(stand.bilder, 1);
    // Each arg call fills the lowest number left, so the calls must stay in the order of the
    // placeholders.
    Ausgeben(QStringLiteral("Bilder im Vorrat: %1 von %2\n"
                            "Verdichtet: %3 MB, %4 KB je Bild, %5 % der Rohdaten\n"
                            "Im Arbeitsspeicher: %6 MB\n"
                            "In der Datei: %7 MB\n"
                            "Dauer: %8 s, davon der Durchlauf %9 s\n"
                            "Höchster Arbeitsspeicher des Prozesses: %10 MB\n")
                 .arg(stand.bilder)
                 .arg(stand.anzahl)
                 .arg(Megabyte(verdichtet))
                 .arg(double(verdichtet) / bilder / 1024, 0, 'f', 1)
                 .arg(stand.rohBytes ? 100.0 * double(verdichtet) / double(stand.rohBytes) : 0.0, 0,
                      'f', 1)
                 .arg(Megabyte(stand.speicherBytes))
                 .arg(Megabyte(stand.platteBytes))
                 .arg(sekunden, 0, 'f', 2)
                 .arg(stand.sekunden, 0, 'f', 2)
                 .arg(Megabyte(HoechsterSpeicher())));
    if (aufruf.nachlauf > 0) {
        const double vorher = Rechenzeit();
        uhr.restart();
        QThread::sleep(static_cast<unsigned long>(aufruf.nachlauf));
        // Divides by the time measured, not by the time requested, because sleep may last longer.
        // Example: 0.05 s of computing during 10 s gives 0.5 % of one core; several busy threads
        // can exceed 100 %.
        const double prozent = 100 * (Rechenzeit() - vorher) / (double(uhr.nsecsElapsed()) * 1e-9);
        Ausgeben(QStringLiteral("Rechenzeit danach: %1 % eines Kerns\n").arg(prozent, 0, 'f', 2));
    }
}

} // namespace

int BefehlVorrat(const QStringList& argumente) {
    return MitFehlermeldung([&] {
        Vorrat(LiesAufruf(argumente));
        return 0;
    });
}

} // namespace kinovark
