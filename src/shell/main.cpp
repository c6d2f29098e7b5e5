#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinovark"));
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Kinovark"));
    fenster.showMaximized();
    return QApplication::exec();
}
