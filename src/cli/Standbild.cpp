#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Bilddatei.h"
#include "cli/Videoaufruf.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Projektdatei.h"
#include "model/Videosuche.h"
#include "model/Zeitlupe.h"
#include "video/Videoquelle.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <optional>

namespace kinovark {

namespace {

// Was standbild zeigen soll: ein Video, und in welcher Zeitlupe seine Zeiten gelten.
struct Standbildaufruf {
    QString video;
    std::optional<long double> projektfaktor; // aus dem Projekt
    std::optional<double> aufnahmerate;       // --aufnahmerate, vor dem Projekt
    int32_t zeit = 0;
    QString ausgabe;
};

bool IstProjekt(const QString& pfad) {
    return pfad.endsWith(QLatin1String(".Kinovark"), Qt::CaseInsensitive);
}

// Das Video eines Projekts: am gespeicherten Pfad, sonst neben der Projektdatei, wie im Fenster.
void ProjektLesen(Standbildaufruf& aufruf, const QString& pfad) {
    Projektdaten projekt;
    ProjektdateiLesen(projekt, pfad);
    aufruf.projektfaktor = Zeitlupenfaktor(projekt);
    const QString& gespeichert = projekt.Video.VideoDatei;
    const QString daneben = PfadNebenProjektdatei(pfad, gespeichert);
    aufruf.video = QFile::exists(gespeichert) || !QFile::exists(daneben) ? gespeichert : daneben;
}

double LiesAufnahmerate(const QString& text) {
    const double rate = LiesGleitkommawert(text);
    if (!std::isfinite(rate) || rate <= 0) {
        throw Fehler(QStringLiteral("Die Aufnahmerate muss größer als 0 sein."));
    }
    return rate;
}

// VIDEO|PROJEKT ZEIT AUSGABE [--aufnahmerate N]; false bei falscher Zahl der Argumente.
bool LiesAufruf(const QStringList& argumente, Standbildaufruf& aufruf) {
    QStringList rest;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        if (argumente[i] == QLatin1String("--aufnahmerate")) {
            if (++i == argumente.size()) {
                throw Fehler(QStringLiteral("Nach --aufnahmerate fehlt die Zahl der Bilder je "
                                            "Sekunde"));
            }
            aufruf.aufnahmerate = LiesAufnahmerate(argumente[i]);
        } else {
            rest << argumente[i];
        }
    }
    if (rest.size() != 3) {
        return false;
    }
    aufruf.zeit = LiesIntegerwert(rest[1]);
    aufruf.ausgabe = rest[2];
    if (IstProjekt(rest[0])) {
        ProjektLesen(aufruf, rest[0]);
    } else {
        aufruf.video = rest[0];
    }
    return true;
}

// Das Bild, das das Fenster bei `zeit` zeigt: der Schieberegler hält die Zeit im Video, in der
// Zeitlupe die Zeit der Aufnahme.
QImage Standbild(const Standbildaufruf& aufruf) {
    Videoquelle quelle;
    quelle.VideoAktivieren();
    VideoFuerAufrufOeffnen(quelle, aufruf.video);
    if (aufruf.aufnahmerate) {
        AufnahmerateAnwenden(quelle, *aufruf.aufnahmerate);
    } else if (aufruf.projektfaktor) {
        quelle.ZeitfaktorSetzen(*aufruf.projektfaktor);
    }
    quelle.VideoPositionSetzen(std::clamp(aufruf.zeit, 0, quelle.VideoDauerLesen()));
    QImage bild;
    if (!quelle.VideoBildHolen(bild)) {
        throw Fehler(
            MitPlatzhalter(QStringLiteral("Datei %s kann nicht geöffnet werden"), aufruf.video));
    }
    return bild;
}

} // namespace

int BefehlStandbild(const QStringList& argumente) {
    try {
        Standbildaufruf aufruf;
        if (!LiesAufruf(argumente, aufruf)) {
            FehlerAusgeben(QStringLiteral("Aufruf: kinovark-cli standbild VIDEO|PROJEKT ZEIT "
                                          "AUSGABE [--aufnahmerate N]\n"));
            return 1;
        }
        const QByteArray format = Bildformat(aufruf.ausgabe);
        BildSpeichern(Standbild(aufruf), aufruf.ausgabe, format);
    } catch (const Fehler& fehler) {
        FehlerAusgeben(fehler.text() + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

} // namespace kinovark
