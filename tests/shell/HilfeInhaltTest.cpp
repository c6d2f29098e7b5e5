#include "FensterFixture.h"
#include "shell/ChmDatei.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

namespace kinovark {
namespace {

const QString Startseite = QStringLiteral("Kinovark.html");

ChmDatei Hilfe() {
    return ChmDatei(QStringLiteral(KINOVARK_HILFEDATEI));
}

QString Quelltext(const ChmDatei& hilfe, const QString& seite) {
    const auto inhalt = hilfe.Lies(seite);
    EXPECT_TRUE(inhalt) << seite.toStdString() << " fehlt in der Hilfedatei";
    return inhalt ? QString::fromUtf8(*inhalt) : QString();
}

// Alle Werte eines Musters mit einer Gruppe, etwa die Ziele der Verweise einer Seite.
QSet<QString> Fundstellen(const QString& text, const QString& muster) {
    QSet<QString> werte;
    for (const auto& treffer : QRegularExpression(muster).globalMatch(text))
        werte.insert(treffer.captured(1));
    return werte;
}

// Die Seiten des Inhaltsverzeichnisses der Hilfedatei.
QSet<QString> Inhaltsseiten(const ChmDatei& hilfe) {
    return Fundstellen(Quelltext(hilfe, QStringLiteral("Kinovark-Hilfe.hhc")),
                       QStringLiteral(R"re(<param name="Local" value="([^"]+)")re"));
}

TEST(Hilfeinhalt, JedeSeiteDesInhaltsIstVonDerStartseiteAusErreichbar) {
    const ChmDatei hilfe = Hilfe();
    ASSERT_TRUE(hilfe.Offen());
    const QSet<QString> seiten = Inhaltsseiten(hilfe);
    // Arbeitsablauf, Zeitlupe, Verfolgen, Trendkurven, Ausgabe, Tastenkürzel.
    EXPECT_GE(seiten.size(), 6);
    const QSet<QString> verweise =
        Fundstellen(Quelltext(hilfe, Startseite), QStringLiteral(R"re(<a href="([^"#]+))re"));
    for (const QString& seite : seiten) {
        EXPECT_TRUE(hilfe.Lies(seite)) << seite.toStdString();
        if (seite != Startseite) {
            EXPECT_TRUE(verweise.contains(seite)) << seite.toStdString();
        }
    }
    // Und umgekehrt: jede verwiesene Seite steht im Inhalt und in der Datei.
    for (const QString& ziel : verweise)
        EXPECT_TRUE(seiten.contains(ziel) && hilfe.Lies(ziel)) << ziel.toStdString();
}

// Ein Verweis auf einen Abschnitt derselben Seite ("#absturz") braucht dort seinen Anker.
TEST(Hilfeinhalt, JederAbschnittsverweisFindetSeinenAnker) {
    const ChmDatei hilfe = Hilfe();
    ASSERT_TRUE(hilfe.Offen());
    int verweise = 0;
    for (const QString& seite : Inhaltsseiten(hilfe)) {
        const QString text = Quelltext(hilfe, seite);
        const QSet<QString> anker = Fundstellen(text, QStringLiteral(R"re(<a name="([^"]+)")re"));
        for (const QString& ziel : Fundstellen(text, QStringLiteral(R"re(<a href="#([^"]+)")re"))) {
            ++verweise;
            EXPECT_TRUE(anker.contains(ziel)) << seite.toStdString() << "#" << ziel.toStdString();
        }
    }
    // Der Arbeitsablauf auf der Startseite: sechs Schritte, Rückgängig, nach einem Absturz.
    EXPECT_GE(verweise, 8);
}

// Neue Befehle kommen mit ihrer Hilfe: jeder Eintrag des Programmmenüs und jeder Befehl des
// Fensters mit Tastenkürzel steht wörtlich auf einer Seite der Hilfe.
using HilfeZuBefehlen = test::FensterTest;

TEST_F(HilfeZuBefehlen, JederBefehlDesFenstersStehtInDerHilfe) {
    const ChmDatei hilfe = Hilfe();
    ASSERT_TRUE(hilfe.Offen());
    QString text;
    for (const QString& seite : Inhaltsseiten(hilfe)) {
        QTextDocument dokument;
        dokument.setHtml(Quelltext(hilfe, seite));
        text += dokument.toPlainText() + QLatin1Char('\n');
    }
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));

    QList<QAction*> befehle = Menue().actions() + fenster->actions();
    int geprueft = 0;
    for (const QAction* befehl : befehle) {
        const QString name = befehl->text().remove(QLatin1Char('&'));
        if (befehl->isSeparator() || name.isEmpty())
            continue;
        ++geprueft;
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    }
    EXPECT_GE(geprueft, 14);
}

} // namespace
} // namespace kinovark
