#include "trend/Trendbedienung.h"

#include "common/Fehleranzeige.h"
#include "common/Zahlentext.h"
#include "trend/Ausgleich.h"
#include "trend/Formeln.h"
#include "trend/Kurvenguete.h"
#include "trend/Parameterfeld.h"
#include "trend/Parametersteuerung.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <algorithm>
#include <charconv>
#include <utility>

namespace kinovark {

namespace {
constexpr int Streifenbreite = 770;
constexpr int Streifenhoehe = 55;
constexpr int Bereichbreite = 546;
constexpr int Bereichhoehe = 241;
constexpr Trendmodell Modelle[] = {Trendmodell::Linear, Trendmodell::Quadratisch,
                                   Trendmodell::Sinus, Trendmodell::SinusGedaempft};

// Die Einträge der Auswahl malt das Programm selbst: hellgrau, der gewählte orange, schwarze
// Schrift 4 px vom linken Rand, 20 px hoch.
class Eintragsmaler : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool gewaehlt = option.state & QStyle::State_Selected;
        maler->save();
        maler->fillRect(option.rect, gewaehlt ? QColor(242, 193, 119) : QColor(244, 244, 244));
        QFont schrift(QStringLiteral("Segoe UI"));
        schrift.setPointSize(10);
        maler->setFont(schrift);
        maler->setPen(Qt::black);
        maler->drawText(option.rect.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        index.data(Qt::DisplayRole).toString());
        maler->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 20};
    }
};

// Text eines Wertefeldes für einen gespeicherten Parameter: zwei Nachkommastellen, wie beim
// Laden üblich (1,5 -> "1,50"), solange das den Wert nicht ändert; sonst die kürzeste Form,
// die genau diesen float ergibt, damit ein ausgeglichener Wert beim nächsten Speichern nicht
// gerundet wird.
QString Feldtext(float wert) {
    const QString kurz = FeldtextBeimLaden(wert);
    if (static_cast<float>(LiesGleitkommawert(kurz)) == wert)
        return kurz;
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    if (fehler != std::errc())
        return kurz;
    return QString::fromLatin1(puffer, ende - puffer).replace(u'.', Dezimaltrenner());
}

QStringList Feldtexte(const std::vector<float>& werte) {
    QStringList texte;
    for (float wert : werte)
        texte << NullBereinigt(Feldtext(wert));
    return texte;
}

QString Guetezeile(const Kurvenguete& guete, const QString& einheit) {
    const QString ohne = QStringLiteral("-----");
    QString abweichung = ohne;
    if (guete.mittlereAbweichung) {
        abweichung = Guetezahl(*guete.mittlereAbweichung);
        if (!einheit.isEmpty())
            abweichung += QLatin1Char(' ') + einheit;
    }
    const QString r2 = guete.bestimmtheitsmass ? Guetezahl(*guete.bestimmtheitsmass) : ohne;
    return QStringLiteral("Mittlere Abweichung: %1 · R² = %2").arg(abweichung, r2);
}

// Ein Zahltext ohne eine Ziffer außer 0: "0", "-0", "0,", "0,000".
bool NurNullen(const QString& text) {
    return std::none_of(text.begin(), text.end(),
                        [](QChar zeichen) { return zeichen >= u'1' && zeichen <= u'9'; });
}

// Text eines ausgeglichenen Parameters mit höchstens `stellen` gültigen Stellen, ohne angehängte
// Nullen: in Festkomma ("-4,9132", "0,012346") oder in Exponentform ("-9,3567E-4", "1,2346E5"),
// wenn die kürzer ist oder der ganzzahlige Teil mehr Stellen hätte. Gespeichert wird dieser
// Wert.
QString Ausgleichstext(double wert, int stellen) {
    if (wert == 0.0)
        return QStringLiteral("0");
    const auto ohneNullen = [](QString text) {
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
        return text;
    };
    const QStringList exponentform = QString::number(wert, 'e', stellen - 1).split(u'e');
    const int exponent = exponentform[1].toInt();
    QString text = ohneNullen(exponentform[0]) + u'E' + QString::number(exponent);
    if (exponent < stellen) {
        const QString fest = ohneNullen(QString::number(wert, 'f', stellen - 1 - exponent));
        if (fest.size() <= text.size())
            text = fest;
    }
    return NullBereinigt(text.replace(u'.', Dezimaltrenner()));
}

std::vector<double> AlsDouble(const std::vector<float>& werte) {
    return {werte.begin(), werte.end()};
}
} // namespace

Trendbedienung::Trendbedienung(Projektsteuerung& steuerung, QWidget* eltern)
    : QWidget(eltern), steuerung_(steuerung),
      gespeicherteTrendkurve_(steuerung.Daten().Diagramm.Trendkurve) {
    setObjectName(QStringLiteral("Trendbedienung"));
    auto* titel = new QLabel(QStringLiteral("Trendkurve"), this);
    titel->setGeometry(0, 4, 200, 20);
    ComboBoxRegressionsart = new QComboBox(this);
    ComboBoxRegressionsart->setObjectName(QStringLiteral("ComboBoxRegressionsart"));
    ComboBoxRegressionsart->setItemDelegate(new Eintragsmaler(ComboBoxRegressionsart));
    for (int i = 0; i <= int(Trendmodell::SinusGedaempft); ++i)
        ComboBoxRegressionsart->addItem(Modellname(Trendmodell(i)));
    ComboBoxRegressionsart->setCurrentIndex(-1);
    ComboBoxRegressionsart->setGeometry(0, 24, 200, 26);

    PanelFunction = new QWidget(this);
    PanelFunction->setObjectName(QStringLiteral("PanelFunction"));
    PanelFunction->setAutoFillBackground(true);
    QPalette grau = PanelFunction->palette();
    grau.setColor(QPalette::Window, QColor(180, 180, 180));
    grau.setColor(QPalette::WindowText, Qt::white);
    PanelFunction->setPalette(grau);
    PanelFunction->setGeometry(0, 56, Streifenbreite, Streifenhoehe);
    ImageFunktion = new QLabel(PanelFunction);
    ImageFunktion->setObjectName(QStringLiteral("ImageFunktion"));
    ImageFunktion->setGeometry(1, 1, Streifenbreite - 2, Streifenhoehe - 2);
    formelbild_ = QImage(ImageFunktion->size(), QImage::Format_ARGB32_Premultiplied);
    formelbild_.fill(Qt::white);

    PanelRegressionsparameter = new QWidget(this);
    PanelRegressionsparameter->setObjectName(QStringLiteral("PanelRegressionsparameter"));
    PanelRegressionsparameter->setGeometry(0, 114, Bereichbreite, Bereichhoehe);
    for (size_t i = 0; i < felder_.size(); ++i) {
        const Trendmodell modell = Modelle[i];
        auto* feld = new Parameterfeld(modell, PanelRegressionsparameter);
        feld->move(1, 1);
        feld->hide();
        felder_[i] = feld;
        connect(feld, &Parameterfeld::WertGeaendert, this,
                [this, modell](Parameterfeld::Anlass anlass) {
                    Absichern(this, [&] { ParameterGeaendert(modell, anlass); });
                });
        connect(feld, &Parameterfeld::AusgleichenVerlangt, this,
                [this, modell] { Absichern(this, [&] { Ausgleichen(modell); }); });
    }

    // Die Güte steht unter dem Formelstreifen, rechts neben dem Parameterfeld.
    LabelKurvenguete = new QLabel(this);
    LabelKurvenguete->setObjectName(QStringLiteral("LabelKurvenguete"));
    LabelKurvenguete->setGeometry(Bereichbreite + 10, 118, 600, 80);
    LabelKurvenguete->setWordWrap(true);
    LabelKurvenguete->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    PanelFunction->hide();
    PanelRegressionsparameter->hide();
    LabelKurvenguete->hide();
    setMinimumSize(Streifenbreite, 114 + Bereichhoehe);

    connect(ComboBoxRegressionsart, &QComboBox::activated, this,
            [this] { Absichern(this, [this] { ComboBoxRegressionsartChange(); }); });
    const auto punkteNeu = [this] {
        reihe_.reset();
        GespeichertesZeigen();
    };
    connect(&steuerung_, &Projektsteuerung::PunkteGeaendert, this, punkteNeu);
    connect(&steuerung_, &Projektsteuerung::KalibrierungGeaendert, this, punkteNeu);
    // Massen, g, y₀ und Formeln ändern die Werte berechneter Achsen.
    connect(&steuerung_, &Projektsteuerung::KoerperGeaendert, this, punkteNeu);
    connect(&steuerung_, &Projektsteuerung::GroessenGeaendert, this, punkteNeu);
    connect(&steuerung_, &Projektsteuerung::DiagrammGeaendert, this,
            &Trendbedienung::NachDiagrammaenderung);
    connect(&steuerung_, &Projektsteuerung::ProjektErsetzt, this, [this] {
        reihe_.reset();
        gespeicherteTrendkurve_ = steuerung_.Daten().Diagramm.Trendkurve;
        FelderFuellen();
    });
}

Parameterfeld& Trendbedienung::Feld(Trendmodell modell) const {
    return *felder_[size_t(modell) - 1];
}

Trendmodell Trendbedienung::GewaehltesModell() const {
    return ModellAusIndex(ComboBoxRegressionsart->currentIndex());
}

bool Trendbedienung::ErstesZeigen() {
    if (ComboBoxRegressionsart->currentIndex() >= 0)
        return false;
    ComboBoxRegressionsart->setCurrentIndex(0);
    PanelFunction->hide();
    PanelRegressionsparameter->hide();
    LabelKurvenguete->hide();
    return true;
}

void Trendbedienung::TrendkurveWaehlen(int32_t trendkurve) {
    AuswahlStellen(trendkurve);
    ComboBoxRegressionsartChange();
}

void Trendbedienung::AuswahlStellen(int32_t trendkurve) {
    const bool gueltig = trendkurve >= 0 && trendkurve < ComboBoxRegressionsart->count();
    ComboBoxRegressionsart->setCurrentIndex(gueltig ? trendkurve : 0);
}

// "Keine" verbirgt Formelstreifen und Parameterfeld, jede Kurve zeigt beide und von den vier
// Parameterfeldern nur das ihre.
void Trendbedienung::ComboBoxRegressionsartChange() {
    const int32_t trendkurve = ComboBoxRegressionsart->currentIndex();
    {
        const QScopedValueRollback eigene(inBehandlung_, true);
        steuerung_.Aendern(
            QStringLiteral("Trendkurve"), Merkmal::Diagramm,
            [trendkurve](Einstellungsstand& s) { s.Diagramm.Trendkurve = trendkurve; });
    }
    ModellZeigen();
    UpdateRegressionskurven();
}

void Trendbedienung::ModellZeigen() {
    const Trendmodell modell = GewaehltesModell();
    const bool mitKurve = modell != Trendmodell::Keine;
    PanelFunction->setVisible(mitKurve);
    PanelRegressionsparameter->setVisible(mitKurve);
    LabelKurvenguete->setVisible(mitKurve);
    for (Parameterfeld* feld : felder_)
        feld->setVisible(feld->Modell() == modell);
    emit TrendkurveGeaendert();
}

// Hat sich die gespeicherte Trendkurve geändert, ohne dass die Auswahl sie gewählt hat
// (Rückgängig, Wiederherstellen), folgt die Auswahl ihr. Sonst darf die Auswahl von der
// gespeicherten abweichen: beim ersten Zeigen nach dem Start steht sie auf "Keine", und bis
// dahin (noch ohne Eintrag) bleibt sie ganz unberührt.
void Trendbedienung::NachDiagrammaenderung() {
    const int32_t gespeichert = steuerung_.Daten().Diagramm.Trendkurve;
    const bool gewechselt = std::exchange(gespeicherteTrendkurve_, gespeichert) != gespeichert;
    if (inBehandlung_)
        return;
    if (gewechselt && ComboBoxRegressionsart->currentIndex() >= 0) {
        AuswahlStellen(gespeichert);
        ModellZeigen();
    }
    GespeichertesZeigen();
}

void Trendbedienung::UpdateRegressionskurven() {
    for (Parameterfeld* feld : felder_) {
        if (!feld->isHidden())
            ParameterGeaendert(feld->Modell(), Parameterfeld::Anlass::Bedienung);
    }
}

// Winzige Werte werden zu "0", die Regler folgen den Werten, die Werte gehen in die
// Diagrammeinstellungen (nicht während eines Ladevorgangs), Formel und Güte werden neu
// gezeichnet. Ein halb getippter Text ("", "-") lässt alles still, wie es war; erst Enter
// meldet ihn. Beim Tippen bleibt eine Null aus lauter Nullen ("0,", "-0", "0,00") stehen, weil
// sie der Anfang von 0,5 oder -0,25 sein kann; gespeichert wird 0.
void Trendbedienung::ParameterGeaendert(Trendmodell modell, Parameterfeld::Anlass anlass,
                                        Merkmal merkmal) {
    Parameterfeld& feld = Feld(modell);
    QStringList texte = feld.Texte();
    std::vector<double> werte;
    try {
        for (QString& text : texte) {
            if (anlass != Parameterfeld::Anlass::Tippen || !NurNullen(text))
                text = NullBereinigt(text);
        }
        werte = FeldwerteLesen(texte);
    } catch (const Fehler&) {
        if (anlass == Parameterfeld::Anlass::Enter)
            throw;
        return;
    }
    feld.TexteSetzen(texte);
    feld.ReglerSetzen(werte);
    if (!steuerung_.Daten().Ladevorgang) {
        const QScopedValueRollback eigene(inBehandlung_, true);
        steuerung_.Aendern(
            merkmal == Merkmal::Diagramm ? QStringLiteral("Trendparameter")
                                         : QStringLiteral("Ausgleichen"),
            merkmal, [&](Einstellungsstand& s) { ParameterSpeichern(s.Diagramm, modell, werte); });
    }
    if (modell == GewaehltesModell())
        FormelUndGueteZeigen(modell, werte, texte);
}

void Trendbedienung::FormelUndGueteZeigen(Trendmodell modell, const std::vector<double>& werte,
                                          const QStringList& texte) {
    const Projektdaten& projekt = steuerung_.Daten();
    const int ordinate = OrdinatenIndex(projekt);
    formel_ = FormelZeichnen(
        formelbild_, modell, texte,
        {AbszissenIndex(projekt), ordinate, Achsengroessen(projekt).mid(kFesteAchsen)});
    ImageFunktion->setPixmap(QPixmap::fromImage(formelbild_));
    const Kurvenguete guete = Guete(TrendfunktionAus(modell, werte), Reihe());
    LabelKurvenguete->setText(Guetezeile(guete, Achseneinheit(projekt, ordinate)));
}

QString Trendbedienung::Guetetext() const {
    return LabelKurvenguete->text();
}

void Trendbedienung::FelderFuellen() {
    const QScopedValueRollback eigene(inBehandlung_, true);
    for (Parameterfeld* feld : felder_) {
        const std::vector<float> gespeichert =
            GespeicherteParameter(steuerung_.Daten().Diagramm, feld->Modell());
        feld->TexteSetzen(Feldtexte(gespeichert));
        feld->ReglerSetzen(AlsDouble(gespeichert));
    }
    const Trendmodell modell = GewaehltesModell();
    if (modell != Trendmodell::Keine) {
        const QStringList texte = Feld(modell).Texte();
        FormelUndGueteZeigen(modell, FeldwerteLesen(texte), texte);
    }
}

// Nach einer Änderung, die nicht aus den Wertefeldern kam (Rückgängig, Achsenwahl, andere
// Punkte): Felder, die nicht mehr die gespeicherten Parameter zeigen, bekommen sie; Formel und
// Güte der gewählten Kurve werden neu gezeichnet.
void Trendbedienung::GespeichertesZeigen() {
    if (inBehandlung_)
        return;
    for (Parameterfeld* feld : felder_) {
        const std::vector<float> gespeichert =
            GespeicherteParameter(steuerung_.Daten().Diagramm, feld->Modell());
        bool gleich = true;
        try {
            const std::vector<double> werte = FeldwerteLesen(feld->Texte());
            for (size_t i = 0; i < werte.size(); ++i)
                gleich = gleich && static_cast<float>(werte[i]) == gespeichert[i];
        } catch (const Fehler&) {
            gleich = false;
        }
        if (!gleich) {
            feld->TexteSetzen(Feldtexte(gespeichert));
            feld->ReglerSetzen(AlsDouble(gespeichert));
        }
    }
    const Trendmodell modell = GewaehltesModell();
    if (modell != Trendmodell::Keine && !PanelFunction->isHidden()) {
        const QStringList texte = Feld(modell).Texte();
        FormelUndGueteZeigen(modell, FeldwerteLesen(texte), texte);
    }
}

void Trendbedienung::Ausgleichen(Trendmodell modell) {
    const Ausgleichsergebnis ergebnis = kinovark::Ausgleichen(modell, Reihe());
    if (!ergebnis.gelungen) {
        LabelKurvenguete->setText(ergebnis.meldung);
        return;
    }
    // So viele gültige Stellen, wie ins Wertefeld passen, höchstens fünf.
    Parameterfeld& feld = Feld(modell);
    QStringList texte;
    for (double wert : ergebnis.parameter) {
        int stellen = 5;
        while (stellen > 1 && !feld.PasstInsWertefeld(Ausgleichstext(wert, stellen)))
            --stellen;
        texte << Ausgleichstext(wert, stellen);
    }
    feld.TexteSetzen(texte);
    ParameterGeaendert(modell, Parameterfeld::Anlass::Enter, Merkmal::Keins);
}

// Die Punkte des Diagramms; gemerkt, bis sich Punkte, Kalibrierung oder Achsen ändern.
const Messreihe& Trendbedienung::Reihe() {
    const Projektdaten& projekt = steuerung_.Daten();
    const int abszisse = AbszissenIndex(projekt), ordinate = OrdinatenIndex(projekt);
    if (!reihe_ || reiheAbszisse_ != abszisse || reiheOrdinate_ != ordinate) {
        reihe_ = DiagrammMessreihe(projekt, abszisse, ordinate);
        reiheAbszisse_ = abszisse;
        reiheOrdinate_ = ordinate;
    }
    return *reihe_;
}

} // namespace kinovark
