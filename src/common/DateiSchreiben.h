#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

namespace kinovark {

// Eine Datei, die in Stücken entsteht: erst als temporäre Datei neben dem Ziel, die erst
// Festschreiben() an die Stelle einer alten setzt. Endet die Arbeit vorher (ein Fehler, ein
// Abbruch), verschwindet die temporäre Datei mit diesem Objekt: es bleibt keine halbe Datei
// zurück, und eine alte bleibt unverändert. Scheitert etwas (kein Recht, Platte voll, Ordner
// fehlt), gibt es den Fehler "Datei %s kann nicht erstellt werden".
class SichereDatei {
public:
    explicit SichereDatei(const QString& pfad);
    void Schreiben(QByteArrayView stueck);
    void Festschreiben();

private:
    [[noreturn]] void Scheitern() const;

    QSaveFile datei_;
    qint64 geschrieben_ = 0;
};

// Schreibt `inhalt` in einem Zug nach `pfad`, über eine SichereDatei.
void DateiSicherSchreiben(const QString& pfad, QByteArrayView inhalt);

} // namespace kinovark
