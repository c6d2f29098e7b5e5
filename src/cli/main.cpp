#include "cli/Ausgabe.h"
#include "cli/Befehle.h"

#include "shell/Schriftersatz.h"

#include <QGuiApplication>

namespace {

struct Unterbefehl {
    const char* name;
    kinovark::Befehl ausfuehren;
    const char* aufruf;
};

// Jeder Unterbefehl steht in einer eigenen Datei und hier mit einer Zeile.
constexpr Unterbefehl kUnterbefehle[] = {
    {"tabelle", kinovark::BefehlTabelle,
     "tabelle DATEI.Kinovark   alle Messwerte als Tabelle (Tab-getrennt)"},
    {"demo", kinovark::BefehlDemo, "demo ORDNER               Wurfvideo und fertiges Projekt dazu"},
    {"standbild", kinovark::BefehlStandbild,
     "standbild VIDEO ZEIT AUSGABE   das Bild bei ZEIT ms als Bilddatei (png, ppm, bmp, jpg)"},
    {"diagramm", kinovark::BefehlDiagramm,
     "diagramm PROJEKT AUSGABE [--breite W] [--hoehe H] [--abszisse NAME] [--ordinate NAME]\n"
     "                           das Diagramm des Projekts als Bilddatei (Größen t, x, y, v, vx, "
     "vy, a, ax, ay)"},
};

// Die Fehlerausgabe gehört den deutschen Meldungen des Programms. Hinweise von Qt selbst (etwa
// auf eine fehlende Laufzeitumgebung der Sitzung) betreffen den Benutzer nicht; nur ernste
// Meldungen kommen durch.
void QtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) {
        kinovark::FehlerAusgeben(text + QLatin1Char('\n'));
    }
}

int Aufrufhilfe() {
    QString text = QStringLiteral("Aufruf: kinovark-cli BEFEHL ...\nBefehle:\n");
    for (const auto& befehl : kUnterbefehle) {
        text += QStringLiteral("  ") + QString::fromUtf8(befehl.aufruf) + QLatin1Char('\n');
    }
    kinovark::FehlerAusgeben(text);
    return 2;
}

} // namespace

// kinovark-cli: Stapelarbeit an Projekten und Videos ohne Fenster. Diagramme setzen Text und
// brauchen dafür die Schriften der Oberfläche, aber keinen Bildschirm.
int main(int argc, char** argv) {
    qInstallMessageHandler(QtMeldung);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    kinovark::SchriftartenZuordnen();
    QStringList argumente = QCoreApplication::arguments().mid(1);
    if (argumente.isEmpty()) {
        return Aufrufhilfe();
    }
    const QString name = argumente.takeFirst();
    for (const auto& befehl : kUnterbefehle) {
        if (name == QLatin1String(befehl.name)) {
            return befehl.ausfuehren(argumente);
        }
    }
    return Aufrufhilfe();
}
