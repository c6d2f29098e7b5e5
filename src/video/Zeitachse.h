#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kinovark {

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

} // namespace kinovark
