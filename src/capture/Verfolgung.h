#pragma once

#include "capture/Verfolger.h"

#include <QPointF>
#include <cstdint>
#include <optional>

namespace kinovark {

class Videoquelle;

// Ein Lauf der automatischen Verfolgung: wo er beginnt, wie weit er geht und in welchen
// Schritten.
struct Verfolgungsauftrag {
    int32_t Start = 0;   // Videoposition in ms; verfolgt wird ab dem Bild, das dort zu sehen ist
    QPointF Punkt;       // der angeklickte Körper in Bildpixeln
    int32_t Bis = -1;    // letzte Videoposition in ms; -1: bis zum Ende des Videos
    int32_t Schritt = 0; // ms je Schritt wie beim Bildfortschritt; 0: jedes Bild
    // Der zuletzt vor dem Start angeklickte Punkt des Körpers, wenn es einen gibt; er gibt die
    // erste Vorhersage, wenn er höchstens zwei Schritte vor dem Startbild liegt.
    std::optional<Bahnpunkt> Vorher;
    Verfolgungsvorgaben Vorgaben;
};

// Ein Bild des Laufs: seine eigene Zeit (ganze ms ab dem ersten Bild, wie bei einem Klick auf
// dieses Bild) und was die Suche dort ergab.
struct Verfolgungsschritt {
    int32_t Bildzeit = 0;
    Suchergebnis treffer;
};

// Führt die Verfolgung Bild für Bild über die Videoquelle des Fensters, so dass Zeiten und
// Pixel genau die sind, die das Fenster zeigt. Die Quelle steht danach auf dem zuletzt
// bearbeiteten Bild.
class Verfolgung {
public:
    // Stellt die Quelle auf den Start und nimmt dort die Vorlage. Wirft Fehler, wenn das Bild
    // nicht zu lesen ist oder der Punkt zu nah am Rand liegt.
    Verfolgung(Videoquelle& quelle, const Verfolgungsauftrag& auftrag);
    ~Verfolgung();
    Verfolgung(const Verfolgung&) = delete;
    Verfolgung& operator=(const Verfolgung&) = delete;

    // Das Startbild mit dem angeklickten Punkt (Sicherheit 1).
    const Verfolgungsschritt& Anfang() const { return anfang_; }
    // Geht um einen Schritt weiter und sucht den Körper; nullopt, wenn das Ende des Videos oder
    // die Grenze `Bis` erreicht ist. Ein Schritt, der auf dasselbe Bild fiele, wird übersprungen.
    std::optional<Verfolgungsschritt> Weiter();
    // Der Benutzer klickt den Körper im zuletzt bearbeiteten Bild an; der Lauf geht von dort
    // weiter. Liefert den Schritt mit dem angeklickten Punkt.
    Verfolgungsschritt Korrigieren(QPointF punkt);
    // Videoposition in ms, auf der die Quelle steht.
    int32_t Position() const { return position_; }

private:
    QImage Bild() const;
    std::optional<Bahnpunkt> KurzDavor() const;

    Videoquelle& quelle_;
    Verfolgungsauftrag auftrag_;
    int32_t position_ = 0;
    int32_t bildzeit_ = 0;
    Verfolgungsschritt anfang_;
    std::optional<Verfolger> verfolger_;
};

} // namespace kinovark
