#include "tables/Wertetabelle.h"

#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "model/Projektdaten.h"
#include "tables/Tabellenspalten.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>

namespace kinovark {
namespace {

constexpr int Zeilenhoehe = 35;
const QColor Grau(238, 238, 238);
const QColor Gewaehlt(242, 193, 119);

QFont Tabellenschrift() {
    QFont schrift(QStringLiteral("Segoe UI"));
    schrift.setPixelSize(13);
    return schrift;
}

// Zentriert wie die Tabelle es vorgibt: (Breite − Textbreite) / 2, ganzzahlig.
void SchreibeZentriert(QPainter& maler, const QRect& zelle, const QString& text) {
    const QFontMetrics masse(maler.font());
    const int links = zelle.left() + (zelle.width() - masse.horizontalAdvance(text)) / 2;
    const int oben = zelle.top() + (Zeilenhoehe - masse.height()) / 2;
    maler.drawText(links, oben + masse.ascent(), text);
}

QColor Vorzeichenfarbe(const QString& text) {
    double wert = 0;
    try {
        wert = LiesGleitkommawert(text);
    } catch (const Fehler&) {
        return Qt::black;
    }
    if (wert > 0)
        return QColor(0, 128, 0);
    if (wert < 0)
        return QColor(255, 0, 0);
    return QColor(128, 128, 128);
}

class Zellenmaler : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString text = index.data().toString();
        const auto farben = WertetabellenZellfarben(index.row() + 1, index.column(), text,
                                                    option.state & QStyle::State_Selected);
        maler->save();
        maler->fillRect(option.rect, farben.hintergrund);
        maler->setFont(Tabellenschrift());
        maler->setPen(farben.schrift);
        SchreibeZentriert(*maler, option.rect, text);
        maler->restore();
    }
};

class Kopfzeile : public QHeaderView {
public:
    explicit Kopfzeile(QWidget* eltern) : QHeaderView(Qt::Horizontal, eltern) {}

protected:
    void paintSection(QPainter* maler, const QRect& rechteck, int spalte) const override {
        maler->save();
        maler->fillRect(rechteck, Grau);
        maler->setPen(QColor(208, 208, 208));
        maler->drawLine(rechteck.topRight(), rechteck.bottomRight());
        maler->drawLine(rechteck.bottomLeft(), rechteck.bottomRight());
        maler->setFont(Tabellenschrift());
        maler->setPen(Qt::black);
        SchreibeZentriert(*maler, rechteck, model()->headerData(spalte, orientation()).toString());
        maler->restore();
    }
};

void SetzeZelle(QTableWidget& grid, int zeile, int spalte, const QString& text) {
    auto* zelle = grid.item(zeile, spalte);
    if (!zelle) {
        zelle = new QTableWidgetItem;
        zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid.setItem(zeile, spalte, zelle);
    }
    zelle->setText(text);
}

} // namespace

Zellfarben WertetabellenZellfarben(int tabellenzeile, int spalte, const QString& text,
                                   bool gewaehlt) {
    if (gewaehlt)
        return {Gewaehlt, Qt::black};
    const QColor hintergrund = tabellenzeile % 2 == 1 ? QColor(Qt::white) : Grau;
    return {hintergrund, spalte < 2 ? QColor(Qt::black) : Vorzeichenfarbe(text)};
}

Wertetabelle::Wertetabelle(QWidget* eltern) : QTableWidget(1, 4, eltern) {
    setHorizontalHeader(new Kopfzeile(this));
    horizontalHeader()->setFixedHeight(Zeilenhoehe);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
    setItemDelegate(new Zellenmaler(this));
    setFont(Tabellenschrift());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int zeile, int, int vorherigeZeile, int) {
                if (!fuellend_ && zeile >= 0 && zeile != vorherigeZeile)
                    emit ZeileGewaehlt(zeile);
            });
    Vorbereiten();
}

void Wertetabelle::Vorbereiten() {
    setHorizontalHeaderLabels(
        {QString(), QStringLiteral("t"), QStringLiteral("x"), QStringLiteral("y")});
    setRowCount(1);
    for (int spalte = 0; spalte < 4; ++spalte)
        SetzeZelle(*this, 0, spalte, QString());
    setCurrentCell(0, 0);
}

void Wertetabelle::SpaltenbreitenSetzen() {
    setColumnWidth(0, 30);
    const int breite = (width() - 30 - 30) / 3;
    for (int spalte = 1; spalte < 4; ++spalte)
        setColumnWidth(spalte, breite);
}

int Wertetabelle::NummerInZeile(int zeile) const {
    const auto* zelle = item(zeile, 0);
    return zelle ? zelle->text().toInt() : 0;
}

void Wertetabelle::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Delete) {
        emit LoeschenVerlangt();
        return;
    }
    QTableWidget::keyPressEvent(ereignis);
}

void Wertetabelle::mousePressEvent(QMouseEvent* ereignis) {
    const int vorher = currentRow();
    QTableWidget::mousePressEvent(ereignis);
    // Ein Klick auf die schon gewählte Zeile wählt sie erneut (Video springt wieder hin).
    if (currentRow() == vorher && rowAt(ereignis->pos().y()) == vorher && vorher >= 0)
        emit ZeileGewaehlt(vorher);
}

void Wertetabelle::contextMenuEvent(QContextMenuEvent* ereignis) {
    QMenu menue(this);
    QAction* loeschen = menue.addAction(QStringLiteral("Messwert löschen"));
    loeschen->setEnabled(hatPunkte_);
    connect(loeschen, &QAction::triggered, this, &Wertetabelle::LoeschenVerlangt);
    menue.exec(ereignis->globalPos());
}

void FuelleWertetabelle(Wertetabelle& grid, const Projektdaten& projekt) {
    constexpr std::array<Spalte, 4> spalten = {Spalte::Nummer, Spalte::t, Spalte::x, Spalte::y};
    const auto& einstellungen = projekt.Einstellungen;
    const auto& punkte = projekt.Messpunkte;
    const Feinwerte fein = FeinwerteLesen(projekt.Zusatzdaten);
    grid.fuellend_ = true;
    grid.setHorizontalHeaderLabels({QString(), Spaltenkopf(Spalte::t, einstellungen.Laengeneinheit),
                                    Spaltenkopf(Spalte::x, einstellungen.Laengeneinheit),
                                    Spaltenkopf(Spalte::y, einstellungen.Laengeneinheit)});
    grid.hatPunkte_ = !punkte.empty();
    grid.setRowCount(std::max<int>(1, int(punkte.size())));
    for (int spalte = 0; spalte < 4 && punkte.empty(); ++spalte)
        SetzeZelle(grid, 0, spalte, QString());
    for (size_t i = 0; i < punkte.size(); ++i)
        for (int spalte = 0; spalte < 4; ++spalte)
            SetzeZelle(
                grid, int(i), spalte,
                Zellentext(spalten[spalte], punkte[i], einstellungen, fein, Zahlformat::Kurz));
    grid.fuellend_ = false;
    grid.viewport()->update();
}

} // namespace kinovark
