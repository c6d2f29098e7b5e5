#pragma once

#include "shell/Messpunktauswahl.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QTableWidget;
class QToolButton;

namespace kinovark {

struct Projektdaten;

// Die Ansicht "Tabelle / Diagramm": oben links die Achsenwahl über dem kleinen Diagramm,
// oben rechts die ausführliche Tabelle unter ihren Gruppenüberschriften, unten (355 px) die
// Trendkurve mit Auswahl, Formelstreifen und Parameterfeld.
class AnsichtTabelle : public QWidget {
    Q_OBJECT
public:
    AnsichtTabelle(Projektdaten& projekt, TMesspunktauswahl& auswahl, QWidget* eltern = nullptr);

    QComboBox* ComboBoxAbszisse;
    QComboBox* ComboBoxOrdinate;
    QLabel* ImageVorschauGraph;
    QToolButton* SpeedButtonZoomDiagramm;
    QWidget* PanelGruppenueberschriften;
    QTableWidget* StringGridAusfuehrlicheMesswerte;
    QComboBox* ComboBoxRegressionsart;
    QWidget* PanelFunction;
    QLabel* ImageFunktion;
    QWidget* PanelRegressionsparameter;

    // Wählt die Trendkurve (ein ungültiger Wert wählt "Keine") und führt ihren Wechsel aus.
    void TrendkurveWaehlen(int32_t trendkurve);

public slots:
    void Messwertlschen1Click();
    void ComboBoxRegressionsartChange();

signals:
    void MesswertGeloescht();
    void TrendkurveGeaendert();

private:
    QWidget* Diagrammseite();
    QWidget* Tabellenseite();
    QWidget* Trendbereich();

    Projektdaten& projekt_;
    TMesspunktauswahl& auswahl_;
};

// Die neun Größen der Achsenwahl, in der Reihenfolge ihrer Indizes.
QStringList Achsengroessen();

} // namespace kinovark
