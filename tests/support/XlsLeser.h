#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace kinovark {

// Ein eigener kleiner Leser für BIFF-Sätze, unabhängig vom Schreiber: Typ, Länge, Daten.
struct XlsSatz {
    uint16_t typ = 0;
    QByteArray daten;
};

struct XlsZelle {
    int zeile = 0;
    int spalte = 0;
    QByteArray text; // Windows-1252, so wie er in der Datei steht
};

inline uint16_t XlsWort(const QByteArray& bytes, qsizetype stelle) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[stelle]) |
                                 static_cast<uint8_t>(bytes[stelle + 1]) << 8);
}

// Zerlegt die Datei in Sätze; ein abgeschnittener Satz beendet die Liste (und fällt im Test
// dadurch auf, dass der EOF-Satz fehlt).
inline std::vector<XlsSatz> XlsSaetze(const QByteArray& datei) {
    std::vector<XlsSatz> saetze;
    qsizetype stelle = 0;
    while (stelle + 4 <= datei.size()) {
        const uint16_t laenge = XlsWort(datei, stelle + 2);
        if (stelle + 4 + laenge > datei.size()) {
            break;
        }
        saetze.push_back({XlsWort(datei, stelle), datei.mid(stelle + 4, laenge)});
        stelle += 4 + laenge;
    }
    return saetze;
}

// Die LABEL-Sätze (0x0204) als Zellen, in der Reihenfolge der Datei.
inline std::vector<XlsZelle> XlsZellen(const QByteArray& datei) {
    std::vector<XlsZelle> zellen;
    for (const XlsSatz& satz : XlsSaetze(datei)) {
        if (satz.typ == 0x0204 && satz.daten.size() >= 8) {
            const uint16_t laenge = XlsWort(satz.daten, 6);
            zellen.push_back(
                {XlsWort(satz.daten, 0), XlsWort(satz.daten, 2), satz.daten.mid(8, laenge)});
        }
    }
    return zellen;
}

} // namespace kinovark
