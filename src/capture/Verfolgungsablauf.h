#pragma once

#include "capture/Verfolgung.h"
#include "model/Projektsteuerung.h"

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>
#include <vector>

namespace kinovark {

class Videoquelle;

// Der Ablauf der automatischen Verfolgung im Fenster: wartet auf den Klick auf den Körper,
// verfolgt ihn dann Bild für Bild in kleinen Scheiben aus einem Takt, so dass das Fenster
// bedienbar bleibt, hält bei einem unsicheren Bild an und geht nach einem Klick dort weiter.
// Am Ende, beim Abbrechen und wenn der Körper das Bild verlässt, nimmt er alle Punkte des
// Laufs als einen Schritt in den Verlauf.
class Verfolgungsablauf : public QObject {
    Q_OBJECT
public:
    enum class Zustand { Aus, WartetAufKoerper, Laeuft, WartetAufKorrektur };

    Verfolgungsablauf(Projektsteuerung& steuerung, Videoquelle& video, QObject* eltern = nullptr);
    ~Verfolgungsablauf() override;

    Zustand Stand() const { return zustand_; }
    // Der nächste Klick auf das Bild startet die Verfolgung.
    void Bereitmachen();
    // Ein Klick auf das Bild in Bildpixeln; liefert, ob er der Verfolgung galt. Wirft Fehler,
    // wenn der Punkt sich nicht verfolgen lässt.
    bool Klick(QPoint punkt);
    // Beendet den Lauf; was bis hierher gefunden ist, bleibt als ein Schritt.
    void Abbrechen();
    // Beendet den Lauf ohne seine Punkte: das Projekt oder Video, zu dem er gehörte, ist fort.
    void Verwerfen();

    // Für Fortschrittsanzeige und Bild.
    int Bilder() const { return int(punkte_.size()); }
    std::vector<QPointF> Orte() const;
    QRect Vorlagenfeld() const { return vorlagenfeld_; }
    QRect Suchfeld() const { return suchfeld_; }

signals:
    // Das Video steht auf einem neuen Bild des Laufs (Position in ms).
    void Weitergegangen(int32_t position);
    // Angehalten: der Körper wurde im gezeigten Bild nicht sicher gefunden.
    void Unsicher();
    void ZustandGeaendert();
    // Ein Bild ließ sich nicht lesen; der Lauf ist mit den bis dahin gefundenen Punkten beendet.
    void Fehlgeschlagen(const QString& text);

private:
    void Schritt();
    void Beenden();
    std::vector<Laufpunkt> Anhalten();
    void ZustandSetzen(Zustand zustand);
    void Aufnehmen(const Verfolgungsschritt& schritt, bool verfolgt);

    Projektsteuerung& steuerung_;
    Videoquelle& video_;
    Zustand zustand_ = Zustand::Aus;
    std::optional<Verfolgung> lauf_;
    std::vector<Laufpunkt> punkte_;
    QRect vorlagenfeld_, suchfeld_;
    QTimer takt_;
};

} // namespace kinovark
