#include <QCoreApplication>
#include <cstdio>

// kinovark-cli: Stapelarbeit an Projekten und Videos ohne Fenster.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::fputs("Aufruf: kinovark-cli BEFEHL ...\n", stderr);
    return 2;
}
