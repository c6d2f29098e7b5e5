#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Alle Tests laufen ohne Bildschirm und unter deutschen Einstellungen, wie im Unterricht.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
