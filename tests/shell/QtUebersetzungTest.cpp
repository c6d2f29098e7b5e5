/*
 * Loads the Qt translation and compares the captions a message box gives its own standard buttons.
 */
#include "common/QtUebersetzung.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace kinovark;

// Die Tests laufen unter deutschem Gebietsschema: Qts eigene Schaltflächen sprechen Deutsch.
TEST(QtUebersetzung, SchaltflaechenDerMeldungenSindDeutsch) {
    // Must come before the box is built, because the buttons take their captions on creation.
    ASSERT_TRUE(QtUebersetzungLaden());
    EXPECT_TRUE(QtUebersetzungLaden()); // ein zweites Mal schadet nicht
    QMessageBox meldung(QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The caption may carry a mnemonic marker, so "&Ja" is reduced to "Ja" before comparing.
    EXPECT_EQ(meldung.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
              QStringLiteral("Ja"));
    EXPECT_EQ(meldung.button(QMessageBox::No)->text().remove(QLatin1Char('&')),
              QStringLiteral("Nein"));
    EXPECT_EQ(meldung.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Abbrechen"));
}
