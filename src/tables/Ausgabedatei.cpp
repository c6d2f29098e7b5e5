/*
 * Finds the name, type and folder under which an output is saved. Ausgabevorschlag builds the path
 * a save dialog starts with, AusgabedateiWaehlen settles name and type from the path and filter
 * chosen there, and AusgabeordnerMerken keeps the folder in QSettings, where the next proposal of
 * the same kind looks it up.
 */
#include "tables/Ausgabedatei.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace kinovark {

namespace {
// Der Schlüssel in den Einstellungen, in der Reihenfolge von Ausgabeart.
QString Schluessel(Ausgabeart art) {
    // The enum value is the index, so a new Ausgabeart needs its entry here at the same position.
    static const char* const arten[] = {"Tabelle", "Diagramm", "Druck"};
    return QStringLiteral("Ausgabeordner/") + QLatin1String(arten[static_cast<int>(art)]);
}

// Die Einstellungen des Programms, auch wenn die Anwendung (wie in Tests) keinen Namen trägt.
QSettings Einstellungen() {
    return QSettings(QStringLiteral("Kinovark"), QStringLiteral("Kinovark"));
}

QString GemerkterOrdner(Ausgabeart art) {
    const QString ordner = Einstellungen().value(Schluessel(art)).toString();
    // A remembered folder that no longer exists counts as none, so the proposal moves on to its
    // next choice.
    return !ordner.isEmpty() && QFileInfo(ordner).isDir() ? ordner : QString();
}

// "Excel-Datei (*.xls)" -> "xls"
QString Filterendung(const QString& eintrag) {
    return eintrag.section(QLatin1String("(*."), -1).section(QLatin1Char(')'), 0, 0);
}
} // namespace

Ausgabedatei AusgabedateiWaehlen(const QStringList& filtereintraege, const QString& gewaehlt,
                                 const QString& pfad) {
    // indexOf gives -1 for an unknown entry; max lifts it to 0, the first one.
    Ausgabedatei datei{static_cast<int>(std::max<qsizetype>(0, filtereintraege.indexOf(gewaehlt))),
                       pfad};
    const QString endung = QFileInfo(pfad).suffix();
    if (endung.isEmpty()) {
        if (!filtereintraege.isEmpty()) {
            // "Kurve" with "Excel-Datei (*.xls)" becomes "Kurve.xls".
            datei.pfad += QLatin1Char('.') + Filterendung(filtereintraege[datei.art]);
        }
        return datei;
    }
    for (int i = 0; i < filtereintraege.size(); ++i) {
        if (Filterendung(filtereintraege[i]).compare(endung, Qt::CaseInsensitive) == 0) {
            datei.art = i;
        }
    }
    return datei;
}

QString Ausgabevorschlag(const Projektdaten& projekt, Ausgabeart art, const QString& endung) {
    const QFileInfo projektdatei(projekt.Projektdatei);
    const QFileInfo video(projekt.Video.VideoDatei);
    QString ordner =
        projekt.Projektdatei.isEmpty() ? GemerkterOrdner(art) : projektdatei.absolutePath();
    if (ordner.isEmpty()) {
        ordner = projekt.Video.VideoDatei.isEmpty() ? QDir::homePath() : video.absolutePath();
    }
    const QString name =
        projekt.Projektdatei.isEmpty() ? video.completeBaseName() : projektdatei.completeBaseName();
    if (name.isEmpty()) {
        // With neither project nor video the result is a bare folder; callers must expect this and
        // add a name themselves.
        return ordner;
    }
    return QDir(ordner).filePath(name + QLatin1Char('.') + endung);
}

void AusgabeordnerMerken(Ausgabeart art, const QString& pfad) {
    Einstellungen().setValue(Schluessel(art), QFileInfo(pfad).absolutePath());
}

} // namespace kinovark
