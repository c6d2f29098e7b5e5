#pragma once

#include "Element.h"
#include "shell/Hauptfenster.h"
#include "support/SkriptRueckfragen.h"
#include "support/Testvideo.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace kinovark::test {

// Ein gezeigtes, aktives Hauptfenster mit vorbereiteten Rückfragen.
class FensterTest : public ::testing::Test {
protected:
    void SetUp() override { Oeffnen(QString()); }

    void Oeffnen(const QString& ersterParameter) {
        fenster = std::make_unique<Hauptfenster>(ersterParameter);
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        QApplication::processEvents();
    }

    // Ein kleines Video in einem neuen Projekt, geladen wie über "Video laden ..." (ohne die
    // geführte Kalibrierung): danach gelten die Projektbefehle.
    void KleinesVideoLaden() {
        static const QTemporaryDir ordner;
        static const testvideo::Testvideo video =
            testvideo::Schreibe(testvideo::Art::Mpeg1OhneB, ordner.path());
        fenster->Arbeitssitzung().VideoLaden(video.pfad);
        QApplication::processEvents();
    }

    // Punkte zu den Zeiten 0, 40, 80, ... ms, aufgenommen wie durch Klicks.
    void PunkteSetzen(int anzahl) {
        for (int i = 0; i < anzahl; ++i)
            fenster->Steuerung().MesspunktAufnehmen(10 * i, 20 * i, 40 * i, {});
    }

    // Die Bedienelemente des Fensters, über ihre Namen gefunden.
    template <class T> T& Im(const char* name) { return Element<T>(*fenster, name); }
    Programmmenue& Menue() { return Im<Programmmenue>("PopupMenuProgramm"); }
    Kopfleiste& Leiste() { return Im<Kopfleiste>("PanelWindows"); }
    AnsichtVideodaten& Videoansicht() { return Im<AnsichtVideodaten>("PanelMainVideodaten"); }
    AnsichtTabelle& Tabellenansicht() {
        return Im<AnsichtTabelle>("PanelMainAusfuehrlicheWertetabelle");
    }
    AnsichtZoomedDiagramm& Diagrammansicht() {
        return Im<AnsichtZoomedDiagramm>("PanelMainZoomedDiagramm");
    }

    // Ändert die Auswahl, die Tabellen und Diagramme teilen, über die Steuerung.
    template <class Aenderung> void AuswahlAendern(Aenderung aenderung) {
        TMesspunktauswahl auswahl = fenster->Steuerung().Auswahl();
        aenderung(auswahl);
        fenster->Steuerung().AuswahlSetzen(auswahl);
    }
    const TMesspunktauswahl& Auswahl() { return fenster->Steuerung().Auswahl(); }

    SkriptRueckfragen rueckfragen;
    std::unique_ptr<Hauptfenster> fenster;
};

} // namespace kinovark::test
