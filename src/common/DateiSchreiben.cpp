#include "common/DateiSchreiben.h"

#include "common/Fehler.h"

#include <fcntl.h>

namespace kinovark {

SichereDatei::SichereDatei(const QString& pfad) : datei_(pfad) {
    // Ungepuffert, weil der Puffer ein nur teilweise gelungenes Schreiben (Platte voll)
    // verschluckt und commit() dann trotzdem eine gekürzte Datei an die Stelle der alten setzt.
    if (!datei_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Scheitern();
    }
}

void SichereDatei::Schreiben(QByteArrayView stueck) {
    if (datei_.write(stueck.data(), stueck.size()) != stueck.size()) {
        Scheitern();
    }
    // QSaveFile wartet beim Festschreiben, bis alles auf der Platte steht. Jedes Stück geht
    // darum gleich auf den Weg dorthin, während die Arbeit das nächste schreibt; am Ende bleibt
    // nur das Warten auf den Rest.
#ifdef SYNC_FILE_RANGE_WRITE
    sync_file_range(datei_.handle(), geschrieben_, stueck.size(), SYNC_FILE_RANGE_WRITE);
#endif
    geschrieben_ += stueck.size();
}

void SichereDatei::Festschreiben() {
    if (!datei_.commit()) {
        Scheitern();
    }
}

void SichereDatei::Scheitern() const {
    throw Fehler(
        MitPlatzhalter(QStringLiteral("Datei %s kann nicht erstellt werden"), datei_.fileName()));
}

void DateiSicherSchreiben(const QString& pfad, QByteArrayView inhalt) {
    SichereDatei datei(pfad);
    datei.Schreiben(inhalt);
    datei.Festschreiben();
}

} // namespace kinovark
