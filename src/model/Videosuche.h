#pragma once

#include <QString>

namespace kinovark {

// Der zweite Ort, an dem das Video eines Projekts gesucht wird: der Ordner der Projektdatei
// (alles bis zum letzten "\" oder "/"; leer ohne solches Zeichen) und dahinter der Dateiname
// des Videos (alles nach seinem letzten "\" oder "/"; ohne solches Zeichen der ganze Pfad).
QString PfadNebenProjektdatei(const QString& projektdatei, const QString& videodatei);

// Der Videopfad, wie er ins Projekt kommt. Die Projektdatei fasst 255 Zeichen Windows-1252;
// ein Pfad, der so nicht hineinpasst (zu lang, oder mit Zeichen außerhalb dieser Codepage),
// käme verstümmelt zurück und würde nie wiedergefunden. Er wird darum durch seinen Dateinamen
// ersetzt, den die Suche neben der Projektdatei findet; passt auch der nicht, bleibt, was
// hineinpasst.
QString SpeicherbarerVideopfad(const QString& pfad);

} // namespace kinovark
