/*
 * Checks the computed columns of the tabelle command against values worked out from its plain
 * table. A demo project goes into a temporary folder, tabelle runs once without options and once
 * with mass, g and a formula, and one parser turns the columns of both runs into numbers. The
 * first run supplies the expected values, so the rows of both must match one to one.
 */
#include "CliLauf.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kinovark;

namespace {

// Die Spalte `spalte` einer Tabelle von "kinovark-cli tabelle" als Zahlen (NaN für "-----").
std::vector<double> Spalte(const QString& tabelle, int spalte) {
    std::vector<double> werte;
    QStringList zeilen = tabelle.split('\n', Qt::SkipEmptyParts);
    zeilen.removeFirst();
    for (const QString& zeile : zeilen) {
        // A row with too few fields yields an empty string here, which then counts as 0 and not as
        // NaN.
        const QString feld = zeile.split('\t').value(spalte);
        werte.push_back(feld == "-----" ? std::nan("")
                                        : QString(feld).replace(',', '.').toDouble());
    }
    return werte;
}

// Berechnete Spalten auf der Befehlszeile, nachgerechnet aus den Spalten der gewöhnlichen Tabelle.
TEST(GroessenCli, SpaltenMasseGUndEigeneGroesse) {
    QTemporaryDir ordner;
    ASSERT_EQ(Cli({"demo", ordner.path()}).status, 0);
    const QString projekt = ordner.filePath("Wurf.Kinovark");
    const Lauf einfach = Cli({"tabelle", projekt});
    const auto y = Spalte(einfach.ausgabe, 3), v = Spalte(einfach.ausgabe, 4),
               vx = Spalte(einfach.ausgabe, 5);

    const Lauf lauf = Cli({"tabelle", projekt, "--spalten", "t,p,Epot,w", "--masse", "2", "--g",
                           "10", "--groesse", "w=m*vx^2"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.ausgabe.startsWith("t [in s]\tp [in kg·m/s]\tEpot [in J]\tw\n"));
    const auto p = Spalte(lauf.ausgabe, 1), epot = Spalte(lauf.ausgabe, 2),
               w = Spalte(lauf.ausgabe, 3);
    ASSERT_EQ(p.size(), v.size());
    // Row 0 has no row before it to compute from, so the loop below starts at 1.
    EXPECT_TRUE(std::isnan(p[0]) && std::isnan(epot[0]) && std::isnan(w[0]));
    for (size_t i = 1; i < p.size(); ++i) {
        EXPECT_NEAR(p[i], 2 * v[i], 2e-3) << i;
        // The height is the mean of this row's and the previous row's y: 0.5 and 0.7 give 2 * 10 *
        // 0.6 = 12.
        EXPECT_NEAR(epot[i], 2 * 10 * (y[i] + y[i - 1]) / 2, 2e-2) << i;
        EXPECT_NEAR(w[i], 2 * vx[i] * vx[i], 2e-2) << i;
    }

    const Lauf falsch = Cli({"tabelle", projekt, "--groesse", "w=vx+"});
    EXPECT_EQ(falsch.status, 1);
    EXPECT_EQ(falsch.fehler, "Die Formel endet, bevor sie vollständig ist.\n");
}

} // namespace
