#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "common/Zahlentext.h"

#include "common/Schriftersatz.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <memory>

namespace {

struct Unterbefehl {
    const char* name;
    kinovark::Befehl ausfuehren;
    const char* aufruf;
    // Rechnet und schreibt Dateien, ohne zu zeichnen: kommt ohne QGuiApplication aus, deren
    // Plattform und Schriften beim Start mehr Zeit kosten als eine ganze Tabelle.
    bool ohneZeichnen = false;
};

// Jeder Unterbefehl steht in einer eigenen Datei und hier mit einer Zeile.
constexpr Unterbefehl kUnterbefehle[] = {
    {"tabelle", kinovark::BefehlTabelle,
     "tabelle DATEI.Kinovark   alle Messwerte als Tabelle (Tab-getrennt)", true},
    {"demo", kinovark::BefehlDemo, "demo ORDNER               Wurfvideo und fertiges Projekt dazu"},
    {"standbild", kinovark::BefehlStandbild,
     "standbild VIDEO|PROJEKT ZEIT AUSGABE [--aufnahmerate N]\n"
     "                           das Bild bei ZEIT ms als Bilddatei (png, ppm, bmp, jpg); mit N "
     "Bildern je Sekunde aufgenommen\n"
     "                           (Zeitlupe) oder in der Zeitlupe des Projekts"},
    {"ausgleichen", kinovark::BefehlAusgleichen,
     "ausgleichen PROJEKT --modell MODELL [--abszisse GRÖSSE] [--ordinate GRÖSSE]   Parameter "
     "der Trendkurve nach kleinsten Quadraten",
     true},
    {"diagramm", kinovark::BefehlDiagramm,
     "diagramm PROJEKT AUSGABE [--breite W] [--hoehe H] [--abszisse NAME] [--ordinate NAME]\n"
     "                           das Diagramm des Projekts als Bild, SVG oder PDF (Größen t, x, y, "
     "v, vx, vy, a, ax, ay)"},
    {"export", kinovark::BefehlExport,
     "export PROJEKT AUSGABE [--spalten Nr,t,x,y,v,vx,vy,a,ax,ay]   Tabelle als xls, xlsx "
     "oder csv",
     true},
    {"drucken", kinovark::BefehlDrucken,
     "drucken PROJEKT AUSGABE.pdf [--spalten ...] [--quer]   Tabellenausdruck auf A4 als PDF"},
    {"verfolgen", kinovark::BefehlVerfolgen,
     "verfolgen VIDEO --start ZEIT --x X --y Y [--bis ZEIT] [--schritt MS] [--vorlage N] "
     "[--schwelle S]\n"
     "                           verfolgt den Körper ab dem Punkt; je Bild Zeit, x, y, "
     "Sicherheit"},
    {"schritte", kinovark::BefehlSchritte,
     "schritte VIDEO [--schritt SEKUNDEN|bild] [--anzahl N] [--ab ZEIT] [--aufnahmerate N]\n"
     "                           die Bilder, auf die Klicks mit automatischem Fortschritt "
     "fallen: Bild, ms, genaue ms"},
};

int Aufrufhilfe() {
    QString text = QStringLiteral("Aufruf: kinovark-cli BEFEHL ...\nBefehle:\n");
    for (const auto& befehl : kUnterbefehle) {
        text += QStringLiteral("  ") + QString::fromUtf8(befehl.aufruf) + QLatin1Char('\n');
    }
    kinovark::FehlerAusgeben(text);
    return 1;
}

const Unterbefehl* Suche(const char* name) {
    for (const auto& befehl : kUnterbefehle) {
        if (std::strcmp(name, befehl.name) == 0) {
            return &befehl;
        }
    }
    return nullptr;
}

QtMessageHandler qtAusgabe = nullptr;

// Qt warnt beim Einrichten der Plattform, wenn XDG_RUNTIME_DIR fehlt (unter cron, in einem
// Container). kinovark-cli legt dort nichts ab; die Warnung stünde nur zwischen den Meldungen,
// die ein Skript auf stderr liest.
void OhneLaufzeitordnerWarnung(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (!text.contains(QLatin1String("XDG_RUNTIME_DIR"))) {
        qtAusgabe(art, ort, text);
    }
}

} // namespace

// kinovark-cli: Stapelarbeit an Projekten und Videos ohne Fenster. Die Zeichenroutinen des Kerns
// schreiben Text, und Schriften gibt es nur unter einer QGuiApplication. Sie läuft auf der
// Plattform "offscreen", die keine Anzeige braucht: so arbeitet jeder Unterbefehl auch ohne
// DISPLAY, in einem Skript oder auf einem Server, gleich was QT_QPA_PLATFORM sagt. Befehle, die
// nicht zeichnen, laufen unter einer QCoreApplication und sparen deren Start.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtAusgabe = qInstallMessageHandler(OhneLaufzeitordnerWarnung);
    const Unterbefehl* befehl = Suche(argc > 1 ? argv[1] : "");
    std::unique_ptr<QCoreApplication> app;
    if (befehl != nullptr && befehl->ohneZeichnen) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        app = std::make_unique<QGuiApplication>(argc, argv);
        kinovark::SchriftartenZuordnen();
    }
    kinovark::GebietsschemaWaehlen();
    if (befehl == nullptr) {
        return Aufrufhilfe();
    }
    return befehl->ausfuehren(QCoreApplication::arguments().mid(2));
}
