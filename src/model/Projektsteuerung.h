#pragma once

#include "model/Groessen.h"
#include "model/Groessenwahl.h"
#include "model/Messpunktauswahl.h"
#include "model/Perspektive.h"
#include "model/Pfeiloptionen.h"
#include "model/Projektdaten.h"
#include "model/Zeitlupe.h"

#include <QObject>
#include <QPointF>
#include <QUndoStack>
#include <functional>

namespace kinovark {

class Zeitachse;

// Die Einstellungen, die eine Änderung als Ganzes vorher und nachher festhält: klein genug, um
// bei jedem Schritt kopiert zu werden. Der Klickmodus gehört dazu, damit ein rückgängig
// gemachter Kalibrierschritt wieder auf seinen Klick wartet; die Entzerrung einer schräg
// gefilmten Ebene, damit sie mit der übrigen Kalibrierung rückgängig geht; die Wahl berechneter
// Größen für Achsen und Spalten, damit ein Achsenwechsel ein Schritt bleibt, ob er zu einer
// festen oder einer berechneten Größe geht. Beide stehen im Projekt als Zusatzblock.
struct Einstellungsstand {
    TProjektEinstellungen Einstellungen;
    TDiagrammEinstellungen Diagramm;
    Klickmodus Modus = Klickmodus::KeinModus;
    std::optional<Perspektive> Entzerrung;
    Groessenwahl Wahl;
    bool operator==(const Einstellungsstand&) const = default;
};

// Ein Punkt eines Laufs der automatischen Verfolgung: zur Zeit seines Bildes, verfolgt mit
// Zehntelpixeln oder von Hand angeklickt (ganze Pixel).
struct Laufpunkt {
    int32_t t = 0;
    QPointF Ort;
    bool Verfolgt = true;
};

// Wodurch aufeinanderfolgende Änderungen zu einem Schritt verschmelzen.
enum class Merkmal {
    Keins = -1,
    Kalibrierung = 1, // Knopf, beide Endpunkte und Länge der Bezugslinie
    Ursprung,         // Knopf "Koordinatenursprung setzen" und der Klick
    Schrittweite,     // jede Taste im Feld "Bildfortschritt"
    Diagramm,         // Achsenwahl und Trendparameter
};

// Der eine Weg, auf dem das Projekt sich ändert. Die Steuerung besitzt die Projektdaten und die
// gemeinsame Punktauswahl; wer ändern will, ruft eine ihrer Methoden. Was Benutzer als Bearbeitung
// verstehen (Punkte, Kalibrierung, Ursprung, Zeitnullpunkt, Schrittweite, Anzeige, Diagramm),
// geht als Befehl in den Verlauf und lässt sich rückgängig machen; Blättern im Video, Auswahl,
// Lupe und Klickmodus ändern nur den Zustand. Nach jeder Änderung sagen die Signale, was sich
// geändert hat; die Ansichten frischen sich daraus selbst auf. Die abgeleiteten Größen der
// Punkte (v, a, …) rechnet allein die Steuerung nach, bevor sie meldet: Leser rechnen nie.
class Projektsteuerung : public QObject {
    Q_OBJECT
public:
    explicit Projektsteuerung(QObject* eltern = nullptr);
    ~Projektsteuerung() override;

    const Projektdaten& Daten() const { return projekt_; }
    const TMesspunktauswahl& Auswahl() const { return auswahl_; }
    QUndoStack& Verlauf() { return verlauf_; }
    // Gibt es Änderungen seit dem letzten Speichern, Öffnen oder neuen Projekt?
    bool Geaendert() const { return !verlauf_.isClean(); }

    // --- Befehle (rückgängig zu machen) ---
    // Ein Klick im Messmodus auf das Bild zur Zeit t: Punkt setzen oder verschieben und, wenn
    // gewünscht, die Videozeit um die Schrittweite weiterrücken, mindestens aber aufs nächste
    // Bild (Schrittziel); ein Schritt im Verlauf. `achse` sind die Bildzeiten des Videos (leer
    // ohne Video): von dort kommen die genaue Zeit des Bildes und das nächste Bild.
    void MesspunktAufnehmen(int32_t PixelX, int32_t PixelY, int32_t t, const Zeitachse& achse);
    // Nimmt alle Punkte eines Verfolgungslaufs auf, als wäre jeder auf sein Bild geklickt
    // worden, behält die Zehntel der verfolgten und die genauen Zeiten ihrer Bilder aus `achse`
    // und stellt die Videozeit auf `videozeitNachher`; ein Schritt im Verlauf. Ohne Punkte
    // geschieht nichts.
    void LaufUebernehmen(const std::vector<Laufpunkt>& punkte, int32_t videozeitNachher,
                         const Zeitachse& achse);
    // Löscht den ausgewählten Punkt (AusgewaehlterMesspunkt); ohne gültige Auswahl nichts.
    void AusgewaehltenMesspunktLoeschen();
    // Ändert die Einstellungen über `aenderung` an einer Kopie. Wirft `aenderung`, bleibt alles,
    // wie es war. Ohne Unterschied entsteht kein Schritt. Mit Entzerrung folgen Skalierung und
    // Bezugslinie ihr (MassstabEintragen), auch wenn sich nur der Ursprung ändert.
    void Aendern(const QString& text, Merkmal merkmal,
                 const std::function<void(Einstellungsstand&)>& aenderung);
    // Setzt die Zeitlupe (nullopt: keine). `alt` ist die Zeitachse des Videos, wie sie gilt,
    // `neu` dieselbe mit dem Faktor der neuen Zeitlupe; alle Zeiten des Projekts gehen mit
    // (siehe ZeitstandNachWechsel). Wirft Fehler, wenn der Faktor Bilder zusammenlegt.
    void ZeitlupeSetzen(const std::optional<Zeitlupe>& zeitlupe, const Zeitachse& alt,
                        const Zeitachse& neu);
    void Rueckgaengig();
    void Wiederherstellen();

    // --- Körper (im Verlauf, außer der Wahl) ---
    // Legt einen Körper an ("Körper N", nächste Farbe) und wählt ihn.
    void KoerperAnlegen();
    // Name, Farbe (0xRRGGBB) und Masse (kg, 0: keine) des Körpers `index`. Ein leerer Name
    // oder eine negative Masse wirft Fehler.
    void KoerperEigenschaftenSetzen(int index, const QString& name, uint32_t farbe, double masse);
    // Löscht den Körper mit seinen Punkten; den letzten verbliebenen nicht (Fehler).
    void KoerperLoeschen(int index);
    void AlleKoerperJeBildSetzen(bool an);
    void AlleKoerperZeigenSetzen(bool an);
    // Wählt den Körper (oder kSchwerpunkt), auf dem Klicks, Tabellen und Diagramme arbeiten;
    // meldet Körper, Punkte und Auswahl, wenn er wechselt.
    void KoerperWaehlen(int index);

    // --- Berechnete Größen (im Verlauf) ---
    // Setzt g, y₀ und die eigenen Größen; jede eigene wird vorher geprüft (Fehler mit Meldung,
    // dann bleibt alles, wie es war). Ohne Unterschied entsteht kein Schritt.
    void GroessenSetzen(const Groesseneinstellungen& groessen);
    // Setzt die Pfeile für v und a auf dem Videobild (meldet Einstellungen); ohne Unterschied
    // entsteht kein Schritt. Ein negativer oder unendlicher Maßstab wirft Fehler.
    void PfeileSetzen(const Pfeiloptionen& pfeile);

    // --- Zustand (nicht im Verlauf) ---
    // Mehrere Zustandsänderungen als ein Vorgang (eine Wahl: Auswahl, Markierung, Videozeit):
    // jedes Signal kommt einmal, an seinem Ende, und die Ansichten zeichnen einmal.
    void Gemeinsam(const std::function<void()>& aenderungen);
    // Setzt Videozeit und die Bildnummer dazu.
    void VideozeitSetzen(int32_t t);
    void AuswahlSetzen(const TMesspunktauswahl& auswahl);
    // Der in der Wertetabelle gewählte Punkt, auf dem Videobild umkreist.
    void MarkierungSetzen(bool markiert, int32_t index);
    void ModusSetzen(Klickmodus modus);
    void LupeSetzen(bool aktiv);
    void LadevorgangSetzen(bool laden);
    void VorzeichenHervorhebenSetzen(bool an);
    // Ob das Zeigen der Tabellenansicht die gespeicherte Trendkurve übernimmt.
    void TrendkurveUebernehmenSetzen(bool uebernehmen);
    // Die Länge des gerade geöffneten Videos.
    void VideoSetzen(const QString& datei, int32_t dauer);

    // --- Ganzes Projekt (leert den Verlauf) ---
    // Setzt alles auf die Vorgaben; der Klickmodus bleibt.
    void Zuruecksetzen();
    // Übernimmt ein gelesenes Projekt; `geaendert`: als ungespeichert zu behandeln
    // (wiederhergestellte Punkte).
    void Ersetzen(Projektdaten projekt, bool geaendert = false);
    // Nach dem Speichern unter `pfad`: ab hier gilt das Projekt als gespeichert.
    void Gespeichert(const QString& pfad);

signals:
    // Vor allen anderen Meldungen: die Zeitachse hat einen anderen Faktor.
    void ZeitlupeGeaendert();
    void PunkteGeaendert();
    void KalibrierungGeaendert();  // Bezugslinie, Skalierung, Ursprung, Zeitnullpunkt
    void EinstellungenGeaendert(); // Schrittweite, Anzeigeschalter, Markierung, Klickmodus
    void VideozeitGeaendert();
    void DiagrammGeaendert();
    void AuswahlGeaendert();
    void VideoGeaendert();
    void ProjektErsetzt();
    // Körperliste, Wahl, Name, Farbe, Masse oder die Körperschalter.
    void KoerperGeaendert();
    // g, y₀ oder die eigenen Größen.
    void GroessenGeaendert();
    // Nach jeder Änderung, die im Verlauf steht (auch rückgängig gemacht).
    void Bearbeitet();
    // Nach allen Meldungen eines Vorgangs: wer aus mehreren Signalen dasselbe auffrischt (das
    // Videobild), tut es hier einmal.
    void Gemeldet();

private:
    friend class Projektaenderung;
    class Sammlung;

    // Meldet geänderte Teile; innerhalb einer Sammlung erst an ihrem Ende, jedes Signal einmal.
    void Melden(unsigned teile);
    void EinstellungenUebernehmen(const Einstellungsstand& stand, bool mitVideozeit);
    Einstellungsstand Stand() const;
    Projektdaten& Schreibbar() { return projekt_; }
    // Ändert die Körper über `aenderung` und legt den Unterschied als einen Schritt ab; wirft
    // `aenderung`, bleibt alles, wie es war.
    void KoerperBearbeiten(const QString& text,
                           const std::function<void(Projektdaten&)>& aenderung);
    TMesspunktauswahl& AuswahlSchreibbar() { return auswahl_; }

    Projektdaten projekt_;
    TMesspunktauswahl auswahl_;
    QUndoStack verlauf_;
    int sammeltiefe_ = 0;
    unsigned gesammelt_ = 0;
};

// Setzt Ladevorgang für die Dauer eines Vorgangs und stellt danach den vorigen Wert wieder her,
// auch wenn der Vorgang mit einem Fehler endet: Wähler, die gespeicherte Werte übernehmen,
// schreiben sie so nicht als Eingabe zurück.
class Ladevorgang {
public:
    explicit Ladevorgang(Projektsteuerung& steuerung)
        : steuerung_(steuerung), vorher_(steuerung.Daten().Ladevorgang) {
        steuerung_.LadevorgangSetzen(true);
    }
    ~Ladevorgang() { steuerung_.LadevorgangSetzen(vorher_); }
    Ladevorgang(const Ladevorgang&) = delete;
    Ladevorgang& operator=(const Ladevorgang&) = delete;

private:
    Projektsteuerung& steuerung_;
    bool vorher_;
};

} // namespace kinovark
