#pragma once

#include "model/Projektsteuerung.h"
#include "trend/Formelsatz.h"
#include "trend/Messreihe.h"
#include "trend/Parameterfeld.h"
#include "trend/Trendmodell.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

class QComboBox;
class QLabel;

namespace kinovark {

// Die Bedienung der Trendkurve: die Auswahl "Trendkurve", darunter der Formelstreifen mit der
// Gleichung und den Zahlen der Wertefelder, die Zeile mit der Güte der Kurve und das
// Parameterfeld des gewählten Modells. Jede Änderung eines Parameters geht über die Steuerung
// in die Diagrammeinstellungen (nicht während eines Ladevorgangs); die Bedienung frischt sich
// aus den Signalen der Steuerung selbst auf.
class Trendbedienung : public QWidget {
    Q_OBJECT
public:
    Trendbedienung(Projektsteuerung& steuerung, QWidget* eltern = nullptr);

    // Beim ersten Zeigen nach dem Start steht die Auswahl auf "Keine", ohne die gespeicherte
    // Trendkurve zu ändern; liefert, ob es das erste Mal war.
    bool ErstesZeigen();
    // Wählt die Trendkurve (ein ungültiger Wert wählt "Keine") und führt ihren Wechsel aus.
    void TrendkurveWaehlen(int32_t trendkurve);
    // Die Wertefelder aller Modelle zeigen die gespeicherten Parameter; nichts wird gespeichert.
    void FelderFuellen();
    // "Ausgleichen" des Modells: die Parameter der besten Kurve durch die Punkte des Diagramms,
    // als ein Schritt im Verlauf. Gelingt es nicht, bleibt alles und die Gütezeile sagt warum.
    void Ausgleichen(Trendmodell modell);

    // Das Modell, das die Auswahl zeigt ("Keine" ohne Auswahl).
    Trendmodell GewaehltesModell() const;

    // Die zuletzt gezeichneten Stücke der Formel und der Text der Gütezeile.
    const std::vector<Formelstueck>& Formel() const { return formel_; }
    QString Guetetext() const;

public slots:
    void ComboBoxRegressionsartChange();

signals:
    void TrendkurveGeaendert();

private:
    Parameterfeld& Feld(Trendmodell modell) const;
    // Die Änderungsbehandlung der Wertefelder eines Modells.
    void ParameterGeaendert(Trendmodell modell, Parameterfeld::Anlass anlass,
                            Merkmal merkmal = Merkmal::Diagramm);
    // Läuft für jedes Modell, dessen Parameterfeld gezeigt wird.
    void UpdateRegressionskurven();
    // Stellt die Auswahl auf die Trendkurve (ein ungültiger Wert: "Keine"), ohne etwas zu
    // speichern.
    void AuswahlStellen(int32_t trendkurve);
    // Formelstreifen, Gütezeile und Parameterfeld passend zum gewählten Modell zeigen.
    void ModellZeigen();
    void NachDiagrammaenderung();
    void FormelUndGueteZeigen(Trendmodell modell, const std::vector<double>& werte,
                              const QStringList& texte);
    void GespeichertesZeigen();
    const Messreihe& Reihe();

    Projektsteuerung& steuerung_;
    QComboBox* ComboBoxRegressionsart;
    QWidget* PanelFunction;
    QLabel* ImageFunktion;
    QLabel* LabelKurvenguete;
    QWidget* PanelRegressionsparameter;
    std::array<Parameterfeld*, 4> felder_{};

    QImage formelbild_;
    std::vector<Formelstueck> formel_;
    std::optional<Messreihe> reihe_; // Punkte des Diagramms, bis sich Punkte oder Achsen ändern
    int reiheAbszisse_ = -1;
    int reiheOrdinate_ = -1;
    // Die gespeicherte Trendkurve, wie die Bedienung sie zuletzt gesehen hat.
    int32_t gespeicherteTrendkurve_ = 0;
    bool inBehandlung_ = false; // die eigene Speicherung meldet sich zurück
};

} // namespace kinovark
