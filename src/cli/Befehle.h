#pragma once

#include <QStringList>

namespace kinovark {

// Ein Unterbefehl von kinovark-cli: bekommt seine Argumente ohne Programm- und Befehlsnamen
// und liefert den Rückgabewert des Programms (0 gelungen, 1 Fehler oder falscher
// Aufruf).
using Befehl = int (*)(const QStringList& argumente);

// kinovark-cli tabelle DATEI.Kinovark
int BefehlTabelle(const QStringList& argumente);

// kinovark-cli koerper DATEI.Kinovark: Nummer, Name, Farbe, Masse und Punktzahl der Körper.
int BefehlKoerper(const QStringList& argumente);

// kinovark-cli demo ORDNER: schreibt Wurf.avi und das Projekt Wurf.Kinovark dazu.
int BefehlDemo(const QStringList& argumente);

// kinovark-cli standbild VIDEO|PROJEKT ZEIT AUSGABE [--aufnahmerate N]: ZEIT in ms der
// Aufnahme, wenn eine Aufnahmerate gegeben ist oder das Projekt eine Zeitlupe trägt.
int BefehlStandbild(const QStringList& argumente);

// kinovark-cli perspektive PROJEKT --ecken X1,Y1,...,X4,Y4 --breite B --hoehe H
// [--bild BREITExHÖHE] [--ausgabe NEU.Kinovark]: Entzerrung einer schräg gefilmten Ebene aus den
// vier Ecken eines Rechtecks; schreibt das Projekt (oder NEU) mit ihr.
int BefehlPerspektive(const QStringList& argumente);

// kinovark-cli ausgleichen PROJEKT --modell NAME [--abszisse GRÖSSE] [--ordinate GRÖSSE]
int BefehlAusgleichen(const QStringList& argumente);

// kinovark-cli diagramm PROJEKT AUSGABE [--breite W] [--hoehe H] [--abszisse NAME]
// [--ordinate NAME]
int BefehlDiagramm(const QStringList& argumente);

// kinovark-cli export PROJEKT AUSGABE [--spalten ...]: Format nach der Endung (xls, xlsx, csv).
int BefehlExport(const QStringList& argumente);

// kinovark-cli drucken PROJEKT AUSGABE.pdf [--spalten ...] [--quer]: Ausdruck auf A4 als PDF.
int BefehlDrucken(const QStringList& argumente);

// kinovark-cli verfolgen VIDEO --start ZEIT --x X --y Y [--bis ZEIT] [--schritt MS]
// [--vorlage N] [--schwelle S]: verfolgt den Körper und gibt je Bild eine Zeile aus; 0 am Ende,
// 3 bei einem Abbruch vorher, 1 bei einem Fehler.
int BefehlVerfolgen(const QStringList& argumente);

// kinovark-cli schritte VIDEO [--schritt SEKUNDEN|bild] [--anzahl N] [--ab ZEIT]
// [--aufnahmerate N]: die Bilder, auf die Klicks mit automatischem Fortschritt fallen, je Zeile
// Bildnummer, ganze ms und genaue ms.
int BefehlSchritte(const QStringList& argumente);

// kinovark-cli vorrat VIDEO [--speicher MB] [--nachlauf SEKUNDEN]: decodiert das Video ganz in den
// Vorrat aller Bilder und meldet Bilder, verdichtete Größe, Arbeitsspeicher, Datei, Dauer und den
// höchsten Arbeitsspeicher des Prozesses; mit Nachlauf danach die Rechenzeit in dieser Zeit.
int BefehlVorrat(const QStringList& argumente);

// kinovark-cli stroboskop PROJEKT AUSGABE.png|.pdf [--jedes K] [--radius R] [--vektoren v,a]:
// das Bild des ersten Punktes mit dem Körper aus dem Bild jedes K-ten Punktes an seiner Stelle.
int BefehlStroboskop(const QStringList& argumente);

// kinovark-cli video PROJEKT AUSGABE.mp4 [--von ZEIT] [--bis ZEIT] [--vektoren v,a] [--spur]:
// jedes Bild des Videos (ZEIT in ms) mit Achsen, Punkten, Pfeilen und Zeit als H.264-Video.
int BefehlVideo(const QStringList& argumente);

} // namespace kinovark
