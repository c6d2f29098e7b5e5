/*
 * Draws the cells and headings of the measurement tables by hand. The choice of colours is kept
 * apart from the painting: one function per table kind turns row, selection and value into a
 * Zellaussehen, and paint() fills the background and writes the text from it. The values come
 * through kWertRolle, already rounded like the text, with NaN for a missing one. Headings go
 * through paintSection, which sets the index letter of velocity and acceleration components lower
 * and smaller.
 */
#include "tables/Messwertzellen.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace kinovark {

namespace {
const QColor kGrau(128, 128, 128);
const QColor kOrange(242, 193, 119);
const QColor kKopfgrau(238, 238, 238);
const QColor kGruen(0, 128, 0);
const QColor kRot(255, 0, 0);

// Tabellenzeile wie im Gitter gezählt: die Überschrift ist Zeile 0, Punkt 0 steht in Zeile 1.
bool UngeradeZeile(int zeile) {
    // Row 0 counts as 1 and is odd, row 1 counts as 2 and is even, so the first point gets the odd
    // colour.
    return (zeile + 1) % 2 == 1;
}

// "vx [in m/s]" in Hauptbuchstabe, Index und Rest zerlegt; sonst leer.
struct Indexform {
    QString haupt, index, rest;
};
// The first two characters decide: "vx [in m/s]" splits into "v", "x" and " [in m/s]", while "v
// [in m/s]" has a space in second place and stays whole.
std::optional<Indexform> IndexformVon(const QString& kopf) {
    if (kopf.size() < 2 || (kopf[0] != QLatin1Char('v') && kopf[0] != QLatin1Char('a')) ||
        (kopf[1] != QLatin1Char('x') && kopf[1] != QLatin1Char('y')))
        return std::nullopt;
    return Indexform{kopf.left(1), kopf.mid(1, 1), kopf.mid(2)};
}

// Zentriert mit ganzzahliger Teilung, gemessen am Text selbst: links (Breite − Textbreite) / 2,
// oben (Höhe − Texthöhe) / 2.
void SchreibeZentriert(QPainter& maler, const QRect& feld, const QString& text) {
    const QFontMetrics masse(maler.font());
    // A text 40 pixels wide in a field of 73 starts (73 - 40) / 2 = 16 pixels from the left.
    // drawText() expects the baseline, which is why the ascent is added to the top below.
    const int links = feld.left() + (feld.width() - masse.horizontalAdvance(text)) / 2;
    const int oben = feld.top() + (feld.height() - masse.height()) / 2;
    maler.drawText(links, oben + masse.ascent(), text);
}

// Grün über, rot unter, grau auf der Null; ohne Zahl die Farbe `ohneZahl`.
QColor Vorzeichenfarbe(double wert, QColor ohneZahl) {
    // Has to come first: NaN fails both comparisons and would end up grey like a zero.
    if (std::isnan(wert))
        return ohneZahl;
    if (wert > 0)
        return kGruen;
    if (wert < 0)
        return kRot;
    return kGrau;
}

QFont Punktschrift(const char* familie, int punkte, bool fett) {
    QFont schrift(QString::fromLatin1(familie));
    // Converts points to pixels at a fixed 96 dpi with integer division: 10 points give 13 pixels
    // and 7 points give 9. The size therefore does not follow the screen's dpi setting.
    schrift.setPixelSize(punkte * 96 / 72);
    schrift.setBold(fett);
    return schrift;
}

void IndexformZeichnen(QPainter& maler, const QRect& feld, const Indexform& form, bool fett,
                       Tabellenart art) {
    const QFont gross = Punktschrift("Segoe UI", 10, fett);
    const QFont klein = Punktschrift("Segoe UI", 7, fett);
    const QFontMetrics mg(gross), mk(klein);
    // The three pieces are measured together, each in its own font, so that they can be centred as
    // one word.
    const int breite = mg.horizontalAdvance(form.haupt) + mk.horizontalAdvance(form.index) +
                       mg.horizontalAdvance(form.rest) + 1;
    const int links = feld.left() + (feld.width() - breite) / 2;
    const bool ausfuehrlich = art == Tabellenart::Ausfuehrlich;
    const int oben = ausfuehrlich ? feld.top() + (feld.height() - mg.height()) / 2 : feld.top() + 2;
    // The index starts 5 pixels below the top of the main letter in both cases; the detailed table
    // centres the line, the others hang it 2 pixels under the upper edge.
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

// Selection outranks the axis and sign colours. Columns that are not an axis of the diagram stay
// grey and plain, and axis columns are bold and coloured by sign.
Zellaussehen AusfuehrlicheZelle(int zeile, bool achse, bool gewaehlt, double wert) {
    if (gewaehlt)
        return {kOrange, Qt::black, false};
    const QColor hintergrund = UngeradeZeile(zeile) ? QColor(Qt::white) : kKopfgrau;
    if (!achse)
        return {hintergrund, kGrau, false};
    return {hintergrund, Vorzeichenfarbe(wert, kGrau), true};
}

Zellaussehen VideotabellenZelle(int zeile, int spalte, bool gewaehlt, double wert) {
    if (gewaehlt)
        return {kOrange, Qt::black};
    const QColor hintergrund = UngeradeZeile(zeile) ? QColor(Qt::white) : kKopfgrau;
    // Number and time, columns 0 and 1, stay black whatever their sign; from x on the sign
    // decides, and a missing value is black too.
    return {hintergrund, spalte < 2 ? QColor(Qt::black) : Vorzeichenfarbe(wert, Qt::black)};
}

// The order of the tests is the order of precedence: selection, number column, empty project,
// sign, and last the plain stripes.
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
        // A negative zero from the rounding also passes this test, so a cell shown as zero gets
        // the green tint even if the value lies just below it.
        if (wert >= 0)
            return {ungerade ? QColor(192, 255, 192) : QColor(216, 255, 215), Qt::black};
        return {ungerade ? QColor(255, 192, 192) : QColor(255, 215, 215), Qt::black};
    }
    // Taken when sign colours are switched off or the cell has no number.
    return {ungerade ? QColor(229, 229, 229) : QColor(Qt::white), Qt::black};
}

// The table is also the parent, so it owns the delegate and deletes it.
Messwertzellen::Messwertzellen(Messwerttabelle& tabelle)
    : QStyledItemDelegate(&tabelle), tabelle_(tabelle) {}

void Messwertzellen::paint(QPainter* maler, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    const bool gewaehlt = option.state & QStyle::State_Selected;
    const double wert = index.data(kWertRolle).toDouble();
    const QString text = index.data(Qt::DisplayRole).toString();
    const Tabellenart art = tabelle_.Art();
    Zellaussehen aussehen;
    switch (art) {
    case Tabellenart::Ausfuehrlich:
        aussehen =
            AusfuehrlicheZelle(index.row(), index.data(kAchsenRolle).toBool(), gewaehlt, wert);
        break;
    case Tabellenart::Vergroessert:
        // An empty project has one row with empty texts, while a single point also has one row but
        // with text in it. That is why the row count alone cannot tell whether there are points.
        aussehen = VergroesserteZelle(index.row(), index.column(), gewaehlt, tabelle_.Vorzeichen(),
                                      index.model()->rowCount() > 1 || !text.isEmpty(), wert,
                                      option.palette);
        break;
    case Tabellenart::Videodaten:
        aussehen = VideotabellenZelle(index.row(), index.column(), gewaehlt, wert);
        break;
    }
    // The view uses the same painter for the other cells, so font and pen must be restored
    // afterwards.
    maler->save();
    maler->fillRect(option.rect, aussehen.Hintergrund);
    QFont schrift = option.font;
    schrift.setBold(aussehen.Fett);
    maler->setFont(schrift);
    maler->setPen(aussehen.Schrift);
    if (art == Tabellenart::Ausfuehrlich)
        maler->drawText(option.rect, Qt::AlignCenter, text);
    else if (art == Tabellenart::Videodaten)
        SchreibeZentriert(*maler, option.rect, text);
    else
        maler->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    maler->restore();
}

void Messwertkopf::VideokopfZeichnen(QPainter& maler, const QRect& feld,
                                     const QString& kopf) const {
    maler.save();
    maler.fillRect(feld, kKopfgrau);
    maler.setPen(QColor(208, 208, 208));
    // Lines are drawn on the right and bottom edges alone, so neighbouring headings share one line
    // instead of showing a double one.
    maler.drawLine(feld.topRight(), feld.bottomRight());
    maler.drawLine(feld.bottomLeft(), feld.bottomRight());
    maler.setFont(font());
    maler.setPen(Qt::black);
    SchreibeZentriert(maler, feld, kopf);
    maler.restore();
}

Messwertkopf::Messwertkopf(Tabellenart art, QWidget* eltern)
    : QHeaderView(Qt::Horizontal, eltern), art_(art) {}

void Messwertkopf::paintSection(QPainter* maler, const QRect& feld, int abschnitt) const {
    const QString kopf = model()->headerData(abschnitt, Qt::Horizontal).toString();
    // The video table leaves here, before the axis query and the split into letter and index; its
    // headings are plain centred text.
    if (art_ == Tabellenart::Videodaten) {
        VideokopfZeichnen(*maler, feld, kopf);
        return;
    }
    const bool achse = model()->headerData(abschnitt, Qt::Horizontal, kAchsenRolle).toBool();
    const std::optional<Indexform> form = IndexformVon(kopf);
    const QColor knopf = palette().color(QPalette::Button);
    maler->save();
    // The detailed table uses the light grey for whole headings and the palette's button colour
    // for split ones; the narrow table uses the button colour for both.
    maler->fillRect(feld, art_ == Tabellenart::Ausfuehrlich && !form ? kKopfgrau : knopf);
    if (form) {
        maler->setPen(kGrau);
        // An outline of one pixel reaches one pixel past the given width and height, so the
        // rectangle is made smaller to stay inside the section.
        maler->drawRect(feld.adjusted(0, 0, -1, -1));
        // Bold marks an axis in the detailed table; the narrow one passes false here even for an
        // axis.
        IndexformZeichnen(*maler, feld, *form, achse && art_ == Tabellenart::Ausfuehrlich, art_);
    } else {
        maler->setPen(Qt::black);
        maler->setFont(font());
        // Headings that are too wide wrap within the section, since the header has a fixed height
        // and the columns are not widened to fit.
        maler->drawText(feld, Qt::AlignCenter | Qt::TextWordWrap, kopf);
    }
    maler->restore();
}

} // namespace kinovark
