#include "common/DateiSchreiben.h"

#include "common/Fehler.h"

#include <QSaveFile>

namespace kinovark {

void DateiSicherSchreiben(const QString& pfad, QByteArrayView inhalt) {
    QSaveFile datei(pfad);
    // Ungepuffert, weil der Puffer ein nur teilweise gelungenes Schreiben (Platte voll)
    // verschluckt und commit() dann trotzdem eine gekürzte Datei an die Stelle der alten setzt.
    const bool gelungen = datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                          datei.write(inhalt.data(), inhalt.size()) == inhalt.size() &&
                          datei.commit();
    if (!gelungen) {
        throw Fehler(MitPlatzhalter(QStringLiteral("Datei %s kann nicht erstellt werden"), pfad));
    }
}

} // namespace kinovark
