/*
 * Lets the user choose a size and exports the project's diagram as a file. The chosen size is kept
 * nowhere but in ImageExportGraph: the presets and the custom fields replace that image with one
 * of the new size, UpdateExportDiagramm redraws it at its own size, and the export reads the size
 * from it again. The file itself is drawn anew from the project data on a background thread, not
 * saved from this image. The filter list and kFormate are linked by position, so they must be
 * changed together.
 */
#include "diagrams/DialogDiagrammExportieren.h"

#include "common/Fehleranzeige.h"
#include "common/Fortschrittsfenster.h"
#include "common/Hintergrund.h"
#include "common/Rueckfragen.h"
#include "common/Zahlentext.h"
#include "diagrams/Diagrammdatei.h"
#include "tables/Ausgabedatei.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace kinovark {

namespace {
constexpr int kBreite = 420;
constexpr int kHoehe = 280;
// Limits for each edge of a custom size; the presets do not pass through them.
constexpr int kKleinsteKante = 150;
constexpr int kGroessteKante = 3000;

QFont SegoeUi(int pixel) {
    QFont schrift(QStringLiteral("Segoe UI"));
    schrift.setPixelSize(pixel);
    return schrift;
}

// Setting the parent also hands over ownership: Qt deletes the element together with its parent.
// The template returns the concrete type, so the caller can store it without a cast.
template <class T> T* Element(QWidget* eltern, const char* name, const QRect& lage, T* element) {
    element->setObjectName(QString::fromLatin1(name));
    element->setParent(eltern);
    element->setGeometry(lage);
    element->setFont(SegoeUi(13));
    return element;
}

// Die Reihenfolge passt zu Diagrammformat: Bmp, Png, Svg, Pdf.
constexpr Diagrammformat kFormate[] = {Diagrammformat::Bmp, Diagrammformat::Png,
                                       Diagrammformat::Svg, Diagrammformat::Pdf};
} // namespace

// The image starts at 423 x 290, the same numbers the two fields show further down. Keep them
// equal, otherwise the dialog would show a size it does not export.
TDialogDiagrammExportieren::TDialogDiagrammExportieren(const Projektsteuerung& steuerung,
                                                       QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      steuerung_(steuerung), ImageExportGraph(423, 290, QImage::Format_ARGB32_Premultiplied) {
    setWindowTitle(QStringLiteral("Diagramm exportieren"));
    setFixedSize(kBreite, kHoehe);
    FlaecheFaerben(this, QColor(233, 235, 236));
    ImageExportGraph.fill(Qt::white);

    Label2 = Element(this, "Label2", {0, 0, kBreite, 49},
                     new QLabel(QStringLiteral("Bitte wählen Sie die Größe des Diagramms")));
    Label2->setFont(SegoeUi(16));
    Label2->setAlignment(Qt::AlignCenter);
    FlaecheFaerben(Label2, Qt::white);

    const auto radio = [this](const char* name, const char* text, int oben) {
        return Element(this, name, {40, oben, 200, 22}, new QRadioButton(QString::fromUtf8(text)));
    };
    RadioButton640x480 = radio("RadioButton640x480", "640 x 480 Pixel", 62);
    RadioButton800x600 = radio("RadioButton800x600", "800 x 600 Pixel", 86);
    RadioButton1024x768 = radio("RadioButton1024x768", "1024 x 768 Pixel", 110);
    RadioButton1280x1024 = radio("RadioButton1280x1024", "1280 x 1024 Pixel", 134);
    RadioButtonBenutzerdefiniert = radio("RadioButtonBenutzerdefiniert", "Benutzerdefiniert", 158);
    // Matches the starting size. setChecked does not emit clicked, so no handler runs while the
    // dialog is still being built.
    RadioButtonBenutzerdefiniert->setChecked(true);

    const auto zeile = [this](const char* namen[3], const char* text, const char* wert, int oben,
                              QLabel*& label, QLineEdit*& feld, QLabel*& pixel) {
        label =
            Element(this, namen[0], {60, oben + 3, 60, 20}, new QLabel(QString::fromUtf8(text)));
        feld =
            Element(this, namen[1], {120, oben, 60, 24}, new QLineEdit(QString::fromLatin1(wert)));
        pixel =
            Element(this, namen[2], {188, oben + 3, 50, 20}, new QLabel(QStringLiteral("Pixel")));
        // Sends the field's key presses through eventFilter first, where everything but digits and
        // a few other keys is held back.
        feld->installEventFilter(this);
    };
    const char* breite[3] = {"LabelBreite", "EditBreite", "LabelPixel1"};
    const char* hoehe[3] = {"LabelHoehe", "EditHoehe", "LabelPixel2"};
    zeile(breite, "Breite:", "423", 184, LabelBreite, EditBreite, LabelPixel1);
    zeile(hoehe, "Höhe:", "290", 212, LabelHoehe, EditHoehe, LabelPixel2);

    SpeedButtonExport = Element(this, "SpeedButtonExport", {270, 200, 133, 30},
                                new QPushButton(QStringLiteral("Exportieren ...")));
    SpeedButton1 = Element(this, "SpeedButton1", {270, 238, 133, 30},
                           new QPushButton(QStringLiteral("Abbrechen")));
    // In a dialog, Enter would otherwise press an automatic default button. Here Enter in a field
    // should only take over the size.
    SpeedButtonExport->setAutoDefault(false);
    SpeedButton1->setAutoDefault(false);

    const std::pair<QRadioButton*, QSize> voreinstellungen[] = {
        {RadioButton640x480, {640, 480}},
        {RadioButton800x600, {800, 600}},
        {RadioButton1024x768, {1024, 768}},
        {RadioButton1280x1024, {1280, 1024}}};
    for (const auto& [knopf, groesse] : voreinstellungen) {
        // The size is copied into the lambda, because the list of presets is gone once the
        // constructor ends.
        connect(knopf, &QRadioButton::clicked, this,
                [this, groesse = groesse] { Voreinstellung(groesse); });
    }
    connect(RadioButtonBenutzerdefiniert, &QRadioButton::clicked, this,
            &TDialogDiagrammExportieren::RadioButtonBenutzerdefiniertClick);
    connect(SpeedButtonExport, &QPushButton::clicked, this,
            &TDialogDiagrammExportieren::ButtonExportierenClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::reject);
}

// The order is that of kFormate: bmp, png, svg, pdf. The chosen position picks the format during
// the export.
const QStringList& TDialogDiagrammExportieren::Filtereintraege() {
    static const QStringList eintraege = {
        QStringLiteral("Bitmap-Datei (*.bmp)"), QStringLiteral("PNG-Bild (*.png)"),
        QStringLiteral("SVG-Zeichnung (*.svg)"), QStringLiteral("PDF-Dokument (*.pdf)")};
    return eintraege;
}

// Draws once before the dialog opens, so the image holds the diagram and not just the white
// filling from the constructor.
int TDialogDiagrammExportieren::Zeigen() {
    Absichern(this, [this] { UpdateExportDiagramm(); });
    return Rueckfragen::aktuell().Modal(*this);
}

void TDialogDiagrammExportieren::UpdateExportDiagramm() {
    // The old image only supplies the size; its content is replaced as a whole.
    ImageExportGraph = Exportdiagramm(steuerung_.Daten(), ImageExportGraph.size());
}

void TDialogDiagrammExportieren::Voreinstellung(QSize groesse) {
    // With a preset the fields have no effect, so they are locked. They keep their numbers, which
    // apply again when the custom size is chosen.
    for (QWidget* element : std::initializer_list<QWidget*>{LabelBreite, LabelHoehe, EditBreite,
                                                            EditHoehe, LabelPixel1, LabelPixel2}) {
        element->setEnabled(false);
    }
    // This image only carries the new size. Its pixels are uninitialised until
    // UpdateExportDiagramm replaces it.
    ImageExportGraph = QImage(groesse, QImage::Format_ARGB32_Premultiplied);
    Absichern(this, [this] { UpdateExportDiagramm(); });
}

void TDialogDiagrammExportieren::RadioButtonBenutzerdefiniertClick() {
    for (QWidget* element : std::initializer_list<QWidget*>{LabelBreite, LabelHoehe, EditBreite,
                                                            EditHoehe, LabelPixel1, LabelPixel2}) {
        element->setEnabled(true);
    }
    // Takes over the numbers in the fields at once, without waiting for Enter.
    Absichern(this, [this] { BenutzerdefinierteGroesseUebernehmen(); });
}

// Beide Texte müssen ganze Zahlen sein, sonst bleibt die Größe, wie sie war; dann werden sie
// auf 150 ... 3000 begrenzt, und die Felder zeigen die begrenzten Werte.
void TDialogDiagrammExportieren::BenutzerdefinierteGroesseUebernehmen() {
    // Both fields are read before anything is changed, so a bad height does not leave a new width
    // behind. An input of 100 x 5000 becomes 150 x 3000.
    const int breite =
        std::clamp<int32_t>(LiesIntegerwert(EditBreite->text()), kKleinsteKante, kGroessteKante);
    const int hoehe =
        std::clamp<int32_t>(LiesIntegerwert(EditHoehe->text()), kKleinsteKante, kGroessteKante);
    EditBreite->setText(QString::number(breite));
    EditHoehe->setText(QString::number(hoehe));
    ImageExportGraph = QImage(QSize(breite, hoehe), QImage::Format_ARGB32_Premultiplied);
    UpdateExportDiagramm();
}

bool TDialogDiagrammExportieren::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* feld = qobject_cast<QLineEdit*>(objekt);
    if (feld && ereignis->type() == QEvent::KeyPress) {
        // Returning true swallows the key, so the field never sees it.
        return TastaturabfrageInt(*feld, static_cast<QKeyEvent*>(ereignis)->text());
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Liefert true für eine Taste, die das Feld nicht bekommt. Tasten ohne Zeichen (Pfeile,
// Entf, Pos1) bleiben dem Feld.
bool TDialogDiagrammExportieren::TastaturabfrageInt(QLineEdit& feld, const QString& zeichen) {
    if (zeichen.size() != 1) {
        return false;
    }
    const QChar taste = zeichen.front();
    // Enter counts as handled even if the numbers are not valid, so it does not travel on to the
    // dialog. The selected text can be typed over right away.
    if (taste == QLatin1Char('\r') || taste == QLatin1Char('\n')) {
        feld.selectAll();
        Absichern(this, [this] { BenutzerdefinierteGroesseUebernehmen(); });
        return true;
    }
    // A first minus sign is let through, a second one is not. A negative number is then raised to
    // 150 by the limits.
    if (taste == QLatin1Char('-')) {
        return feld.text().contains(QLatin1Char('-'));
    }
    // 8 is backspace and 127 is delete, for the case that these keys arrive with a character.
    const bool erlaubt = (taste >= QLatin1Char('0') && taste <= QLatin1Char('9')) ||
                         taste.unicode() == 8 || taste.unicode() == 127;
    return !erlaubt;
}

// Misslingt das Schreiben oder bricht der Benutzer es ab, bleibt der Dialog offen und eine
// vorhandene Datei unverändert. Gezeichnet und geschrieben wird auf einem eigenen Thread mit
// einer Kopie des Projekts, damit das Fenster bei vielen Punkten bedienbar bleibt.
void TDialogDiagrammExportieren::ButtonExportierenClick() {
    QString filter;
    const auto pfad = Rueckfragen::aktuell().DateiZumSpeichern(
        this, Filtereintraege().join(QStringLiteral(";;")), QStringLiteral("bmp"), &filter,
        QStringLiteral("Diagramm exportieren"),
        Ausgabevorschlag(steuerung_.Daten(), Ausgabeart::Diagramm, QStringLiteral("bmp")));
    // The user closed the file selection; the dialog stays open with its settings.
    if (!pfad) {
        return;
    }
    const Ausgabedatei datei = AusgabedateiWaehlen(Filtereintraege(), filter, *pfad);
    // Two separate results: geschrieben is false after an error, fertig stays false when the user
    // cancels. Only both together close the dialog.
    bool fertig = false;
    const bool geschrieben = Absichern(this, [&] {
        // The captures are filled here, before the work starts, so the thread uses its own
        // project, size and path and does not touch the dialog's members.
        fertig = ImHintergrund(
            this, QStringLiteral("Diagramm exportieren"),
            QStringLiteral("Das Diagramm wird exportiert ..."),
            [projekt = steuerung_.Daten(), groesse = ImageExportGraph.size(), pfad = datei.pfad,
             format = kFormate[datei.art]](const Fortschritt& fortschritt) {
                SchreibeDiagrammdatei(projekt, groesse, pfad, format, fortschritt);
            });
    });
    if (geschrieben && fertig) {
        // The folder is remembered only after a successful export, so a failed or cancelled one
        // does not change it.
        AusgabeordnerMerken(Ausgabeart::Diagramm, datei.pfad);
        accept();
    }
}

} // namespace kinovark
