#pragma once

#include "model/Projektsteuerung.h"
#include "common/Hintergrundauftrag.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace kinovark {

// Hält die nicht gespeicherten Punkte über einen Absturz hinweg: solange das Projekt ungespeicherte
// Änderungen hat, schreibt sie spätestens eine Sekunde nach einer Änderung eine Kopie im
// Projektformat in den Datenordner des Benutzers. Das Schreiben läuft auf einem eigenen Thread,
// damit kein Klick darauf wartet. Speichern, ein neues oder geöffnetes Projekt und ein sauberes
// Beenden entfernen die Kopie.
class Wiederherstellungskopie : public QObject {
    Q_OBJECT
public:
    // `pfad` leer: die Datei "Wiederherstellung.Kinovark" im Datenordner des Programms.
    explicit Wiederherstellungskopie(Projektsteuerung& steuerung, QString pfad = QString());
    ~Wiederherstellungskopie() override;

    const QString& Pfad() const { return pfad_; }
    bool Vorhanden() const;
    // Liest die Kopie, mit dem Namen der Projektdatei, den das Projekt beim Schreiben hatte
    // (leer, wenn es nie gespeichert war); eine beschädigte wirft Fehler.
    Projektdaten Lesen() const;
    // Löscht die Kopie (nach Abwarten eines laufenden Schreibens).
    void Entfernen();
    // Benennt eine unlesbare Kopie um (".defekt"), damit sie beim nächsten Start nicht wieder
    // stört und doch nicht verloren ist.
    void BeiseiteLegen();
    // Schreibt sofort, wenn eine Kopie fällig ist (für Tests und vor dem Warten).
    void JetztSchreiben();
    // Wartet, bis ein laufendes Schreiben fertig ist.
    void Warten();

private:
    void NachAenderung();
    void NachGespeichertemStand(bool sauber);

    Projektsteuerung& steuerung_;
    QString pfad_;
    QTimer takt_;
    Hintergrundauftrag schreiber_;
};

} // namespace kinovark
