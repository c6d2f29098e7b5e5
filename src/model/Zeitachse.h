#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kinovark {

// Bildnummer zur Zeit `ms`: Round(ms × BilderProSekunde / 1000), Hälften zur geraden Zahl.
int32_t ZeitZuBildnummer(int32_t ms, int32_t BilderProSekunde);

// Wann jedes Bild eines Videos zu sehen ist, in ganzen ms des Programms. Die Datei liefert die
// Zeitstempel der Bilder (ab dem ersten, in Einheiten von zaehler/nenner ms) und das Ende des
// letzten in ms. Bei
// einer Zeitlupe streckt der Zeitlupenfaktor (Bildrate der Datei / Aufnahmerate) sie auf die
// Zeit der Aufnahme: Programmzeit = Runden(Dateizeit × Faktor). Nur hier wird Dateizeit in
// Programmzeit umgerechnet; alle Zeiten, die das Programm zeigt und speichert, sind
// Programmzeiten, und ein Bild wird immer über seine eigene Programmzeit gefunden.
class Zeitachse {
public:
    Zeitachse() = default;
    Zeitachse(std::vector<int64_t> zeitstempel, int64_t zaehler, int64_t nenner,
              long double dateiende);

    void FaktorSetzen(long double faktor);
    long double Faktor() const { return faktor_; }
    // Die Achse mit einem anderen Faktor.
    Zeitachse MitFaktor(long double faktor) const;

    int Anzahl() const { return int(zeiten_.size()); }
    int32_t Bildzeit(int nummer) const { return zeiten_[std::size_t(nummer)]; }
    // Die Zeit des Bildes ungerundet, in ms: Bildzeit ist sie, zur ganzen ms gerundet.
    long double GenaueBildzeit(int nummer) const;
    // Die ungerundete Zeit des Bildes, dessen ganze ms genau `ms` sind; keine, wenn kein Bild
    // zu dieser Zeit beginnt.
    std::optional<long double> GenaueZeitBei(int32_t ms) const;
    // Das letzte Bild, dessen Zeit nicht nach `ms` liegt (vor dem ersten Bild: das erste).
    int BildBei(int32_t ms) const;
    // Ende des letzten Bildes in ms.
    int32_t Dauer() const { return dauer_; }
    // Wie viele Bilder eine eigene Millisekunde haben; ein zu kleiner Faktor legt Bilder
    // zusammen, von denen dann nur das letzte zu erreichen ist.
    int UnterscheidbareBilder() const;

private:
    void Berechnen();

    std::vector<int64_t> zeitstempel_;
    int64_t zaehler_ = 1, nenner_ = 1;
    long double dateiende_ = 0;
    long double faktor_ = 1;
    std::vector<int32_t> zeiten_;
    int32_t dauer_ = 0;
};

// Eine Zeit der Achse `von` auf der Achse `nach` desselben Videos: die Zeit eines Bildes wird
// die Zeit desselben Bildes, so dass ein Wechsel hin und zurück genau die alte Zeit ergibt.
// Eine Zeit zwischen zwei Bildern behält ihren gestreckten Abstand zum Bild davor und bleibt
// vor dem nächsten.
int32_t ZeitUmrechnen(int32_t t, const Zeitachse& von, const Zeitachse& nach);

// Wohin ein Schritt um `schritt` ms von der Videozeit `videozeit` aus führt, während das Bild
// zur Zeit `bildzeit` zu sehen ist. Gerechnet wird von der Videozeit aus, nicht von der
// gerundeten Bildzeit, so dass ein Schritt von 40 ms bei 30 Bildern je Sekunde die Bilder bei
// 0, 33, 67, 100, 133 und 200 ms trifft. Zeigte das Ziel aber wieder dasselbe Bild (ein
// Schritt kürzer als ein Bild, oder die Rundung der Bildzeiten), geht es stattdessen genau ein
// Bild weiter (zurück) auf dessen Zeit: so kommt jeder Schritt an, auch einer von einem Bild.
// Ein Schritt von 0 bleibt stehen; am ersten und letzten Bild und ohne Video zählt nur die
// Summe. Die Grenzen 0 und Dauer zieht der Aufrufer.
int32_t Schrittziel(const Zeitachse& achse, int32_t videozeit, int32_t schritt, int32_t bildzeit);

// Die Schrittweite in ganzen ms, die von jedem Bild genau zum nächsten führt: der kürzeste
// Abstand zweier Bilder mit eigener ms. Mit der Regel von Schrittziel kommt damit jeder
// Schritt genau ein Bild weiter; 0 ohne zwei unterscheidbare Bilder.
int32_t EinBildSchritt(const Zeitachse& achse);

} // namespace kinovark
