// Die genauen Bildzeiten der Punkte im Zusatzblock "KVZEITEN": gelesen nach der Beschreibung
// des Blocks, und ein Leser, der den Block nicht kennt, sieht die ganzen ms der Punkte.
#include "model/GenaueZeiten.h"
#include "model/Projektdatei.h"
#include "model/Projektsteuerung.h"
#include "model/Zeitachse.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <numeric>

using namespace kinovark;

namespace {

// Ein Zusatzblock von Hand: Kennung, Nummer 0, Länge, dann die Einträge t (int32) und ns (int64).
TZusatzblock BlockVonHand(const std::vector<std::pair<int32_t, int64_t>>& eintraege) {
    TZusatzblock block{};
    std::copy_n("KVZEITEN", 8, block.begin());
    qToLittleEndian<uint32_t>(0, block.data() + 8);
    qToLittleEndian<uint32_t>(uint32_t(12 * eintraege.size()), block.data() + 12);
    uint8_t* stelle = block.data() + 16;
    for (const auto& [t, ns] : eintraege) {
        qToLittleEndian<int32_t>(t, stelle);
        qToLittleEndian<int64_t>(ns, stelle + 4);
        stelle += 12;
    }
    return block;
}

TEST(GenaueZeiten, BlockNachSeinerBeschreibung) {
    // 33⅓ ms gilt für 33; 100,4 ms nicht für 99 (mehr als eine halbe ms daneben).
    const std::vector<TZusatzblock> bloecke{
        BlockVonHand({{67, 66'666'667}, {33, 33'333'333}, {99, 100'400'000}})};
    const std::vector<GenaueZeit> zeiten = GenaueZeitenLesen(bloecke);
    EXPECT_EQ(zeiten, (std::vector<GenaueZeit>{{33, 33'333'333}, {67, 66'666'667}}));

    std::vector<TZusatzblock> geschrieben;
    GenaueZeitenSchreiben(geschrieben, {{33, 33'333'333}, {67, 66'666'667}});
    EXPECT_EQ(geschrieben,
              (std::vector<TZusatzblock>{BlockVonHand({{33, 33'333'333}, {67, 66'666'667}})}));
}

// Vier Klicks auf ein Video mit 30 Bildern je Sekunde, dann gespeichert: die Punkte der Datei,
// mit ein paar Zeilen gelesen, tragen 0, 33, 67 und 100 ms; wieder geöffnet rechnet das Programm
// mit Dritteln. Verlegt ein fremder Leser einen Punkt auf eine andere Zeit, verliert der Punkt
// seine genaue Zeit.
TEST(GenaueZeiten, FremderLeserSiehtGanzeMillisekunden) {
    std::vector<int64_t> stempel(10);
    std::iota(stempel.begin(), stempel.end(), 0);
    const Zeitachse achse(stempel, 1000, 30, 10 * 1000.0L / 30);
    Projektsteuerung steuerung;
    steuerung.Aendern(QStringLiteral("Schritt"), Merkmal::Schrittweite,
                      [](Einstellungsstand& s) { s.Einstellungen.Schrittweite = 33; });
    for (int k = 0; k < 4; ++k)
        steuerung.MesspunktAufnehmen(10 + k, 20, steuerung.Daten().Einstellungen.Videozeit, achse);

    QByteArray datei = ProjektAlsBytes(steuerung.Daten());
    constexpr int kAnzahl = 552, kErster = 556, kGroesse = 328, kZeit = 12;
    ASSERT_EQ(qFromLittleEndian<int32_t>(datei.constData() + kAnzahl), 4);
    std::vector<int32_t> ganze;
    for (int i = 0; i < 4; ++i)
        ganze.push_back(
            qFromLittleEndian<int32_t>(datei.constData() + kErster + kGroesse * i + kZeit));
    EXPECT_EQ(ganze, (std::vector<int32_t>{0, 33, 67, 100}));

    const auto genau = [](const QByteArray& bytes) {
        const Projektdaten gelesen = ProjektAusBytes(bytes, QStringLiteral("wurf.Kinovark"));
        const std::vector<GenaueZeit> zeiten = GenaueZeitenLesen(gelesen.Zusatzdaten);
        std::vector<long double> ms;
        for (const TMesspunkt& p : gelesen.Messpunkte)
            ms.push_back(Punktzeit(p, zeiten));
        return ms;
    };
    const std::vector<long double> drittel = genau(datei);
    ASSERT_EQ(drittel.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(double(drittel[size_t(i)]), i * 100.0 / 3, 1e-6) << i;

    qToLittleEndian<int32_t>(70, datei.data() + kErster + kGroesse * 2 + kZeit);
    EXPECT_EQ(genau(datei)[2], 70.0L);
}

} // namespace
