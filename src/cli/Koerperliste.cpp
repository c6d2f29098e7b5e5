/*
 * Lists the bodies of a project as a tab-separated table with a header line. The text is collected
 * completely and printed once; a wrong call or an unreadable project ends with a message and exit
 * code 1.
 */
#include "cli/Ausgabe.h"
#include "cli/Befehle.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Koerper.h"
#include "model/Projektdatei.h"

namespace kinovark {

int BefehlKoerper(const QStringList& argumente) {
    if (argumente.size() != 1) {
        FehlerAusgeben(QStringLiteral("Aufruf: kinovark-cli koerper DATEI.Kinovark\n"));
        return 1;
    }
    Projektdaten projekt;
    try {
        ProjektdateiLesen(projekt, argumente.front());
    } catch (const Fehler& fehler) {
        FehlerAusgeben(fehler.text() + QLatin1Char('\n'));
        return 1;
    }
    QString text = QStringLiteral("Nr\tName\tFarbe\tMasse [in kg]\tPunkte\n");
    // The printed number is k + 1, the same counting from 1 that --koerper expects. The colour is
    // padded to six hexadecimal digits, so 255 appears as #0000ff. A mass of zero or less shows
    // dashes instead of a number.
    for (int k = 0; k < KoerperAnzahl(projekt); ++k) {
        const TKoerper koerper = KoerperBeschreibung(projekt, k);
        text += QStringLiteral("%1\t%2\t#%3\t%4\t%5\n")
                    .arg(k + 1)
                    .arg(koerper.Name)
                    .arg(koerper.Farbe, 6, 16, QLatin1Char('0'))
                    .arg(koerper.Masse > 0 ? KuerzesteDezimalform(koerper.Masse)
                                           : QStringLiteral("-----"))
                    .arg(PunkteDesKoerpers(projekt, k).size());
    }
    Ausgeben(text);
    return 0;
}

} // namespace kinovark
