#pragma once

#include "shell/Hauptfenster.h"
#include "support/SkriptRueckfragen.h"

#include <QApplication>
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

    // Punkte zu den Zeiten 0, 40, 80, ... ms.
    void PunkteSetzen(int anzahl) {
        for (int i = 0; i < anzahl; ++i)
            MesspunktSetzen(fenster->Projekt(), 10 * i, 20 * i, 40 * i);
    }

    SkriptRueckfragen rueckfragen;
    std::unique_ptr<Hauptfenster> fenster;
};

} // namespace kinovark::test
