#include "common/Zahlentext.h"
#include "shell/Hauptfenster.h"
#include "shell/Hilfefenster.h"
#include "shell/QtUebersetzung.h"
#include "shell/Schriftersatz.h"
#include "shell/UseHTMLHelp.h"

#include <QApplication>

using namespace kinovark;

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    Hilfeanzeige anzeige;
    TUseHTMLHelp hilfe(anzeige);
    TUseHTMLHelp::Einsetzen(&hilfe);
    QApplication::setApplicationName(QStringLiteral("Kinovark"));
    SchriftartenZuordnen();
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));
    GebietsschemaWaehlen();
    QtUebersetzungLaden();

    const QStringList argumente = QApplication::arguments();
    Hauptfenster fenster(argumente.size() > 1 ? argumente.at(1) : QString());
    fenster.showMaximized();
    const int ergebnis = QApplication::exec();

    HilfeAnfordern(HELP_QUIT, 0);
    TUseHTMLHelp::Einsetzen(nullptr);
    return ergebnis;
}
