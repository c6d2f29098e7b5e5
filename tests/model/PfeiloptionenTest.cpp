#include "model/Pfeiloptionen.h"
#include "common/Fehler.h"
#include "model/Projektdatei.h"
#include "model/Projektsteuerung.h"
#include "model/Zusatzbloecke.h"

#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Ohne Abweichung von den Vorgaben bleibt die Datei Byte für Byte, wie sie war; mit ihr
// kommen die Optionen aus der gelesenen Datei zurück, und Rückgängig entfernt den Block wieder.
TEST(Pfeiloptionen, BlockNurMitAbweichungHinUndZurueck) {
    Projektsteuerung steuerung;
    Projektdaten projekt;
    MesspunktSetzen(projekt, 120, 200, 0);
    steuerung.Ersetzen(projekt);
    const QByteArray ohne = ProjektAlsBytes(steuerung.Daten());
    steuerung.PfeileSetzen({});
    EXPECT_EQ(ProjektAlsBytes(steuerung.Daten()), ohne);

    Pfeiloptionen pfeile;
    pfeile.Beschleunigung = pfeile.Komponenten = true;
    pfeile.MassstabV = 12.5;
    steuerung.PfeileSetzen(pfeile);
    const QByteArray mit = ProjektAlsBytes(steuerung.Daten());
    EXPECT_NE(mit, ohne);
    EXPECT_EQ(PfeileLesen(ProjektAusBytes(mit, {}).Zusatzdaten), pfeile);

    steuerung.Rueckgaengig();
    EXPECT_EQ(ProjektAlsBytes(steuerung.Daten()), ohne);
    EXPECT_THROW(steuerung.PfeileSetzen({.MassstabA = -1}), Fehler);
}

TEST(Pfeiloptionen, BeschaedigterBlockGibtDieVorgaben) {
    std::vector<TZusatzblock> bloecke;
    ZusatzSchreiben(bloecke, kPfeilKennung, QByteArray("\x01\x01", 2));
    EXPECT_EQ(PfeileLesen(bloecke), Pfeiloptionen{});
}

} // namespace
