#pragma once

#include <QDialog>

class QLabel;

namespace kinovark {

// "Über Kinovark": oben auf Weiß das Programmbild mit der Versionsnummer an seiner
// Unterkante, darunter die Zeilen der Hersteller.
class DialogInfo : public QDialog {
    Q_OBJECT
public:
    explicit DialogInfo(QWidget* eltern = nullptr);

    QLabel* ImageProgramm;
    QLabel* LabelVersion;
};

} // namespace kinovark
