// Der Tabellenexport auf einem eigenen Thread: das Fenster bleibt bedienbar, ein großer Export
// zeigt seinen Fortschritt, und "Abbrechen" hinterlässt keine Datei.
#include "FensterFixture.h"
#include "common/Fortschrittsfenster.h"
#include "support/Projektbau.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace kinovark::test {
namespace {

// Was der Test sieht, während der Export läuft.
struct Beobachtung {
    int takte = 0;              // Takte der Ereignisschleife vor dem Fortschrittsfenster
    qint64 erschienenNach = -1; // ms nach dem Klick auf "Exportieren"
    int balken = -1;            // Stand des Balkens, als es erschien
    int geschlossen = 0;        // wie oft der Exportdialog sich schließen ließ
};

class Hintergrundexport : public FensterTest {
protected:
    // Ein Projekt mit so vielen Punkten, dass der Export einige Sekunden dauert, wie frisch
    // geladen.
    void GrossesProjektLaden(int punkte) {
        fenster->Steuerung().Ersetzen(ProjektMitWurf(punkte));
        QApplication::processEvents();
    }

    // Klickt "Exportieren" und, sobald das Fortschrittsfenster erscheint, dessen "Abbrechen",
    // beides mit der Maus. Ein Takt alle 20 ms zählt mit, ob die Oberfläche derweil läuft.
    Beobachtung ExportierenUndAbbrechen(const QString& ziel) {
        Beobachtung beobachtung;
        rueckfragen.dateien = {ziel};
        rueckfragen.beiModal = [&beobachtung](QDialog& dialog) {
            QElapsedTimer uhr;
            QTimer takt;
            QObject::connect(&dialog, &QDialog::finished, [&] { ++beobachtung.geschlossen; });
            QObject::connect(&takt, &QTimer::timeout, [&] {
                auto* fortschritt = dialog.findChild<QDialog*>("Fortschrittsfenster");
                if (fortschritt == nullptr || !fortschritt->isVisible()) {
                    // Escape, bevor der Fortschritt erscheint, schließt den Dialog nicht.
                    if (++beobachtung.takte == 1) {
                        QTest::keyClick(&dialog, Qt::Key_Escape);
                    }
                    return;
                }
                takt.stop();
                beobachtung.erschienenNach = uhr.elapsed();
                beobachtung.balken =
                    Element<QProgressBar>(*fortschritt, "ProgressBarFortschritt").value();
                QTest::mouseClick(&Element<QPushButton>(*fortschritt, "ButtonAbbrechen"),
                                  Qt::LeftButton);
            });
            takt.start(20);
            uhr.start();
            QTest::mouseClick(&Element<QPushButton>(dialog, "ButtonExportieren"), Qt::LeftButton);
            return dialog.result();
        };
        fenster->TabelleExportierenClick();
        return beobachtung;
    }

    QTemporaryDir ordner;
};

// Nach einer halben Sekunde erscheint der Fortschritt mit einem Balken, der schon vorangekommen
// ist; bis dahin lief die Ereignisschleife weiter, und Escape schloss den Dialog nicht, dessen
// Export noch lief. "Abbrechen" beendet den Export ohne Meldung:
// ohne ältere Datei entsteht keine, eine ältere gleichen Namens bleibt Byte für Byte erhalten,
// und neben ihr bleibt nichts zurück.
TEST_F(Hintergrundexport, AbbrechenLaesstKeineNeueDateiUndDieAlteUnveraendert) {
    GrossesProjektLaden(50000);
    const struct {
        const char* name;
        QByteArray alt; // leer: keine ältere Datei
    } faelle[] = {{"neu.xlsx", {}}, {"gestern.xlsx", "die Tabelle von gestern"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString ziel = ordner.filePath(fall.name);
        if (!fall.alt.isEmpty()) {
            QFile datei(ziel);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(fall.alt);
        }

        const Beobachtung beobachtung = ExportierenUndAbbrechen(ziel);

        EXPECT_GE(beobachtung.erschienenNach, kFortschrittNachMs - 50);
        EXPECT_GE(beobachtung.takte, 10);
        EXPECT_GT(beobachtung.balken, 0);
        EXPECT_LT(beobachtung.balken, 1000);
        EXPECT_EQ(beobachtung.geschlossen, 0);
        EXPECT_TRUE(rueckfragen.meldungen.isEmpty())
            << rueckfragen.meldungen.join('\n').toStdString();
        const QStringList erwartet =
            fall.alt.isEmpty() ? QStringList{} : QStringList{QString::fromLatin1(fall.name)};
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), erwartet);
        QFile datei(ziel);
        if (datei.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(datei.readAll(), fall.alt);
        }
    }
}

} // namespace
} // namespace kinovark::test
