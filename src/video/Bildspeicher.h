#pragma once

#include "video/Rohbild.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

namespace kinovark {

// Decodierte Bilder nach Bildnummer, begrenzt durch ein Speicherbudget statt einer Anzahl:
// ein Full-HD-Bild braucht hundertmal so viel wie ein kleines. Ist das Budget erschöpft,
// weicht das am längsten nicht gebrauchte Bild, und sein Platz nimmt das neue auf.
//
// Der Speicher ist ein einziger reservierter Bereich in der Größe des Budgets, in gleich große
// Plätze geteilt. Eine frische 4-KB-Seite kostet hier beim ersten Schreiben mehrere
// Mikrosekunden, bei einem Full-HD-Bild zusammen mehr als sein Decodieren; belegt wird der
// Bereich erst beim Beschreiben. Damit das nicht die ersten Schritte durch ein Video bremst,
// belegt ein eigener Thread die Seiten der Plätze im Voraus, sobald die Größe der Bilder
// feststeht, aber nur so viele, wie das Video Bilder hat. Große Seiten werden dafür nicht
// erbeten: der Kern verdichtet für sie den Speicher, und das hält in der Zeit jeden anderen
// Seitenfehler des Prozesses auf, beim ersten Sprung nach dem Öffnen über eine Sekunde.
class Bildspeicher {
public:
    explicit Bildspeicher(std::size_t budget);
    // Legt schon vor dem ersten Video einen Bereich von `budget` Bytes bereit und beschreibt
    // ihn in einem Thread, der nur rechnet, wenn sonst nichts läuft: so zahlt der erste Durchgang
    // durch das erste Video nicht für frische Seiten. Nur einmal je Prozess; ein Video, das
    // vorher geöffnet wird, nimmt den Bereich, so weit er beschrieben ist.
    static void Vorbereiten(std::size_t budget);
    // Ob der bereitgelegte Bereich ganz beschrieben ist.
    static bool Vorbereitet();
    ~Bildspeicher();
    Bildspeicher(const Bildspeicher&) = delete;
    Bildspeicher& operator=(const Bildspeicher&) = delete;

    // Das Bild, falls vorhanden; gilt danach als zuletzt gebraucht.
    const Rohbild* Finde(int nummer);
    bool Enthaelt(int nummer) const { return orte_.contains(nummer); }
    // Kopiert das Bild von FFMS2 unter seiner Nummer hinein.
    const Rohbild& Aufnehmen(int nummer, const FFMS_Frame& bild);

    // Ein Platz, in den ein anderer Thread ein Bild kopiert; bis er eingetragen oder
    // zurückgegeben wird, gehört er keinem Bild und wird nicht verdrängt.
    struct Platz {
        std::size_t index = 0;
        uint8_t* anfang = nullptr;
        std::size_t groesse = 0;
    };
    // Ein Platz für ein Bild von `bytes` Bytes; die Plätze werden dafür neu eingeteilt, wenn
    // die Größe nicht passt. Nur rufen, wenn kein anderer Platz vergeben ist.
    Platz Reservieren(std::size_t bytes);
    // Trägt das in `platz` kopierte Bild unter seiner Nummer ein.
    const Rohbild& Eintragen(int nummer, const Platz& platz, const Rohbild& bild);
    void Zurueckgeben(const Platz& platz);
    // Wie viele Bilder dieser Größe das Budget fasst (mindestens eines).
    std::size_t Fassung(std::size_t bytesJeBild) const;
    void Leeren();
    // Mehr Bilder als diese werden nie aufgenommen (die Zahl der Bilder des Videos).
    void BilderHoechstens(std::size_t anzahl) { bilderHoechstens_ = anzahl; }

private:
    struct Eintrag {
        int nummer;
        std::size_t platz;
        Rohbild bild;
    };
    void Einteilen(std::size_t bytesJeBild);
    void Einraeumen();
    void EinraeumenBeenden();
    std::size_t FreierPlatz();

    std::size_t budget_;
    uint8_t* bereich_ = nullptr;
    std::size_t platzgroesse_ = 0;
    std::size_t plaetze_ = 0;
    std::vector<std::size_t> frei_;
    std::size_t unberuehrt_ = 0; // die Plätze ab hier wurden noch nie benutzt
    std::list<Eintrag> liste_;   // vorne das zuletzt gebrauchte
    std::unordered_map<int, std::list<Eintrag>::iterator> orte_;
    std::size_t bilderHoechstens_ = SIZE_MAX;
    std::jthread einraeumen_;
};

} // namespace kinovark
