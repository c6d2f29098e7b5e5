#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Die Tests des Kerns kommen mit einer QGuiApplication aus (Schriften, Bilder); nur die Tests
// der Fenster brauchen eine QApplication.
#ifdef KINOVARK_TEST_MIT_FENSTERN
#include <QApplication>
using Anwendung = QApplication;
#else
#include <QGuiApplication>
using Anwendung = QGuiApplication;
#endif

// Alle Tests laufen ohne Bildschirm und unter deutschen Einstellungen, wie im Unterricht. Jedes
// Testprogramm bekommt eigene Daten- und Einstellungsordner, damit parallel laufende Tests
// einander keine Wiederherstellungskopie hinterlassen und keine Einstellung des Benutzers
// (etwa den zuletzt benutzten Ordner) ändern.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir datenordner;
    if (qEnvironmentVariableIsEmpty("KINOVARK_KINDPROZESS")) {
        qputenv("XDG_DATA_HOME", datenordner.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (datenordner.path() + "/einstellungen").toLocal8Bit());
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Anwendung app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
