#pragma once

#include "model/Projektsteuerung.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kinovark {

// Speichert das Diagramm der Tabellenansicht in einer gewählten Größe als Bitmap, PNG, SVG oder
// PDF. Der Dialog lebt mit dem Fenster, so bleibt die gewählte Größe von Export zu Export.
class TDialogDiagrammExportieren : public QDialog {
    Q_OBJECT
public:
    TDialogDiagrammExportieren(const Projektsteuerung& steuerung, QWidget* eltern);

    // Zeichnet das Diagramm in der aktuellen Größe und zeigt den Dialog modal.
    int Zeigen();
    QSize Exportgroesse() const { return ImageExportGraph.size(); }
    static const QStringList& Filtereintraege();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void UpdateExportDiagramm();
    void Voreinstellung(QSize groesse);
    void RadioButtonBenutzerdefiniertClick();
    void BenutzerdefinierteGroesseUebernehmen();
    bool TastaturabfrageInt(QLineEdit& feld, const QString& zeichen);
    void ButtonExportierenClick();

    const Projektsteuerung& steuerung_;
    QImage ImageExportGraph; // nie sichtbar: das Bild, das exportiert wird
    QLabel* Label2;
    QRadioButton* RadioButton640x480;
    QRadioButton* RadioButton800x600;
    QRadioButton* RadioButton1024x768;
    QRadioButton* RadioButton1280x1024;
    QRadioButton* RadioButtonBenutzerdefiniert;
    QLabel* LabelBreite;
    QLineEdit* EditBreite;
    QLabel* LabelPixel1;
    QLabel* LabelHoehe;
    QLineEdit* EditHoehe;
    QLabel* LabelPixel2;
    QPushButton* SpeedButtonExport;
    QPushButton* SpeedButton1;
};

} // namespace kinovark
