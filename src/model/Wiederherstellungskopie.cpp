#include "model/Wiederherstellungskopie.h"

#include "common/DateiSchreiben.h"
#include "common/Fehler.h"
#include "model/Projektdatei.h"
#include "model/Zusatzbloecke.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kinovark {

namespace {

constexpr int Hoechstverzug = 1000; // ms zwischen einer Änderung und der Kopie

// Das Projektformat hat kein Feld für den eigenen Namen; die Kopie trägt ihn als UTF-8 in einem
// Zusatzblock, nur solange das Projekt einen hat. Eine Kopie ohne den Block (eines nie
// gespeicherten Projekts oder eines älteren Programms) ergibt ein Projekt ohne Namen.
constexpr char kProjektnamenKennung[] = "KVPRJNAM";

void ProjektnamenEintragen(Projektdaten& abbild) {
    ZusatzSchreiben(abbild.Zusatzdaten, kProjektnamenKennung,
                    abbild.Projektdatei.isEmpty()
                        ? std::nullopt
                        : std::optional<QByteArray>(abbild.Projektdatei.toUtf8()));
}

// Der Name kommt aus dem Block in das Projekt, der Block selbst nicht: gespeichert wird das
// Projekt ohne ihn.
void ProjektnamenAuslesen(Projektdaten& projekt) {
    if (const auto name = ZusatzLesen(projekt.Zusatzdaten, kProjektnamenKennung))
        projekt.Projektdatei = QString::fromUtf8(*name);
    ZusatzSchreiben(projekt.Zusatzdaten, kProjektnamenKennung, std::nullopt);
}

QString Standardpfad() {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return ordner + QStringLiteral("/Wiederherstellung.Kinovark");
}

} // namespace

Wiederherstellungskopie::Wiederherstellungskopie(Projektsteuerung& steuerung, QString pfad)
    : steuerung_(steuerung), pfad_(pfad.isEmpty() ? Standardpfad() : std::move(pfad)) {
    takt_.setSingleShot(true);
    takt_.setInterval(Hoechstverzug);
    connect(&takt_, &QTimer::timeout, this, &Wiederherstellungskopie::JetztSchreiben);
    connect(&steuerung_, &Projektsteuerung::Bearbeitet, this,
            &Wiederherstellungskopie::NachAenderung);
    connect(&steuerung_.Verlauf(), &QUndoStack::cleanChanged, this,
            &Wiederherstellungskopie::NachGespeichertemStand);
}

Wiederherstellungskopie::~Wiederherstellungskopie() {
    schreiber_.Warte();
}

bool Wiederherstellungskopie::Vorhanden() const {
    return QFile::exists(pfad_);
}

Projektdaten Wiederherstellungskopie::Lesen() const {
    Projektdaten projekt;
    ProjektdateiLesen(projekt, pfad_);
    ProjektnamenAuslesen(projekt);
    return projekt;
}

// Ein laufender Takt wird nicht neu gestartet: auch bei ununterbrochenem Klicken entsteht
// spätestens nach einer Sekunde eine Kopie.
void Wiederherstellungskopie::NachAenderung() {
    if (steuerung_.Geaendert() && !takt_.isActive())
        takt_.start();
}

void Wiederherstellungskopie::NachGespeichertemStand(bool sauber) {
    if (sauber)
        Entfernen();
    else
        NachAenderung();
}

// Die Kopie der Daten entsteht hier auf dem Oberflächenthread (eine Kopie der Liste), Umwandeln
// und Schreiben auf dem Schreibthread.
void Wiederherstellungskopie::JetztSchreiben() {
    takt_.stop();
    if (!steuerung_.Geaendert())
        return;
    schreiber_.Starte([abbild = steuerung_.Daten(), pfad = pfad_]() mutable {
        try {
            ProjektnamenEintragen(abbild);
            QDir().mkpath(QFileInfo(pfad).absolutePath());
            ProjektdateiSchreiben(abbild, pfad);
        } catch (const std::exception&) {
            // Ohne Kopie geht nichts verloren, was nicht ohnehin ungespeichert war; der nächste
            // Takt versucht es wieder.
        }
    });
}

void Wiederherstellungskopie::Warten() {
    schreiber_.Warte();
}

void Wiederherstellungskopie::Entfernen() {
    takt_.stop();
    schreiber_.Warte();
    QFile::remove(pfad_);
}

void Wiederherstellungskopie::BeiseiteLegen() {
    schreiber_.Warte();
    const QString daneben = pfad_ + QStringLiteral(".defekt");
    QFile::remove(daneben);
    QFile::rename(pfad_, daneben);
}

} // namespace kinovark
