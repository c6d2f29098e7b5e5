#pragma once

#include "video/Rohbild.h"

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kinovark {

// Decodierte Bilder nach Bildnummer, begrenzt durch ein Speicherbudget statt einer Anzahl:
// ein Full-HD-Bild braucht hundertmal so viel wie ein kleines. Ist das Budget erschöpft,
// weicht das am längsten nicht gebrauchte Bild, und sein Platz nimmt das neue auf.
//
// Der Speicher ist ein einziger reservierter Bereich in der Größe des Budgets, auf großen
// Seiten, in gleich große Plätze geteilt. Eine frische 4-KB-Seite kostet hier beim ersten
// Schreiben mehrere Mikrosekunden, bei einem Full-HD-Bild zusammen mehr als sein Decodieren;
// belegt wird der Bereich erst beim Beschreiben.
class Bildspeicher {
public:
    explicit Bildspeicher(std::size_t budget);
    ~Bildspeicher();
    Bildspeicher(const Bildspeicher&) = delete;
    Bildspeicher& operator=(const Bildspeicher&) = delete;

    // Das Bild, falls vorhanden; gilt danach als zuletzt gebraucht.
    const Rohbild* Finde(int nummer);
    bool Enthaelt(int nummer) const { return orte_.contains(nummer); }
    // Kopiert das Bild von FFMS2 unter seiner Nummer hinein.
    const Rohbild& Aufnehmen(int nummer, const FFMS_Frame& bild);
    // Wie viele Bilder dieser Größe das Budget fasst (mindestens eines).
    std::size_t Fassung(std::size_t bytesJeBild) const;
    void Leeren();

private:
    struct Eintrag {
        int nummer;
        std::size_t platz;
        Rohbild bild;
    };
    void Einteilen(std::size_t bytesJeBild);
    std::size_t FreierPlatz();

    std::size_t budget_;
    uint8_t* bereich_ = nullptr;
    std::size_t platzgroesse_ = 0;
    std::size_t plaetze_ = 0;
    std::vector<std::size_t> frei_;
    std::size_t unberuehrt_ = 0; // die Plätze ab hier wurden noch nie benutzt
    std::list<Eintrag> liste_;   // vorne das zuletzt gebrauchte
    std::unordered_map<int, std::list<Eintrag>::iterator> orte_;
};

} // namespace kinovark
