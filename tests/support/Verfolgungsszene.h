#pragma once

#include "Testvideo.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <functional>

// Videos für die automatische Verfolgung: ein Körper auf bekannter Bahn vor einem
// strukturierten Hintergrund. Die Bahn ist die Wahrheit der Tests: gezeichnet wird der Körper
// mit Kantenglättung genau um die Mitte, die `bahn` für das Bild nennt, mit Bruchteilen.
namespace kinovark::testvideo {

struct Verfolgungsszene {
    QSize groesse{320, 240};
    int bilder = 40;
    int bilderProSekunde = 25;
    std::function<QPointF(double)> bahn; // Mitte des Körpers zum Bild (auch zwischen Bildern)
    std::function<QPointF(double)> zweiteBahn; // ein zweiter Körper gleicher Art, wenn gesetzt
    std::function<double(double)> radius = [](double) { return 8.0; };
    std::function<double(double)> drehung = [](double) { return 0.0; }; // Grad
    bool bewegungsunschaerfe = false; // über die halbe Bilddauer belichtet
    double rauschen = 0;              // Standardabweichung in Helligkeitsstufen
    int verdecktAb = -1;              // ab diesem Bild liegt ein Hindernis über dem Körper
    int verdecktBilder = 0;
    QString encoder = QStringLiteral("libx264");
};

// Das Bild Nummer `nummer` der Szene, so wie es in das Video geschrieben wird.
QImage ZeichneSzene(const Verfolgungsszene& szene, int nummer);
// Schreibt die Szene als Video nach `pfad` und beschreibt es (Bildzeiten je Nummer).
Testvideo SchreibeSzene(const Verfolgungsszene& szene, const QString& pfad);

} // namespace kinovark::testvideo
