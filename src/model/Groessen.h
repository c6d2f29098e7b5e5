#pragma once

#include "model/Projektdaten.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kinovark {

// Eine Größe des Benutzers: Name, Einheit als Text und die Formel über die Größen eines Punktes.
struct EigeneGroesse {
    QString Name, Einheit, Formel;
    bool operator==(const EigeneGroesse&) const = default;
};

// Was die berechneten Größen brauchen: Fallbeschleunigung g (in m/s²), die Höhe y₀ der
// Lageenergie 0 (in der Längeneinheit) und die eigenen Größen. Gespeichert im Zusatzblock
// "KVGROESS", nur wenn etwas von den Vorgaben abweicht.
struct Groesseneinstellungen {
    double g = 9.81;
    double y0 = 0;
    std::vector<EigeneGroesse> Eigene;
    bool operator==(const Groesseneinstellungen&) const = default;
};

inline constexpr char kGroessenKennung[] = "KVGROESS";
Groesseneinstellungen GroessenLesen(const std::vector<TZusatzblock>& bloecke);
void GroessenSchreiben(std::vector<TZusatzblock>& bloecke, const Groesseneinstellungen& groessen);

// Die eingebauten Größen eines Körpers mit Masse, in dieser Reihenfolge.
inline const QStringList kEingebauteGroessen = {"Ekin", "Epot", "Eges", "p", "px", "py"};
// Eingebaute und eigene Größen in ihrer Reihenfolge.
QStringList BerechneteGroessennamen(const Groesseneinstellungen& groessen);
// Die Einheit einer berechneten Größe: J nur, wenn die Längeneinheit m ist, sonst ausgeschrieben
// ("kg·cm²/s²"); bei eigenen Größen ihr Text.
QString Groesseneinheit(const QString& name, const QString& laengeneinheit,
                        const Groesseneinstellungen& groessen);

// Die Überschrift einer Spalte der Größe: "Ekin [in J]", ohne Einheit nur der Name.
QString Groessenkopf(const QString& name, const QString& laengeneinheit,
                     const Groesseneinstellungen& groessen);

// Die Masse, mit der ein Projekt rechnet: die des gewählten Körpers, beim Schwerpunkt die
// Summe aller; 0, wenn keine gesetzt ist.
double MasseDesGewaehlten(const Projektdaten& projekt);

// Die Werte der Größen `namen` (je Name ein Wert je Punkt) des durchgerechneten Projekts mit der
// Masse `masse`; KeinWertF, wo ein Wert fehlt (erster Punkt ohne v, keine Masse, Division
// durch 0 in dieser Zeile). Ein unbekannter Name oder eine ungültige Formel wirft Fehler.
std::vector<std::vector<float>> GroessenWerte(const Projektdaten& projekt, double masse,
                                              const Groesseneinstellungen& groessen,
                                              const QStringList& namen);

// Prüft eine eigene Größe, bevor sie gespeichert wird: Name (neu, ein Bezeichner), Formel (nur
// bekannte Namen und Funktionen, Klammern) und, wenn das Projekt Punkte hat, dass sie in
// wenigstens einer Zeile einen Wert ergibt. Wirft Fehler mit deutscher Meldung und Stelle.
void EigeneGroessePruefen(const EigeneGroesse& groesse, const Projektdaten& projekt,
                          const Groesseneinstellungen& groessen);

// Prüft alle eigenen Größen der Reihe nach, jede gegen die vor ihr (wie EigeneGroessePruefen).
void GroessenPruefen(const Groesseneinstellungen& groessen, const Projektdaten& projekt);

} // namespace kinovark
