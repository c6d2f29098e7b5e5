#pragma once

#include "model/Projektdaten.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kinovark {

// Wo berechnete Größen (Energie, Impuls, eigene Formeln) zu sehen sind: als Abszisse oder
// Ordinate des Diagramms (leer: die gespeicherte Achse t … ay gilt) und als zusätzliche Spalten
// der ausführlichen Tabelle und der Ausgaben, nach den festen Spalten. Gespeichert im Zusatzblock
// "KVGRWAHL", nur wenn etwas gewählt ist: die Achsen des Diagrammblocks bleiben stets t … ay, so
// zeigt ein Leser, der den Block nicht kennt, das Diagramm der zuletzt gewählten festen Achsen.
struct Groessenwahl {
    QString Abszisse, Ordinate;
    QStringList Spalten;
    bool operator==(const Groessenwahl&) const = default;
};

inline constexpr char kGroessenwahlKennung[] = "KVGRWAHL";
Groessenwahl GroessenwahlLesen(const std::vector<TZusatzblock>& bloecke);
void GroessenwahlSchreiben(std::vector<TZusatzblock>& bloecke, const Groessenwahl& wahl);

// Die Größen der Achsenwahl: t, x, y, v, vx, vy, a, ax, ay, danach die berechneten. Der Index
// in dieser Liste ist der Achsenindex; bis 8 ist er der gespeicherte Wert des Diagramms.
inline constexpr int kFesteAchsen = 9;
QStringList Achsengroessen(const Projektdaten& projekt);

// Der Achsenindex, den das Diagramm zeigt: die gewählte berechnete Größe, solange es sie gibt,
// sonst die gespeicherte Achse; -1, wenn diese keine der neun festen ist.
int AbszissenIndex(const Projektdaten& projekt);
int OrdinatenIndex(const Projektdaten& projekt);

// Der Achsenindex einer Größe nach ihrem Namen; ein anderer Name wirft Fehler mit deutschem
// Text, der die Größen nennt.
int AchsenindexAusName(const Projektdaten& projekt, const QString& name);

// Stellt eine Achse auf die Größe `index` der Achsenwahl `groessen`: eine feste als gespeicherte
// Achse des Diagramms (die Wahl einer berechneten auf dieser Achse entfällt), eine berechnete als
// Name in der Wahl (die gespeicherte Achse bleibt für Leser ohne den Block).
void AchseSetzen(TDiagrammEinstellungen& diagramm, Groessenwahl& wahl, const QStringList& groessen,
                 bool abszisse, int index);

// Die berechneten Größen, die die Tabellen zusätzlich zeigen: die gewählten, die es gibt, in der
// Reihenfolge der Größenliste.
QStringList Zusatzspalten(const Projektdaten& projekt);

// Die Werte einer berechneten Größe (Achsenindex ab kFesteAchsen) für alle Punkte des
// durchgerechneten Projekts mit der Masse des gewählten Körpers; KeinWertF, wo einer fehlt.
std::vector<float> BerechneteWerte(const Projektdaten& projekt, int index);
// Dasselbe für mehrere Größen nach Namen, in einem Durchgang.
std::vector<std::vector<float>> BerechneteWerte(const Projektdaten& projekt,
                                                const QStringList& namen);

// Die Einheit einer Größe der Achsenwahl: t in s, Orte in der Längeneinheit, Geschwindigkeiten
// je s, Beschleunigungen je s², berechnete wie Groesseneinheit.
QString Achseneinheit(const Projektdaten& projekt, int index);

} // namespace kinovark
