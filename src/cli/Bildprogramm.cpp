#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Koerperaufruf.h"
#include "common/Schriftersatz.h"
#include "common/Zahlentext.h"

#include <QGuiApplication>
#include <cstring>

namespace {

struct Bildbefehl {
    const char* name;
    kinovark::Befehl ausfuehren;
};

// Die Befehle von kinovark-cli, die Videos lesen oder schreiben, verfolgen oder zeichnen.
constexpr Bildbefehl kBildbefehle[] = {
    {"demo", kinovark::BefehlDemo},           {"standbild", kinovark::BefehlStandbild},
    {"diagramm", kinovark::BefehlDiagramm},   {"drucken", kinovark::BefehlDrucken},
    {"verfolgen", kinovark::BefehlVerfolgen}, {"schritte", kinovark::BefehlSchritte},
    {"vorrat", kinovark::BefehlVorrat},       {"stroboskop", kinovark::BefehlStroboskop},
    {"video", kinovark::BefehlVideo},
};

kinovark::Befehl Suche(const char* name) {
    for (const auto& befehl : kBildbefehle) {
        if (std::strcmp(name, befehl.name) == 0) {
            return befehl.ausfuehren;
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

// kinovark-cli-bild: die Befehle von kinovark-cli, die Videos oder Schriften brauchen; kinovark-cli
// startet es an seiner Stelle. Die Zeichenroutinen des Kerns schreiben Text, und Schriften gibt
// es nur unter einer QGuiApplication. Sie läuft auf der Plattform "offscreen", die keine Anzeige
// braucht: so arbeitet jeder Befehl auch ohne DISPLAY, in einem Skript oder auf einem Server,
// gleich was QT_QPA_PLATFORM sagt.
int main(int argc, char** argv) {
    const kinovark::Befehl befehl = Suche(argc > 1 ? argv[1] : "");
    if (befehl == nullptr) {
        kinovark::FehlerAusgeben(
            QStringLiteral("kinovark-cli-bild führt Befehle von kinovark-cli aus; bitte "
                           "kinovark-cli aufrufen.\n"));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtAusgabe = qInstallMessageHandler(OhneLaufzeitordnerWarnung);
    const QGuiApplication app(argc, argv);
    kinovark::SchriftartenZuordnen();
    kinovark::GebietsschemaWaehlen();
    return kinovark::MitKoerperwahl(befehl, QCoreApplication::arguments().mid(2));
}
