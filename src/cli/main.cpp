#include "cli/Ausgabe.h"
#include "cli/Befehle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

namespace {

struct Unterbefehl {
    const char* name;
    kinovark::Befehl ausfuehren;
    const char* aufruf;
    bool schriften = false; // braucht Schriften zum Zeichnen von Text
};

// Jeder Unterbefehl steht in einer eigenen Datei und hier mit einer Zeile.
constexpr Unterbefehl kUnterbefehle[] = {
    {"tabelle", kinovark::BefehlTabelle,
     "tabelle DATEI.Kinovark   alle Messwerte als Tabelle (Tab-getrennt)"},
    {"demo", kinovark::BefehlDemo, "demo ORDNER               Wurfvideo und fertiges Projekt dazu"},
    {"standbild", kinovark::BefehlStandbild,
     "standbild VIDEO ZEIT AUSGABE   das Bild bei ZEIT ms als Bilddatei (png, ppm, bmp, jpg)"},
    {"export", kinovark::BefehlExport,
     "export PROJEKT AUSGABE [--spalten Nr,t,x,y,v,vx,vy,a,ax,ay]   Tabelle als xls, xlsx "
     "oder csv"},
    {"drucken", kinovark::BefehlDrucken,
     "drucken PROJEKT AUSGABE.pdf [--spalten ...] [--quer]   Tabellenausdruck auf A4 als PDF",
     true},
};

int Aufrufhilfe() {
    QString text = QStringLiteral("Aufruf: kinovark-cli BEFEHL ...\nBefehle:\n");
    for (const auto& befehl : kUnterbefehle) {
        text += QStringLiteral("  ") + QString::fromUtf8(befehl.aufruf) + QLatin1Char('\n');
    }
    kinovark::FehlerAusgeben(text);
    return 2;
}

// Text zeichnen braucht die Schriftdatenbank einer Gui-Anwendung; ein Fenster öffnet das
// Werkzeug nie, daher die Plattform ohne Bildschirm.
std::unique_ptr<QCoreApplication> Anwendung(int& argc, char** argv, bool schriften) {
    if (!schriften) {
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

const Unterbefehl* Suche(const char* name) {
    for (const auto& befehl : kUnterbefehle) {
        if (name != nullptr && QLatin1String(name) == QLatin1String(befehl.name)) {
            return &befehl;
        }
    }
    return nullptr;
}

} // namespace

// kinovark-cli: Stapelarbeit an Projekten und Videos ohne Fenster.
int main(int argc, char** argv) {
    const Unterbefehl* befehl = Suche(argc > 1 ? argv[1] : nullptr);
    const auto app = Anwendung(argc, argv, befehl != nullptr && befehl->schriften);
    if (befehl == nullptr) {
        return Aufrufhilfe();
    }
    return befehl->ausfuehren(QCoreApplication::arguments().mid(2));
}
