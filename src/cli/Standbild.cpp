#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "video/Videoquelle.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace kinovark {

namespace {

// Das Bildformat folgt der Endung der Ausgabedatei.
QByteArray Bildformat(const QString& ausgabe) {
    const QString endung = QFileInfo(ausgabe).suffix().toLower();
    for (const char* format : {"png", "ppm", "bmp", "jpg", "jpeg"}) {
        if (endung == QLatin1String(format)) {
            return format;
        }
    }
    throw Fehler(MitPlatzhalter(
        QStringLiteral("Das Bildformat von %s ist unbekannt (png, ppm, bmp, jpg oder jpeg)"),
        ausgabe));
}

// Das Bild, das das Fenster bei `zeit` zeigt: der Schieberegler hält die Zeit im Video.
QImage Standbild(const QString& video, int32_t zeit) {
    Videoquelle quelle;
    quelle.VideoAktivieren();
    quelle.VideoOeffnen(video);
    quelle.VideoPositionSetzen(std::clamp(zeit, 0, quelle.VideoDauerLesen()));
    QImage bild;
    if (!quelle.VideoBildHolen(bild)) {
        throw Fehler(MitPlatzhalter(QStringLiteral("Datei %s kann nicht geöffnet werden"), video));
    }
    return bild;
}

void Speichern(const QImage& bild, const QString& ausgabe, const QByteArray& format) {
    QSaveFile datei(ausgabe);
    if (!datei.open(QIODevice::WriteOnly) || !bild.save(&datei, format.constData()) ||
        !datei.commit()) {
        throw Fehler(
            MitPlatzhalter(QStringLiteral("Datei %s kann nicht erstellt werden"), ausgabe));
    }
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
        Speichern(Standbild(argumente[0], zeit), argumente[2], format);
    } catch (const Fehler& fehler) {
        FehlerAusgeben(fehler.text() + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

} // namespace kinovark
