#pragma once

#include "model/Projektdaten.h"

#include <QImage>
#include <QPoint>
#include <vector>

class QPainter;

namespace kinovark {

// Das Videobild einer Auffrischung: kopiert das Einzelbild in `ziel` und zeichnet darüber den
// Rahmen, die Achsen (wenn der Ursprung gesetzt ist), die Punkte (wenn "Alle Messpunkte
// zeigen" an ist) und den Ring um den in der Wertetabelle gewählten Punkt. Ist die Perspektive
// entzerrt, liegen darunter das Rechteck und sein Gitter, und die Achsen laufen entlang seiner
// Seiten statt waagrecht und senkrecht.
// `ziel` wird nur neu angelegt, wenn sich Größe oder Format ändern; wer dasselbe Bild bei jeder
// Auffrischung wieder übergibt (und keine weitere Kopie davon hält), spart das Anlegen eines
// neuen Bildspeichers je Takt. Ein leeres Einzelbild (kein Video) ergibt ein leeres Ziel.
void Videobildkomposition(QImage& ziel, const QImage& einzelbild, const Projektdaten& projekt);

// Nur die Überlagerungen, auf ein Bild, das das Einzelbild schon enthält. Dazu gehören die
// eingeschalteten Pfeile für v und a (siehe Pfeile.h) am Punkt des Bildes zur Videozeit, mit
// "Alle Messpunkte zeigen" an allen Punkten.
void ZeichneUeberlagerungen(QImage& bild, const Projektdaten& projekt);

// Die Achsen durch den Ursprung, wenn er gesetzt ist: gerade mit Teilung, oder bei entzerrter
// Ebene entlang der Seiten des Rechtecks.
void ZeichneAchsen(QPainter& maler, const Projektdaten& projekt);

// Was die Mausbewegung bei (x, y) je nach Klickmodus über das fertige Bild legt: beim Setzen des
// Ursprungs die Vorschau der Achsen (schwarz und hellgrün), beim Setzen der Bezugslinie nach
// dem ersten Klick das Gummiband vom ersten Endpunkt zur Maus.
void ZeichneMausRueckmeldung(QImage& bild, const Projektdaten& projekt, int x, int y);

// Beim Entzerren: die schon geklickten Ecken als Ringe, verbunden in der Klickreihenfolge und
// mit einem Gummiband zur Maus bei (x, y).
void ZeichneEckenRueckmeldung(QImage& bild, const std::vector<QPoint>& ecken, int x, int y);

// Die kleine Marke, die ein aufgenommener Klick sofort zeigt, bis zur nächsten Auffrischung.
void ZeichneSofortmarke(QImage& bild, int x, int y);

} // namespace kinovark
