#pragma once

#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace kinovark {

enum class Antwort { Ja, Nein, Abbrechen };
enum class Meldungsart { Information, Warnung, Fehler };

// Die eine Naht für alles, was den Benutzer modal fragt: Meldungen, Ja/Nein/Abbrechen,
// Dateiauswahl und modale Dialoge. Das Programm nutzt QMessageBox und QFileDialog;
// Tests setzen eine Fassung mit vorbereiteten Antworten ein.
class Rueckfragen {
public:
    virtual ~Rueckfragen() = default;

    virtual void Meldung(QWidget* eltern, const QString& text, Meldungsart art) = 0;
    virtual Antwort JaNeinAbbrechen(QWidget* eltern, const QString& frage) = 0;
    // Nur Ja und Nein; Schließen des Fensters gilt als Nein.
    virtual Antwort JaNein(QWidget* eltern, const QString& frage) = 0;
    // filter im Qt-Format ("Kinovark Projektdatei (*.Kinovark)"); leer = abgebrochen.
    virtual std::optional<QString> DateiZumOeffnen(QWidget* eltern, const QString& filter) = 0;
    // Mit `gewaehlterFilter` erfährt der Aufrufer, welchen Eintrag des Filters der Benutzer
    // zuletzt gewählt hat (die Dateiart eines Exports); `titel` leer = "Speichern unter".
    // `vorschlag` ist der Ordner oder die Datei, mit der der Dialog beginnt.
    virtual std::optional<QString> DateiZumSpeichern(QWidget* eltern, const QString& filter,
                                                     const QString& endung,
                                                     QString* gewaehlterFilter = nullptr,
                                                     const QString& titel = QString(),
                                                     const QString& vorschlag = QString()) = 0;
    // Zeigt einen Dialog modal; liefert das Ergebnis von QDialog::exec().
    virtual int Modal(QDialog& dialog) = 0;

    // Die gerade gültige Fassung (anfangs die mit echten Fenstern).
    static Rueckfragen& aktuell();
    // Setzt eine andere Fassung ein; nullptr stellt die echte wieder her.
    static void setze(Rueckfragen* fassung);
};

} // namespace kinovark
