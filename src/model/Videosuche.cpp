/*
 * Both functions work on the text of a path and never ask whether the file exists. Either
 * separator counts, whichever comes last.
 */
#include "model/Videosuche.h"

#include "common/Windows1252.h"

#include <algorithm>
#include <string_view>

namespace kinovark {

namespace {
constexpr qsizetype PfadPlatz = 255;

qsizetype LetzterTrenner(const QString& pfad) {
    return std::max(pfad.lastIndexOf(QLatin1Char('\\')), pfad.lastIndexOf(QLatin1Char('/')));
}

bool PasstInDatei(const QString& text) {
    // The size is counted in encoded bytes, and the way back shows whether a character was lost in
    // the codepage.
    const QByteArray zeichen = NachWindows1252(text);
    return zeichen.size() <= PfadPlatz &&
           AusWindows1252(std::string_view(zeichen.constData(), size_t(zeichen.size()))) == text;
}
} // namespace

QString PfadNebenProjektdatei(const QString& projektdatei, const QString& videodatei) {
    // Without a separator LetzterTrenner gives -1, so the +1 makes the folder empty and keeps the
    // whole video name.
    const QString ordner = projektdatei.left(LetzterTrenner(projektdatei) + 1);
    return ordner + videodatei.mid(LetzterTrenner(videodatei) + 1);
}

QString SpeicherbarerVideopfad(const QString& pfad) {
    if (PasstInDatei(pfad))
        return pfad;
    const QString name = pfad.mid(LetzterTrenner(pfad) + 1);
    return PasstInDatei(name) ? name : pfad.left(PfadPlatz);
}

} // namespace kinovark
