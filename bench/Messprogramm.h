#pragma once

#include "common/Schriftersatz.h"

#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kinovark {

// Rahmen eines Messprogramms, das zeichnet: ohne Bildschirm, deutsche Zahlen, die Schriften des
// Programms und eine eigene Datenablage, damit keine alte Wiederherstellungskopie eine Rückfrage
// auslöst. Anwendung ist QGuiApplication oder, wo Fenster entstehen, QApplication.
template <class Anwendung> int Messprogramm(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir daten;
    qputenv("XDG_DATA_HOME", daten.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Anwendung app(argc, argv);
    SchriftartenZuordnen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace kinovark
