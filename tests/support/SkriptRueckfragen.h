#pragma once

#include "common/Rueckfragen.h"

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

namespace kinovark::test {

// Rückfragen mit vorbereiteten Antworten: merkt sich jede Meldung und Frage, beantwortet
// Ja/Nein/Abbrechen und Dateiwahlen aus Warteschlangen und führt modale Dialoge mit einer
// Handlung aus, statt auf einen Menschen zu warten. Setzt sich für seine Lebensdauer ein.
class SkriptRueckfragen : public Rueckfragen {
public:
    SkriptRueckfragen() { Rueckfragen::setze(this); }
    ~SkriptRueckfragen() override { Rueckfragen::setze(nullptr); }

    QStringList meldungen;
    QStringList fragen;
    QStringList modaleDialoge; // Fenstertitel in der Reihenfolge des Zeigens
    std::deque<Antwort> antworten;
    std::deque<std::optional<QString>> dateien;
    // Der Filtereintrag, den der Benutzer beim Speichern wählt; leer = der erste.
    std::deque<QString> filterwahl;
    QStringList speichertitel;       // Titel der Speicherdialoge in der Reihenfolge des Zeigens
    QStringList speichervorschlaege; // womit jeder Speicherdialog begann
    // Bekommt den modal gezeigten Dialog; ohne Handlung wird er angenommen.
    std::function<int(QDialog&)> beiModal;

    void Meldung(QWidget*, const QString& text, Meldungsart) override { meldungen << text; }

    Antwort JaNeinAbbrechen(QWidget*, const QString& frage) override {
        fragen << frage;
        return naechste(antworten, Antwort::Abbrechen);
    }

    Antwort JaNein(QWidget*, const QString& frage) override {
        fragen << frage;
        return naechste(antworten, Antwort::Nein);
    }

    std::optional<QString> DateiZumOeffnen(QWidget*, const QString&) override {
        return naechste(dateien, std::optional<QString>());
    }

    std::optional<QString> DateiZumSpeichern(QWidget*, const QString& filter, const QString&,
                                             QString* gewaehlterFilter, const QString& titel,
                                             const QString& vorschlag) override {
        speichertitel << titel;
        speichervorschlaege << vorschlag;
        const QString gewaehlt = naechste(filterwahl, QString());
        if (gewaehlterFilter)
            *gewaehlterFilter =
                gewaehlt.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : gewaehlt;
        return naechste(dateien, std::optional<QString>());
    }

    int Modal(QDialog& dialog) override {
        modaleDialoge << dialog.windowTitle();
        return beiModal ? beiModal(dialog) : int(QDialog::Accepted);
    }

private:
    template <typename T> static T naechste(std::deque<T>& schlange, T vorgabe) {
        if (!schlange.empty()) {
            vorgabe = std::move(schlange.front());
            schlange.pop_front();
        }
        return vorgabe;
    }
};

} // namespace kinovark::test
