#include "tables/Messwertzellen.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace kinovark {

namespace {
const QColor kGrau(128, 128, 128);
const QColor kOrange(242, 193, 119);
const QColor kKopfgrau(238, 238, 238);

// Tabellenzeile wie im Gitter gezählt: die Überschrift ist Zeile 0, Punkt 0 steht in Zeile 1.
bool UngeradeZeile(int zeile) {
    return (zeile + 1) % 2 == 1;
}

// "vx [in m/s]" in Hauptbuchstabe, Index und Rest zerlegt; sonst leer.
struct Indexform {
    QString haupt, index, rest;
};
std::optional<Indexform> IndexformVon(const QString& kopf) {
    if (kopf.size() < 2 || (kopf[0] != QLatin1Char('v') && kopf[0] != QLatin1Char('a')) ||
        (kopf[1] != QLatin1Char('x') && kopf[1] != QLatin1Char('y')))
        return std::nullopt;
    return Indexform{kopf.left(1), kopf.mid(1, 1), kopf.mid(2)};
}

QFont Punktschrift(const char* familie, int punkte, bool fett) {
    QFont schrift(QString::fromLatin1(familie));
    schrift.setPixelSize(punkte * 96 / 72);
    schrift.setBold(fett);
    return schrift;
}

void IndexformZeichnen(QPainter& maler, const QRect& feld, const Indexform& form, bool fett,
                       Tabellenart art) {
    const QFont gross = Punktschrift("Segoe UI", 10, fett);
    const QFont klein = Punktschrift("Segoe UI", 7, fett);
    const QFontMetrics mg(gross), mk(klein);
    const int breite = mg.horizontalAdvance(form.haupt) + mk.horizontalAdvance(form.index) +
                       mg.horizontalAdvance(form.rest) + 1;
    const int links = feld.left() + (feld.width() - breite) / 2;
    const bool ausfuehrlich = art == Tabellenart::Ausfuehrlich;
    const int oben = ausfuehrlich ? feld.top() + (feld.height() - mg.height()) / 2 : feld.top() + 2;
    const int indexOben = ausfuehrlich ? oben + 5 : feld.top() + 7;
    maler.setPen(Qt::black);
    maler.setFont(gross);
    maler.drawText(QPoint(links, oben + mg.ascent()), form.haupt);
    const int x2 = links + mg.horizontalAdvance(form.haupt);
    maler.setFont(klein);
    maler.drawText(QPoint(x2, indexOben + mk.ascent()), form.index);
    maler.setFont(gross);
    maler.drawText(QPoint(x2 + mk.horizontalAdvance(form.index), oben + mg.ascent()), form.rest);
}
} // namespace

Zellaussehen AusfuehrlicheZelle(int zeile, bool achse, bool gewaehlt, double wert) {
    if (gewaehlt)
        return {kOrange, Qt::black, false};
    const QColor hintergrund = UngeradeZeile(zeile) ? QColor(Qt::white) : kKopfgrau;
    if (!achse)
        return {hintergrund, kGrau, false};
    QColor schrift = kGrau;
    if (wert > 0)
        schrift = QColor(0, 128, 0);
    else if (wert < 0)
        schrift = QColor(255, 0, 0);
    return {hintergrund, schrift, true};
}

Zellaussehen VergroesserteZelle(int zeile, int spalte, bool gewaehlt, bool vorzeichen,
                                bool mitPunkten, double wert, const QPalette& palette) {
    if (gewaehlt)
        return {palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
    if (spalte == 0)
        return {palette.color(QPalette::Button), Qt::black};
    if (!mitPunkten)
        return {Qt::white, Qt::black};
    const bool ungerade = UngeradeZeile(zeile);
    // Hier zählt die 0 als positiv.
    if (vorzeichen && !std::isnan(wert)) {
        if (wert >= 0)
            return {ungerade ? QColor(192, 255, 192) : QColor(216, 255, 215), Qt::black};
        return {ungerade ? QColor(255, 192, 192) : QColor(255, 215, 215), Qt::black};
    }
    return {ungerade ? QColor(229, 229, 229) : QColor(Qt::white), Qt::black};
}

Messwertzellen::Messwertzellen(Messwerttabelle& tabelle)
    : QStyledItemDelegate(&tabelle), tabelle_(tabelle) {}

void Messwertzellen::paint(QPainter* maler, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    const bool gewaehlt = option.state & QStyle::State_Selected;
    const double wert = index.data(kWertRolle).toDouble();
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool ausfuehrlich = tabelle_.Art() == Tabellenart::Ausfuehrlich;
    const Zellaussehen aussehen =
        ausfuehrlich
            ? AusfuehrlicheZelle(index.row(), index.data(kAchsenRolle).toBool(), gewaehlt, wert)
            : VergroesserteZelle(index.row(), index.column(), gewaehlt, tabelle_.Vorzeichen(),
                                 index.model()->rowCount() > 1 || !text.isEmpty(), wert,
                                 option.palette);
    maler->save();
    maler->fillRect(option.rect, aussehen.Hintergrund);
    QFont schrift = option.font;
    schrift.setBold(aussehen.Fett);
    maler->setFont(schrift);
    maler->setPen(aussehen.Schrift);
    if (ausfuehrlich)
        maler->drawText(option.rect, Qt::AlignCenter, text);
    else
        maler->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    maler->restore();
}

Messwertkopf::Messwertkopf(Tabellenart art, QWidget* eltern)
    : QHeaderView(Qt::Horizontal, eltern), art_(art) {}

void Messwertkopf::paintSection(QPainter* maler, const QRect& feld, int abschnitt) const {
    const QString kopf = model()->headerData(abschnitt, Qt::Horizontal).toString();
    const bool achse = model()->headerData(abschnitt, Qt::Horizontal, kAchsenRolle).toBool();
    const std::optional<Indexform> form = IndexformVon(kopf);
    const QColor knopf = palette().color(QPalette::Button);
    maler->save();
    maler->fillRect(feld, art_ == Tabellenart::Ausfuehrlich && !form ? kKopfgrau : knopf);
    if (form) {
        maler->setPen(kGrau);
        maler->drawRect(feld.adjusted(0, 0, -1, -1));
        IndexformZeichnen(*maler, feld, *form, achse && art_ == Tabellenart::Ausfuehrlich, art_);
    } else {
        maler->setPen(Qt::black);
        maler->setFont(font());
        maler->drawText(feld, Qt::AlignCenter | Qt::TextWordWrap, kopf);
    }
    maler->restore();
}

} // namespace kinovark
