#pragma once

#include "model/Projektsteuerung.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QTableWidget;
class QToolButton;

namespace kinovark {

class Trendbedienung;

// Die Ansicht "Tabelle / Diagramm": oben links die Achsenwahl über dem kleinen Diagramm,
// oben rechts die ausführliche Tabelle unter ihren Gruppenüberschriften, unten (355 px) die
// Trendkurve mit Auswahl, Formelstreifen und Parameterfeld.
class AnsichtTabelle : public QWidget {
    Q_OBJECT
public:
    AnsichtTabelle(Projektsteuerung& steuerung, QWidget* eltern = nullptr);

    // Das Zeigen der Ansicht: leere Achsenwahlen bekommen t und x; beim ersten Mal nach dem
    // Start ist die Trendkurve "Keine", danach gilt die im Projekt gespeicherte.
    void Zeigen();
    // Die Achsenwahlen zeigen die Achsen des Projekts.
    void AchsenAnzeigen();
    // Wählt die Trendkurve (ein ungültiger Wert wählt "Keine") und führt ihren Wechsel aus.
    void TrendkurveWaehlen(int32_t trendkurve);
    // Die Wertefelder der Trendkurven zeigen die gespeicherten Parameter.
    void TrendfelderFuellen();

public slots:
    void Messwertlschen1Click();
    void ComboBoxRegressionsartChange();

signals:
    void TrendkurveGeaendert();
    // "Diagramm vergrößern" wurde gedrückt.
    void VergroessernVerlangt();

private:
    QWidget* Diagrammseite();
    QWidget* Tabellenseite();
    QWidget* Trendbereich();

    Projektsteuerung& steuerung_;
    const Projektdaten& projekt_;

    QComboBox* ComboBoxAbszisse;
    QComboBox* ComboBoxOrdinate;
    QLabel* ImageVorschauGraph;
    QToolButton* SpeedButtonZoomDiagramm;
    QWidget* PanelGruppenueberschriften;
    QTableWidget* StringGridAusfuehrlicheMesswerte;
    Trendbedienung* PanelTrendkurve;
};

// Die neun Größen der Achsenwahl, in der Reihenfolge ihrer Indizes.
QStringList Achsengroessen();

} // namespace kinovark
