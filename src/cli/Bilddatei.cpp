/*
 * Derives the image format from the file name and writes the image so that the target file is
 * replaced only on success. Both functions report failure by throwing Fehler.
 */
#include "cli/Bilddatei.h"

#include "common/Fehler.h"

#include <QFileInfo>
#include <QSaveFile>

namespace kinovark {

QByteArray Bildformat(const QString& ausgabe) {
    // Only the part after the last dot counts, in any case: "Bild.v2.PNG" gives "png".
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

void BildSpeichern(const QImage& bild, const QString& ausgabe, const QByteArray& format) {
    QSaveFile datei(ausgabe);
    // Stops at the first step that fails. Without commit, QSaveFile discards its temporary file
    // when it is destroyed.
    if (!datei.open(QIODevice::WriteOnly) || !bild.save(&datei, format.constData()) ||
        !datei.commit()) {
        throw Fehler(
            MitPlatzhalter(QStringLiteral("Datei %s kann nicht erstellt werden"), ausgabe));
    }
}

} // namespace kinovark
