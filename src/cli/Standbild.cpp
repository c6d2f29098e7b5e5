#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Bilddatei.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "video/Videoquelle.h"

#include <algorithm>

namespace kinovark {

namespace {

// Das Bild, das das Fenster bei `zeit` zeigt: der Schieberegler hält die Zeit im Video.
QImage Standbild(const QString& video, int32_t zeit) {
    Videoquelle quelle;
    quelle.VideoAktivieren();
    try {
        quelle.VideoOeffnen(video);
    } catch (const Fehler& fehler) {
        // Wie im Fenster die eigene Meldung, dahinter die Auskunft des Decoders.
        throw Fehler(QStringLiteral("Die ausgewählte Datei kann nicht wiedergegeben werden. ") +
                     fehler.text());
    }
    quelle.VideoPositionSetzen(std::clamp(zeit, 0, quelle.VideoDauerLesen()));
    QImage bild;
    if (!quelle.VideoBildHolen(bild)) {
        throw Fehler(MitPlatzhalter(QStringLiteral("Datei %s kann nicht geöffnet werden"), video));
    }
    return bild;
}

} // namespace

int BefehlStandbild(const QStringList& argumente) {
    if (argumente.size() != 3) {
        FehlerAusgeben(QStringLiteral("Aufruf: kinovark-cli standbild VIDEO ZEIT AUSGABE\n"));
        return 2;
    }
    try {
        const QByteArray format = Bildformat(argumente[2]);
        const int32_t zeit = LiesIntegerwert(argumente[1]);
        BildSpeichern(Standbild(argumente[0], zeit), argumente[2], format);
    } catch (const Fehler& fehler) {
        FehlerAusgeben(fehler.text() + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

} // namespace kinovark
