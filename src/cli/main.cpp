#include "cli/Ausgabe.h"
#include "cli/Befehle.h"

#include <QCoreApplication>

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
    {"ausgleichen", kinovark::BefehlAusgleichen,
     "ausgleichen PROJEKT --modell MODELL [--abszisse GRÖSSE] [--ordinate GRÖSSE]   Parameter "
     "der Trendkurve nach kleinsten Quadraten"},
};

int Aufrufhilfe() {
    QString text = QStringLiteral("Aufruf: kinovark-cli BEFEHL ...\nBefehle:\n");
    for (const auto& befehl : kUnterbefehle) {
        text += QStringLiteral("  ") + QString::fromUtf8(befehl.aufruf) + QLatin1Char('\n');
    }
    kinovark::FehlerAusgeben(text);
    return 2;
}

} // namespace

// kinovark-cli: Stapelarbeit an Projekten und Videos ohne Fenster.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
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
