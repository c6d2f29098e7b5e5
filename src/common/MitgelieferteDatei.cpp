#include "common/MitgelieferteDatei.h"

#include <QDir>
#include <QFileInfo>

namespace kinovark {

QString MitgelieferteDatei(const QString& programmordner, const QString& name) {
    const QDir ordner(programmordner);
    const QString daneben = ordner.filePath(name);
    if (QFileInfo::exists(daneben))
        return daneben;
    // Der Datenordner relativ zum Programmordner, wie ihn die Installationsregeln anlegen.
    const QString installiert =
        QDir::cleanPath(ordner.filePath(QStringLiteral(KINOVARK_DATENORDNER_RELATIV)));
    const QString dort = QDir(installiert).filePath(name);
    return QFileInfo::exists(dort) ? dort : daneben;
}

} // namespace kinovark
