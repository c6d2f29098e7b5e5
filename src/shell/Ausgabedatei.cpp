/*
 * Turns the result of a save dialog into an entry index and a complete file name, so that callers
 * need not parse filter texts.
 */
#include "shell/Ausgabedatei.h"

#include <QFileInfo>
#include <algorithm>

namespace kinovark {

namespace {
// "Excel-Datei (*.xls)" -> "xls"
QString Endung(const QString& eintrag) {
    return eintrag.section(QLatin1String("(*."), -1).section(QLatin1Char(')'), 0, 0);
}
} // namespace

Ausgabedatei AusgabedateiWaehlen(const QStringList& filtereintraege, const QString& gewaehlt,
                                 const QString& pfad) {
    // indexOf yields -1 for an unknown entry; max lifts it to 0, the first.
    Ausgabedatei datei{static_cast<int>(std::max<qsizetype>(0, filtereintraege.indexOf(gewaehlt))),
                       pfad};
    // With "Excel-Arbeitsmappe (*.xlsx)" chosen, "messung" becomes "messung.xlsx", while
    // "messung.csv" stays as typed.
    if (QFileInfo(pfad).suffix().isEmpty() && !filtereintraege.isEmpty()) {
        datei.pfad += QLatin1Char('.') + Endung(filtereintraege[datei.art]);
    }
    return datei;
}

} // namespace kinovark
