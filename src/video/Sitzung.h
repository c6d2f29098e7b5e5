#pragma once

#include "model/Projektsteuerung.h"
#include "model/Wiederherstellungskopie.h"
#include "video/Videoquelle.h"

#include <QObject>

namespace kinovark {

// Was mit Video und Projekt gerade möglich ist; das Fenster schaltet danach Menü, Tasten und
// Bedienelemente.
struct Befehlszustand {
    // Messen, Wiedergabe, Tabelle/Diagramm, Exporte, Drucken, Löschen: nur mit Video.
    bool Erfassung = false;
    // "Projekt speichern (unter)": mit Video, und für wiederhergestellte Punkte ohne Video.
    bool Speichern = false;
    bool operator==(const Befehlszustand&) const = default;
};

// Die Sitzung: das eine Projekt (über seine Steuerung) mit seinem Video und der
// Wiederherstellungskopie. Öffnen, Laden und Schließen sind hier benannte Vorgänge, die ihre
// Schritte in fester Reihenfolge tun und danach melden, was sich geändert hat: das Projekt über
// die Signale der Steuerung, das Video über VideoGeaendert, die möglichen Befehle über
// BefehlszustandGeaendert. Dialoge und Meldungen bleiben beim Aufrufer; ein misslungener
// Vorgang wirft Fehler mit dem Text für den Benutzer.
class Sitzung : public QObject {
    Q_OBJECT
public:
    // `wiederherstellungsordner` leer: der Ordner des Programms für Wiederherstellungskopien.
    explicit Sitzung(QObject* eltern = nullptr,
                     std::size_t speicherbudget = Videoquelle::StandardSpeicherbudget(),
                     const QString& wiederherstellungspfad = QString());
    ~Sitzung() override;

    Projektsteuerung& Steuerung() { return steuerung_; }
    const Projektdaten& Daten() const { return steuerung_.Daten(); }
    Videoquelle& Video() { return video_; }
    const Videoquelle& Video() const { return video_; }
    Wiederherstellungskopie& Wiederherstellung() { return wiederherstellung_; }
    const Befehlszustand& Zustand() const { return zustand_; }

    // Neues Projekt: Video schließen, Projekt auf die Vorgaben.
    void NeuesProjekt();
    // Öffnet das Video in einem neuen Projekt und zeigt sein erstes Bild. Misslingt das, bleibt
    // das leere Projekt ohne Video, und es wirft "Die ausgewählte Datei kann nicht
    // wiedergegeben werden.".
    void VideoLaden(const QString& pfad);
    // Liest die Projektdatei (erst ein gelungenes Lesen ersetzt das Projekt) und sucht ihr Video
    // am gespeicherten Pfad, sonst neben der Datei. Gefunden: das Projekt gilt als unter `pfad`
    // gespeichert, die Klicks messen. Nicht gefunden: ein neues Projekt, Rückgabe false.
    // `eigeneVersion`: die Dateiversion wird die dieses Programms (Öffnen im Menü).
    bool ProjektOeffnen(const QString& pfad, bool eigeneVersion);
    // Übernimmt die Punkte einer Wiederherstellungskopie als ungespeichertes Projekt unter dem
    // Namen, den es zuletzt hatte; das Video wird auch neben dieser Datei gesucht. Ohne Video
    // lassen sich die Punkte nur speichern (Rückgabe false).
    bool WiederhergestelltesUebernehmen(Projektdaten projekt);
    // Schreibt das Projekt nach `pfad` (speichern und speichern unter); ab da gilt es als dort
    // gespeichert.
    void Speichern(const QString& pfad);
    // Vor dem Ende des Programms: Video schließen.
    void Schliessen();

signals:
    // Ein Video wurde geöffnet oder geschlossen: Bildgröße, Regler und Wiedergabe neu einrichten.
    void VideoGeaendert();
    void BefehlszustandGeaendert();
    // Der Name, unter dem das Projekt gespeichert ist (Fenstertitel).
    void ProjektdateiGeaendert();

private:
    void VideoZuruecksetzen();
    bool VideoSuchen(const QString& projektpfad);
    void ErstesBildZeigen();
    void ZustandSetzen(Befehlszustand zustand);

    Projektsteuerung steuerung_;
    Videoquelle video_;
    Wiederherstellungskopie wiederherstellung_;
    Befehlszustand zustand_;
};

} // namespace kinovark
