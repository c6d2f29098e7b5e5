#include "common/Zahlentext.h"
#include "shell/Hauptfenster.h"
#include "shell/Hilfefenster.h"
#include "common/QtUebersetzung.h"
#include "common/Schriftersatz.h"
#include "shell/Startbericht.h"
#include "shell/UseHTMLHelp.h"

#include <QApplication>
#include <QIcon>

using namespace kinovark;

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    Hilfeanzeige anzeige;
    TUseHTMLHelp hilfe(anzeige);
    TUseHTMLHelp::Einsetzen(&hilfe);
    QApplication::setApplicationName(QStringLiteral("Kinovark"));
    // Unter Wayland und in Taskleisten verbindet dieser Name das Fenster mit seinem Menüeintrag.
    // Das Symbol kommt aus dem Symbolthema, in das das Paket es legt; im Bauordner gibt es dort
    // keins, und das Fenster bleibt ohne.
    const QString kennung = QStringLiteral("org.example.Kinovark");
    QGuiApplication::setDesktopFileName(kennung);
    QApplication::setWindowIcon(QIcon::fromTheme(kennung));
    SchriftartenZuordnen();
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));
    GebietsschemaWaehlen();
    QtUebersetzungLaden();

    const QStringList argumente = QApplication::arguments();
    Hauptfenster fenster(argumente.size() > 1 ? argumente.at(1) : QString());
    // Während der Benutzer ein Video wählt, entsteht schon der Speicher für seine Bilder.
    fenster.SpeicherVorbereitenBeimWaehlen();
    StartBerichten(fenster);
    fenster.showMaximized();
    const int ergebnis = QApplication::exec();

    HilfeAnfordern(HELP_QUIT, 0);
    TUseHTMLHelp::Einsetzen(nullptr);
    return ergebnis;
}
