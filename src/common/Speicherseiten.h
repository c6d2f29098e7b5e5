#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kinovark {

// Seiten eines Programms, das große Puffer in einem Zug füllt oder liest. Jede Seite, die ein
// Programm zum ersten Mal berührt, kostet einen Seitenfehler, und in virtuellen Maschinen ist
// ein Seitenfehler teuer: die Puffer für hunderttausend Punkte hätten sonst Tausende.

// Bittet das System, den Speicher von `anfang` an in großen Seiten (2 MB) zu führen, soweit
// ganze große Seiten hineinpassen. Ohne große Seiten geschieht nichts. Aufzurufen nach dem
// Reservieren und vor dem ersten Schreiben.
void GrosseSeitenErbitten(const void* anfang, size_t groesse);

template <typename T> void GrosseSeitenErbitten(const std::vector<T>& puffer) {
    GrosseSeitenErbitten(puffer.data(), puffer.capacity() * sizeof(T));
}

inline void GrosseSeitenErbitten(const std::string& puffer) {
    GrosseSeitenErbitten(puffer.data(), puffer.capacity());
}

// Blendet eine eingeblendete Datei mit einem Aufruf ganz ein, statt Seite um Seite beim ersten
// Lesen. Kennt das System das nicht, geht es ohne.
void SeitenVorabEinblenden(const void* anfang, size_t groesse);

} // namespace kinovark
