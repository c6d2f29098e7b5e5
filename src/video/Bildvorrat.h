#pragma once

#include "common/Hintergrundauftrag.h"
#include "video/Rohbild.h"
#include "video/Seitenvorlauf.h"

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace kinovark {

// Wie viel der Bildvorrat belegen darf und wo seine Datei liegt.
struct Vorratsgrenzen {
    std::size_t speicher = 0; // Bytes verdichteter Bilder im Arbeitsspeicher
    std::size_t platte = 0;   // Bytes in der Datei, wenn der Arbeitsspeicher voll ist
    QString ordner;           // Ordner der Datei
};

// Ob ein geöffnetes Video im Hintergrund ganz in den Vorrat decodiert wird, und wie lange der
// Durchlauf ruht, nachdem der Benutzer ein Bild decodieren ließ.
struct Vorratseinstellung {
    static Vorratseinstellung Aus() {
        Vorratseinstellung aus;
        aus.an = false;
        return aus;
    }
    bool an = true;
    Vorratsgrenzen grenzen;
    std::chrono::milliseconds ruhe{250};
};

struct Vorratsstand {
    int bilder = 0; // Bilder im Vorrat
    int anzahl = 0; // Bilder des Videos
    std::size_t speicherBytes = 0;
    std::size_t platteBytes = 0;
    std::size_t rohBytes = 0; // was dieselben Bilder unverdichtet belegten
    int entpackt = 0;         // wie oft ein Bild aus dem Vorrat gezeigt wurde
    bool fertig = false;      // der Durchlauf ist zu Ende (alles da, kein Platz mehr, Fehler)
    bool ruht = false;        // der Durchlauf lässt gerade dem Benutzer den Vortritt
    double sekunden = 0;      // vom ersten Bild des Durchlaufs bis zu seinem Ende (oder bis jetzt)
};

// Jedes Bild eines Videos in verdichteter, aber genauer Form: die Ebenen, wie der Decoder sie
// liefert, jede für sich mit LZ4 verdichtet. Entpackt ergeben sie Byte für Byte dasselbe Rohbild,
// also nach der Wandlung dasselbe Bild wie frisch decodiert. LZ4 entpackt ein Full-HD-Bild in
// rund einer Millisekunde; ein Sprung kostet damit kaum mehr als die Wandlung nach RGB.
//
// Verdichtet wird mit LZ4 im schnellen Modus direkt an das Ende eines großen Speicherblocks in
// großen Seiten, die ein eigener Thread vorab belegt: kein Bild fordert eigenen Speicher an,
// keines wird vor oder nach dem Verdichten kopiert. Jede Ebene wird dabei in Streifen geteilt, die
// der ablegende Thread und seine Helfer zugleich verdichten; auf mehreren Kernen hält das
// Verdichten so mit dem Decoder Schritt, der seine Bilder ebenfalls auf alle Kerne verteilt.
//
// Die Bilder liegen im Arbeitsspeicher bis zu dessen Grenze, danach in einer Datei im Ordner
// der Grenzen. Sie verliert ihren Namen gleich nach dem Anlegen: dann gibt das System ihren
// Platz frei, sobald der Prozess sie schließt, wie immer er endet (auch abgestürzt oder beim
// Abmelden beendet), und nie bleiben Gigabytes im Ordner des Benutzers liegen. Nur wenn das
// Löschen misslingt, behält sie ihren Namen mit der Prozessnummer, wird mit dem Vorrat gelöscht,
// und Aufraeumen unterscheidet ihre Reste nach einem Absturz von Dateien laufender Programme.
// Lässt sich die Datei nicht anlegen oder beschreiben (voller Datenträger), nimmt der Vorrat
// nichts mehr auf; Bilder, die fehlen, decodiert die Bildfolge wie ohne Vorrat.
//
// Ablegen und Leeren ruft nur ein Thread (der Durchlauf), alles andere der Thread der Oberfläche.
class Bildvorrat {
public:
    enum class Ablage { Gelungen, Voll, Fehler };
    // Die Threads, die beim Ablegen mitverdichten.
    using Helfer = std::vector<std::unique_ptr<Hintergrundauftrag>>;

    // Ein Helfer je zwei weitere Kerne, höchstens drei: die übrigen Kerne braucht der Decoder.
    // Auf zwei Kernen keiner, denn dort rechnet der Decoder schon auf beiden, und das Teilen
    // kostete nur. Der ablegende Thread legt sie an, so dass sie seine Priorität erben.
    static Helfer HelferAnlegen();

    // Der Ordner im Zwischenspeicher des Benutzers, den alle Programme von Kinovark teilen.
    static QString StandardOrdner();
    // Löscht im Ordner die Vorratsdateien von Prozessen, die nicht mehr laufen.
    static void Aufraeumen(const QString& ordner);

    Bildvorrat(int anzahl, Vorratsgrenzen grenzen);
    ~Bildvorrat();
    Bildvorrat(const Bildvorrat&) = delete;
    Bildvorrat& operator=(const Bildvorrat&) = delete;

    // Verdichtet das Bild und nimmt es auf. Voll: das Budget ist ausgeschöpft; Fehler: die Datei
    // ließ sich nicht anlegen oder schreiben, der Vorrat nimmt nichts mehr auf.
    Ablage Ablegen(int nummer, const Rohbild& bild, Helfer& helfer);
    // Wirft alle Bilder hinaus; die Datei wird von vorn wieder beschrieben.
    void Leeren();
    // Entpackt das Bild nach `puffer`; `bild` zeigt danach dorthin. false: nicht im Vorrat.
    bool Holen(int nummer, std::vector<uint8_t>& puffer, Rohbild& bild);
    bool Enthaelt(int nummer) const;
    Vorratsstand Stand() const;
    // Die Läufe aufeinanderfolgender Bilder im Vorrat, je erstes und letztes Bild.
    std::vector<std::pair<int, int>> Laeufe() const;

private:
    static constexpr int StreifenHoechstens = 16; // 4 Ebenen zu je höchstens 4 Streifen
    struct Eintrag {
        Rohbild kopf;  // Format und Größen; die Ebenen zeigen nirgendwohin
        int teile = 1; // Streifen je Ebene
        std::array<int, StreifenHoechstens> verdichtet{}; // Bytes je Streifen, Ebene für Ebene
        const uint8_t* speicher = nullptr;                // in einem Block, sonst:
        int64_t versatz = -1;                             // Ort in der Datei
    };
    // Ein Stück Arbeitsspeicher, in das die Bilder der Reihe nach verdichtet werden.
    struct Block {
        uint8_t* anfang = nullptr;
        std::size_t groesse = 0;
        std::size_t belegt = 0; // Bytes der Bilder darin
    };
    const uint8_t* Verdichten(const Rohbild& bild, Helfer& helfer, Eintrag& eintrag,
                              std::size_t& summe);
    uint8_t* Schreibplatz(std::size_t bytes);
    bool InDatei(const uint8_t* daten, std::size_t bytes, int64_t& versatz);
    bool DateiAnlegen();

    Vorratsgrenzen grenzen_;
    mutable std::mutex sperre_;
    std::vector<Eintrag> eintraege_;
    int bilder_ = 0;
    int entpackt_ = 0;
    std::size_t speicherBytes_ = 0;
    std::size_t rohBytes_ = 0;
    std::vector<uint8_t> gelesen_; // verdichtete Bytes aus der Datei, nur unter der Sperre
    // Nur der ablegende Thread:
    std::vector<Block> bloecke_;
    std::size_t block_ = 0; // der Block, in den verdichtet wird
    std::unique_ptr<Seitenvorlauf> vorlauf_;
    int datei_ = -1;
    bool dateiDefekt_ = false;
    std::size_t dateiEnde_ = 0;
    QString dateipfad_; // nur wenn die Datei ihren Namen behielt
};

} // namespace kinovark
