#include "common/QtUebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kinovark {

bool QtUebersetzungLaden() {
    // Der Übersetzer muss so lange leben wie die Anwendung, die ihn benutzt.
    static QTranslator uebersetzer;
    if (!uebersetzer.isEmpty()) {
        return true;
    }
    // "qt" fasst die Übersetzungen aller Qt-Module zusammen, darunter qtbase.
    if (!uebersetzer.load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return QCoreApplication::installTranslator(&uebersetzer);
}

} // namespace kinovark
