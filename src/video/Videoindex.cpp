/*
 * Supplies the FFMS2 index of a video, from a cache on disk where possible. IndexLaden derives the
 * cache file's name from the video, tries to read that file, and on a miss scans the video and
 * stores the result for the next time. A null result from the cache means a miss, not an error.
 */
#include "video/Videoindex.h"

#include "video/FfmsFehler.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace kinovark {
namespace {

// Alle Programme von Kinovark (Fenster und Kommandozeile) teilen sich die Indexdateien.
QString Indexpfad(const QFileInfo& video) {
    // Size and modification time are part of the key, so a video changed in place gets another
    // name and its old index is no longer found.
    const QString schluessel = video.absoluteFilePath() + QLatin1Char('|') +
                               QString::number(video.size()) + QLatin1Char('|') +
                               QString::number(video.lastModified().toMSecsSinceEpoch());
    const QByteArray name =
        QCryptographicHash::hash(schluessel.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/kinovark/videoindex/") + QString::fromLatin1(name) +
           QStringLiteral(".ffindex");
}

FfmsIndex AusZwischenspeicher(const QString& indexpfad, const QByteArray& videopfad) {
    QFile datei(indexpfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    const QByteArray inhalt = datei.readAll();
    datei.close();
    FfmsFehler fehler;
    FfmsIndex index(FFMS_ReadIndexFromBuffer(reinterpret_cast<const uint8_t*>(inhalt.constData()),
                                             std::size_t(inhalt.size()), &fehler));
    // A damaged cache file yields null, and an index made from another video is dropped; both lead
    // to a new scan.
    if (index && FFMS_IndexBelongsToFile(index.get(), videopfad.constData(), &fehler) != 0) {
        index.reset();
    }
    return index;
}

// Ein Index, der sich nicht ablegen lässt, kostet nur Zeit beim nächsten Öffnen.
void InZwischenspeicher(const QString& indexpfad, FFMS_Index* index) {
    uint8_t* puffer = nullptr;
    std::size_t groesse = 0;
    FfmsFehler fehler;
    if (FFMS_WriteIndexToBuffer(&puffer, &groesse, index, &fehler) != 0) {
        return;
    }
    // FFMS_FreeIndexBuffer takes the address of the pointer, so the guard holds &puffer; puffer
    // must be declared before it to outlive it.
    const std::unique_ptr<uint8_t*, FreigabeMit<FFMS_FreeIndexBuffer>> besitz(&puffer);
    QDir().mkpath(QFileInfo(indexpfad).absolutePath());
    // QSaveFile replaces the target only on commit, so another program never reads a half-written
    // index.
    QSaveFile datei(indexpfad);
    if (datei.open(QIODevice::WriteOnly)) {
        datei.write(reinterpret_cast<const char*>(puffer), qint64(groesse));
        datei.commit();
    }
}

int Fortschrittsmeldung(int64_t aktuell, int64_t gesamt, void* privat) {
    const auto& fortschritt = *static_cast<const Indizierfortschritt*>(privat);
    // A total of 0 gives 0 percent; 50 of 200 gives 25. Returning nonzero makes FFMS2 cancel the
    // scan.
    const int prozent = gesamt > 0 ? int(aktuell * 100 / gesamt) : 0;
    return fortschritt(prozent) ? 1 : 0;
}

FfmsIndex Indizieren(const QByteArray& videopfad, const Indizierfortschritt& fortschritt) {
    FfmsFehler fehler;
    FfmsIndexer indexer(FFMS_CreateIndexer(videopfad.constData(), &fehler));
    if (!indexer) {
        fehler.Werfen();
    }
    if (fortschritt) {
        // FFMS2 gets only a pointer to fortschritt, which stays valid because the scan ends within
        // this function.
        FFMS_SetProgressCallback(indexer.get(), Fortschrittsmeldung,
                                 const_cast<Indizierfortschritt*>(&fortschritt));
    }
    // FFMS_DoIndexing2 gibt den Indexer in jedem Fall selbst frei. Ein Lesefehler mitten im
    // Video beendet die Spur dort, so dass ein abgeschnittenes Video bis dahin spielbar bleibt.
    FfmsIndex index(FFMS_DoIndexing2(indexer.release(), FFMS_IEH_STOP_TRACK, &fehler));
    if (!index) {
        fehler.Werfen();
    }
    return index;
}

} // namespace

FfmsIndex IndexLaden(const QString& pfad, const Indizierfortschritt& fortschritt) {
    const QFileInfo video(pfad);
    const QByteArray videopfad = QFile::encodeName(pfad);
    const QString indexpfad = Indexpfad(video);
    if (video.isFile()) {
        if (FfmsIndex index = AusZwischenspeicher(indexpfad, videopfad)) {
            return index;
        }
    }
    FfmsIndex index = Indizieren(videopfad, fortschritt);
    InZwischenspeicher(indexpfad, index.get());
    return index;
}

} // namespace kinovark
