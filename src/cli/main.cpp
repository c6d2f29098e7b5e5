/*
 * Picks a subcommand by the first argument and either runs it here or hands the call to another
 * program. Suche looks the word up in kUnterbefehle, and the row decides the path: without a
 * function, main passes argv on before it creates an application object; with one, the command
 * runs under a QCoreApplication through MitKoerperwahl. A word that is not in the table ends in
 * the help text, which is built from the same table.
 */
#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "cli/Bildprogrammstart.h"
#include "cli/Koerperaufruf.h"
#include "common/Zahlentext.h"

#include <QCoreApplication>
#include <cstring>

namespace {

// One row of the command table, kept to literals and a function so that the table can be
// constexpr. A row that leaves out ausfuehren gets nullptr, and main then delegates the command,
// so a new row without its function goes to the other program.
struct Unterbefehl {
    const char* name;
    // Complete help entry, which may span several lines. Aufrufhilfe indents just the first one,
    // so continuation lines bring their own spaces.
    const char* aufruf;
    // Rechnet und schreibt Tabellen, ohne zu zeichnen, und läuft darum hier unter einer
    // QCoreApplication. Befehle ohne eigene Funktion hier lesen Videos oder zeichnen und laufen
    // in kinovark-cli-bild.
    kinovark::Befehl ausfuehren = nullptr;
};

// Jeder Unterbefehl steht in einer eigenen Datei und hier mit einer Zeile.
constexpr Unterbefehl kUnterbefehle[] = {
    {"tabelle", "tabelle DATEI.Kinovark   alle Messwerte als Tabelle (Tab-getrennt)",
     kinovark::BefehlTabelle},
    {"koerper", "koerper DATEI.Kinovark   die Körper des Projekts: Nr, Name, Farbe, Masse, Punkte",
     kinovark::BefehlKoerper},
    {"demo", "demo ORDNER               Wurfvideo und fertiges Projekt dazu"},
    {"standbild",
     "standbild VIDEO|PROJEKT ZEIT AUSGABE [--aufnahmerate N]\n"
     "                           das Bild bei ZEIT ms als Bilddatei (png, ppm, bmp, jpg); mit N "
     "Bildern je Sekunde aufgenommen\n"
     "                           (Zeitlupe) oder in der Zeitlupe des Projekts"},
    {"ausgleichen",
     "ausgleichen PROJEKT --modell MODELL [--abszisse GRÖSSE] [--ordinate GRÖSSE]   Parameter "
     "der Trendkurve nach kleinsten Quadraten",
     kinovark::BefehlAusgleichen},
    {"diagramm",
     "diagramm PROJEKT AUSGABE [--breite W] [--hoehe H] [--abszisse NAME] [--ordinate NAME]\n"
     "                           das Diagramm des Projekts als Bild, SVG oder PDF (Größen t, x, y, "
     "v, vx, vy, a, ax, ay)"},
    {"perspektive",
     "perspektive PROJEKT --ecken X1,Y1,X2,Y2,X3,Y3,X4,Y4 --breite B --hoehe H [--bild WxH] "
     "[--ausgabe NEU.Kinovark]\n"
     "                           entzerrt die schräg gefilmte Ebene über die Ecken eines Rechtecks "
     "(B × H in der Längeneinheit)",
     kinovark::BefehlPerspektive},
    {"export",
     "export PROJEKT AUSGABE [--spalten Nr,t,x,y,v,vx,vy,a,ax,ay]   Tabelle als xls, xlsx "
     "oder csv",
     kinovark::BefehlExport},
    {"drucken",
     "drucken PROJEKT AUSGABE.pdf [--spalten ...] [--quer]   Tabellenausdruck auf A4 als PDF"},
    {"verfolgen",
     "verfolgen VIDEO --start ZEIT --x X --y Y [--bis ZEIT] [--schritt MS] [--vorlage N] "
     "[--schwelle S] [--projekt P.Kinovark]\n"
     "                           verfolgt den Körper ab dem Punkt; je Bild Zeit, x, y, "
     "Sicherheit"},
    {"schritte",
     "schritte VIDEO [--schritt SEKUNDEN|bild] [--anzahl N] [--ab ZEIT] [--aufnahmerate N]\n"
     "                           die Bilder, auf die Klicks mit automatischem Fortschritt "
     "fallen: Bild, ms, genaue ms"},
    {"vorrat",
     "vorrat VIDEO [--speicher MB] [--nachlauf SEKUNDEN]\n"
     "                           decodiert das Video ganz in den Vorrat aller Bilder: "
     "Bilder, Größe, Dauer, Speicher; Rechenzeit danach"},
    {"stroboskop",
     "stroboskop PROJEKT AUSGABE.png|.pdf [--jedes K] [--radius R] [--vektoren v,a]\n"
     "                           Stroboskopbild: der Körper aus jedem K-ten Bild an seiner Stelle "
     "auf dem ersten"},
    {"video",
     "video PROJEKT AUSGABE.mp4 [--von ZEIT] [--bis ZEIT] [--vektoren v,a] [--spur]\n"
     "                           das Video mit Achsen, Punkten, Pfeilen und Zeit als H.264 (ZEIT "
     "in ms)"},
};

// Lists the commands in table order, writes the text with FehlerAusgeben and returns 1, which main
// passes on as the exit code.
int Aufrufhilfe() {
    QString text = QStringLiteral("Aufruf: kinovark-cli BEFEHL ...\nBefehle:\n");
    for (const auto& befehl : kUnterbefehle) {
        // The texts contain umlauts and ×, so their bytes are decoded as UTF-8.
        text += QStringLiteral("  ") + QString::fromUtf8(befehl.aufruf) + QLatin1Char('\n');
    }
    text += QStringLiteral(
        "Mit --koerper N (ab 1) oder --koerper schwerpunkt arbeiten tabelle, "
        "export, drucken, diagramm, stroboskop, video und ausgleichen auf diesem Körper;\n"
        "verfolgen --projekt P.Kinovark --koerper N legt den Lauf als seine "
        "Punkte ab.\n");
    kinovark::FehlerAusgeben(text);
    return 1;
}

// Compares whole names, case included: "export" matches, "Export" and "exp" do not. The result
// points into the static table and stays valid until the program ends; nullptr means no match.
const Unterbefehl* Suche(const char* name) {
    for (const auto& befehl : kUnterbefehle) {
        if (std::strcmp(name, befehl.name) == 0) {
            return &befehl;
        }
    }
    return nullptr;
}

} // namespace

// kinovark-cli: Stapelarbeit an Projekten und Videos ohne Fenster. Tabellen entstehen hier unter
// einer QCoreApplication; alles, was Videos oder Schriften braucht, übernimmt kinovark-cli-bild
// mit denselben Argumenten und demselben Rückgabewert.
int main(int argc, char** argv) {
    const Unterbefehl* befehl = Suche(argc > 1 ? argv[1] : "");
    // Has to precede the QCoreApplication, whose constructor may remove options it recognises from
    // argv; this way the other program gets the arguments as they came.
    if (befehl != nullptr && befehl->ausfuehren == nullptr) {
        return kinovark::ImBildprogrammAusfuehren(argv);
    }
    const QCoreApplication app(argc, argv);
    kinovark::GebietsschemaWaehlen();
    if (befehl == nullptr) {
        return Aufrufhilfe();
    }
    // mid(2) drops the program name and the command, so "kinovark-cli export a b" leaves the list
    // a, b.
    return kinovark::MitKoerperwahl(befehl->ausfuehren, QCoreApplication::arguments().mid(2));
}
