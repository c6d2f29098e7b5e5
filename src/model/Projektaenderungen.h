#pragma once

#include "model/GenaueZeiten.h"
#include "model/Projektsteuerung.h"

#include <QUndoCommand>
#include <optional>
#include <vector>

namespace kinovark {

// Die Teile des Projekts, die eine Änderung berührt; daraus werden die Signale der Steuerung.
namespace Teil {
enum : unsigned {
    Punkte = 1,
    Kalibrierung = 2,
    Einstellungen = 4,
    Videozeit = 8,
    Diagramm = 16,
    Auswahl = 32,
    Video = 64,
    Projekt = 128,
    Zeitlupe = 256,
    Koerper = 512,
    Groessen = 1024,
};
}

// Welche Teile sich zwischen zwei Ständen unterscheiden.
unsigned GeaenderteTeile(const Einstellungsstand& vorher, const Einstellungsstand& nachher);

// Grundlage der Befehle: Zugang zu den Daten der Steuerung und ihren Meldungen.
class Projektaenderung : public QUndoCommand {
public:
    Projektaenderung(Projektsteuerung& steuerung, const QString& text)
        : QUndoCommand(text), steuerung_(steuerung), koerper_(steuerung.Daten().GewaehlterKoerper) {
    }

protected:
    // Befehle an Punkten wirken auf den Körper, der bei ihrer Aufnahme gewählt war: ist
    // inzwischen ein anderer gewählt, wird jener zuerst wieder gewählt.
    void KoerperZurueckholen() { steuerung_.KoerperWaehlen(koerper_); }
    Projektdaten& Projekt() { return steuerung_.Schreibbar(); }
    TMesspunktauswahl& Auswahl() { return steuerung_.AuswahlSchreibbar(); }
    void Melden(unsigned teile) { steuerung_.Melden(teile | Bearbeitung); }
    void StandUebernehmen(const Einstellungsstand& stand, bool mitVideozeit) {
        steuerung_.EinstellungenUebernehmen(stand, mitVideozeit);
    }
    Einstellungsstand Stand() const { return steuerung_.Stand(); }

private:
    // Kennzeichnet Meldungen, die aus dem Verlauf kommen (Signal Bearbeitet).
    static constexpr unsigned Bearbeitung = 1u << 31;
    friend class Projektsteuerung;
    Projektsteuerung& steuerung_;
    int32_t koerper_;
};

// Wo und auf welches Bild geklickt wurde: Pixel, ganze ms und, wenn das Video sie kennt, die
// genaue Zeit des Bildes.
struct Klickpunkt {
    int32_t x = 0, y = 0, t = 0;
    std::optional<GenaueZeit> Genau;
};

// Ein Klick im Messmodus: Punkt setzen oder verschieben, dazu die Videozeit vorher und nachher.
// Ist die Liste regelmäßig (nach Zeit sortiert, Nr = Index + 1, Reservefelder 0), merkt sich
// der Befehl nur den einen Punkt; sonst die ganze Liste, die der Befehl dann ordnet.
class PunktSetzen : public Projektaenderung {
public:
    PunktSetzen(Projektsteuerung& steuerung, Klickpunkt klick, int32_t videozeitNachher);
    void redo() override;
    void undo() override;

private:
    // Zehntel einer Verfolgung verliert der Punkt, von Hand gesetzt; die genaue Zeit seines
    // Bildes kommt dazu. Liefert, ob sich die Zusatzdaten dadurch geändert haben.
    bool FeinwerteSetzen(std::vector<TZusatzblock>& zusatz) const;

    Klickpunkt klick_;
    int32_t videozeitVorher_ = 0, videozeitNachher_;
    bool neu_ = false; // es gab keinen Punkt mit dieser Zeit
    int32_t alteX_ = 0, alteY_ = 0;
    std::optional<std::vector<TMesspunkt>> alleVorher_;
    // Die Zusatzdaten vor dem Klick, wenn er sie geändert hat.
    std::optional<std::vector<TZusatzblock>> zusatzVorher_;
};

// Ein ganzer Verfolgungslauf: alle Punkte, ihre Zehntel und Bildzeiten auf einmal, rückgängig
// als Ganzes.
class VerfolgungslaufAufnehmen : public Projektaenderung {
public:
    VerfolgungslaufAufnehmen(Projektsteuerung& steuerung, std::vector<Laufpunkt> punkte,
                             std::vector<GenaueZeit> zeiten, int32_t videozeitNachher);
    void redo() override;
    void undo() override;

private:
    std::vector<Laufpunkt> lauf_;
    std::vector<GenaueZeit> zeiten_; // die genauen Zeiten der Bilder des Laufs
    int32_t videozeitNachher_;
    int32_t videozeitVorher_ = 0;
    std::vector<TMesspunkt> punkteVorher_;
    std::vector<TZusatzblock> zusatzVorher_;
};

// Löscht einen Punkt; rückgängig kommt er mit Nummer, Kommentar und Platz zurück, ebenso die
// Auswahl und die Markierung auf dem Videobild.
class PunktLoeschen : public Projektaenderung {
public:
    PunktLoeschen(Projektsteuerung& steuerung, int32_t index);
    void redo() override;
    void undo() override;

private:
    int32_t index_;
    TMesspunkt punkt_;
    TMesspunktauswahl auswahlVorher_;
    uint8_t markiertVorher_ = 0;
};

// Ein Einstellungsstand vorher und nachher. Schritte desselben Merkmals verschmelzen, solange
// der vorige noch auf einen Klick wartet (Kalibrierung, Ursprung) oder immer (Schrittweite).
class StandAendern : public Projektaenderung {
public:
    StandAendern(Projektsteuerung& steuerung, const QString& text, Merkmal merkmal,
                 Einstellungsstand vorher, Einstellungsstand nachher);
    void redo() override;
    void undo() override;
    int id() const override { return static_cast<int>(merkmal_); }
    bool mergeWith(const QUndoCommand* anderer) override;

private:
    bool WartetAufKlick() const;

    Merkmal merkmal_;
    Einstellungsstand vorher_, nachher_;
};

} // namespace kinovark
