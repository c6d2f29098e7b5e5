/*
 * Sets up the three kinds of measurement table on one view class, with fonts, sizes and columns
 * chosen by kind and the drawing left to its own delegate and header. A new current row passes
 * through AktuelleZeileGeaendert and leaves as ZeileGewaehlt. Changes made by the program raise
 * stumm_ for their duration, so they do not come back as a user's choice. The Delete key and the
 * context menu are passed on as signals, and the view itself deletes nothing.
 */
#include "tables/Messwerttabelle.h"

#include "tables/Messwertzellen.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace kinovark {

namespace {
struct Aussehen {
    int zeilenhoehe;
    const char* schrift;
    int schriftpixel;
    std::vector<int> breiten;
};

Aussehen AussehenVon(Tabellenart art) {
    switch (art) {
    case Tabellenart::Ausfuehrlich:
        // Widths belong to the columns of SpaltenVon by position: the two entries of 2 pixels, at
        // 4 and 8, are the separators. A column added there needs a width here.
        return {35, "Segoe UI", 13, {40, 73, 73, 73, 2, 73, 73, 73, 2, 73, 73, 73}};
    case Tabellenart::Vergroessert:
        return {20, "Arial", 11, {40, 78, 78}};
    case Tabellenart::Videodaten:
        break;
    }
    // Die Breiten setzt die Wertetabelle nach ihrer eigenen Breite.
    return {35, "Segoe UI", 13, {}};
}

std::vector<std::optional<Spalte>> SpaltenVon(Tabellenart art) {
    switch (art) {
    case Tabellenart::Ausfuehrlich:
        return {Spalte::Nummer, Spalte::t,  Spalte::x,    Spalte::y, std::nullopt, Spalte::v,
                Spalte::vx,     Spalte::vy, std::nullopt, Spalte::a, Spalte::ax,   Spalte::ay};
    case Tabellenart::Vergroessert:
        break;
    case Tabellenart::Videodaten:
        return {Spalte::Nummer, Spalte::t, Spalte::x, Spalte::y};
    }
    // Reached by the narrow table through its break.
    return {Spalte::Nummer, Spalte::t, Spalte::x};
}
} // namespace

Messwerttabelle::Messwerttabelle(Tabellenart art, const Projektdaten& projekt, QWidget* eltern)
    : QTableView(eltern), art_(art), projekt_(projekt),
      modell_(projekt, art == Tabellenart::Videodaten ? Zahlformat::Kurz : Zahlformat::Lang) {
    const Aussehen aussehen = AussehenVon(art);
    // Columns must exist before the widths further down are set, since setColumnWidth works on
    // sections of the header.
    modell_.SpaltenSetzen(SpaltenVon(art));
    setModel(&modell_);
    // The new header replaces the view's default one, so all header settings have to follow this
    // line.
    setHorizontalHeader(new Messwertkopf(art, this));
    setItemDelegate(new Messwertzellen(*this));

    QFont schrift(QString::fromLatin1(aussehen.schrift));
    schrift.setPixelSize(aussehen.schriftpixel);
    setFont(schrift);
    verticalHeader()->hide();
    // Feste Zeilenhöhen: die Tabelle muss keine Zeile ausmessen, auch nicht bei 100 000.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(aussehen.zeilenhoehe);
    // Lets the 2 pixel separators keep their width instead of being raised to the style's minimum.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(art == Tabellenart::Vergroessert ? 34 : 35);
    horizontalHeader()->setFont(schrift);
    for (size_t spalte = 0; spalte < aussehen.breiten.size(); ++spalte)
        setColumnWidth(int(spalte), aussehen.breiten[spalte]);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    if (art != Tabellenart::Ausfuehrlich)
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setModel() creates a new selection model, so connecting before it would listen to the wrong
    // one.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& aktuell) { AktuelleZeileGeaendert(aktuell); });
}

void Messwerttabelle::Neu() {
    // Removing rows can move the current row, and that must not be reported as a choice by the
    // user.
    stumm_ = true;
    modell_.Neu();
    stumm_ = false;
}

void Messwerttabelle::BerechneteSetzen(const QStringList& namen) {
    // Equal names would cause a needless model reset, and with it the loss of the selection.
    if (namen == modell_.Berechnete())
        return;
    // Widths are taken before the model reset and put back after it, so columns the user or the
    // owner has sized keep their width.
    std::vector<int> breiten;
    for (int spalte = 0; spalte < modell_.columnCount(); ++spalte)
        breiten.push_back(columnWidth(spalte));
    // Must be counted while the model still holds the old names. With 12 fixed columns and two new
    // names, columns 12 and 13 get the default width.
    const int feste = modell_.columnCount() - int(modell_.Berechnete().size());
    const int breite = art_ == Tabellenart::Ausfuehrlich ? 73 : 78;
    stumm_ = true;
    modell_.BerechneteSetzen(namen);
    stumm_ = false;
    for (int spalte = 0; spalte < modell_.columnCount(); ++spalte)
        setColumnWidth(spalte, spalte < feste ? breiten[size_t(spalte)] : breite);
}

void Messwerttabelle::VorzeichenSetzen(bool an) {
    vorzeichen_ = an;
    viewport()->update();
}

void Messwerttabelle::AktuelleZeileGeaendert(const QModelIndex& aktuell) {
    // The blank row of an empty project can be selected too, but there is no point to report.
    if (stumm_ || !aktuell.isValid() || projekt_.Messpunkte.empty())
        return;
    emit ZeileGewaehlt(IndexInZeile(aktuell.row()));
}

int32_t Messwerttabelle::IndexInZeile(int zeile) const {
    const auto& punkte = projekt_.Messpunkte;
    if (zeile < 0 || size_t(zeile) >= punkte.size())
        return 0;
    const int32_t nummer = punkte[size_t(zeile)].Nr;
    int32_t index = 0;
    // Runs to the end on purpose, so the last match wins: for the numbers 1, 2, 2, row 1 gives
    // index 2. The cost is one pass over the points per selection.
    for (size_t i = 0; i < punkte.size(); ++i)
        if (punkte[i].Nr == nummer)
            index = int32_t(i);
    return index;
}

void Messwerttabelle::StummWaehlen(const QModelIndex& ziel) {
    stumm_ = true;
    selectionModel()->setCurrentIndex(ziel, QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
    stumm_ = false;
}

void Messwerttabelle::MarkiereMesspunktZeile(int32_t index) {
    if (index < 0 || size_t(index) >= projekt_.Messpunkte.size()) {
        stumm_ = true;
        clearSelection();
        // clearSelection() leaves the current index in place. Dropping it as well makes a later
        // click on the same row count as a change again, so ZeileGewaehlt is emitted.
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        stumm_ = false;
    } else {
        const QModelIndex ziel = modell_.index(index, 0);
        StummWaehlen(ziel);
        scrollTo(ziel);
    }
}

// Entf gehört der Tabelle, nicht dem gleichen Kurzbefehl des Fensters: ein Druck, ein Punkt.
bool Messwerttabelle::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Delete) {
        // Accepting the override makes Qt deliver the key as an ordinary press, which then reaches
        // keyPressEvent instead of triggering a shortcut.
        ereignis->accept();
        return true;
    }
    return QTableView::event(ereignis);
}

void Messwerttabelle::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Delete) {
        emit LoeschenVerlangt();
        return;
    }
    QTableView::keyPressEvent(ereignis);
}

void Messwerttabelle::contextMenuEvent(QContextMenuEvent* ereignis) {
    emit MenueVerlangt(ereignis->globalPos());
}

Loeschmenue::Loeschmenue(const QString& name, QWidget* eltern) : QMenu(eltern) {
    setObjectName(name);
    MesswertLoeschen = addAction(QStringLiteral("Messwert löschen"));
    MesswertLoeschen->setObjectName(QStringLiteral("MesswertLoeschen"));
}

void Loeschmenue::Zeigen(QPoint global, bool mitPunkten) {
    MesswertLoeschen->setEnabled(mitPunkten);
    // popup() returns at once without a result, so the owner has to react to the MesswertLoeschen
    // action.
    popup(global);
}

} // namespace kinovark
