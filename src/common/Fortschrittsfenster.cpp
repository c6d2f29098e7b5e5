/*
 * Runs a long job on a worker thread while a nested event loop keeps the interface alive.
 * ImHintergrund blocks input to the calling window, starts the job and shows the progress dialog
 * if the job takes long enough. The two threads share just two atomics while the job runs: the
 * progress value, which a timer polls, and the cancel flag, which the job sees at its next report.
 * The outcome is read after the worker has finished.
 */
#include "common/Fortschrittsfenster.h"

#include "common/Hintergrundauftrag.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <exception>

namespace kinovark {

namespace {

// Der Balken zählt in Promille: fein genug für jede Fensterbreite.
constexpr int kBalkenende = 1000;
// So oft holt die Oberfläche den Stand der Arbeit ab.
constexpr int kTaktMs = 50;

// Hält Eingaben und das Schließen von einem Fenster fern, solange seine Arbeit läuft: bevor das
// Fortschrittsfenster es sperrt, könnte ein zweiter Klick sonst eine zweite Arbeit beginnen oder
// der Dialog sich schließen, während die Arbeit noch läuft.
class Eingabesperre : public QObject {
public:
    // Compares top-level windows later, so a nested widget may be passed in. Installed on qApp,
    // the filter also sees events for the window's child widgets.
    explicit Eingabesperre(QWidget* fenster) : fenster_(fenster->window()) {
        qApp->installEventFilter(this);
    }
    ~Eingabesperre() override { qApp->removeEventFilter(this); }
    Eingabesperre(const Eingabesperre&) = delete;
    Eingabesperre& operator=(const Eingabesperre&) = delete;

protected:
    // Returning true swallows the event. The progress dialog is a window of its own, so its cancel
    // button and Escape still work; painting and timer events pass too.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        const auto* element = qobject_cast<QWidget*>(ziel);
        return element != nullptr && element->window() == fenster_ && IstEingabe(ereignis->type());
    }

private:
    static bool IstEingabe(QEvent::Type art) {
        switch (art) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }

    QWidget* fenster_;
};

} // namespace

Fortschrittsfenster::Fortschrittsfenster(const QString& titel, const QString& text, QWidget* eltern)
    : QDialog(eltern) {
    setObjectName(QStringLiteral("Fortschrittsfenster"));
    setWindowTitle(titel);
    setWindowModality(Qt::WindowModal);
    // Nur Titel und Schließen: ein Fortschritt wird weder groß noch klein gemacht.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(text, this));
    ProgressBarFortschritt = new QProgressBar(this);
    ProgressBarFortschritt->setObjectName(QStringLiteral("ProgressBarFortschritt"));
    ProgressBarFortschritt->setRange(0, kBalkenende);
    ProgressBarFortschritt->setMinimumWidth(300);
    spalte->addWidget(ProgressBarFortschritt);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    spalte->addWidget(abbrechen, 0, Qt::AlignRight);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
}

void Fortschrittsfenster::AnteilZeigen(double anteil) {
    // The fraction is cut, not rounded: 0.4567 gives 456.
    ProgressBarFortschritt->setValue(static_cast<int>(anteil * kBalkenende));
}

bool ImHintergrund(QWidget* fenster, const QString& titel, const QString& text,
                   const std::function<void(const Fortschritt&)>& arbeit) {
    std::atomic<bool> abbrechen = false;
    std::atomic<double> anteil = 0.0;
    // Needs no atomic, nor does fehler: the worker writes them, and this thread reads them only
    // after Warte().
    bool abgebrochen = false;
    std::exception_ptr fehler;

    const Eingabesperre sperre(fenster);
    Fortschrittsfenster anzeige(titel, text, fenster);
    QObject::connect(&anzeige, &QDialog::rejected, [&abbrechen] { abbrechen = true; });
    QTimer erscheinen;
    erscheinen.setSingleShot(true);
    QObject::connect(&erscheinen, &QTimer::timeout, &anzeige, &QWidget::show);
    // A job that ends within this time never shows the dialog, which avoids a brief flicker.
    erscheinen.start(kFortschrittNachMs);
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] { anzeige.AnteilZeigen(anteil); });
    takt.start(kTaktMs);

    QEventLoop schleife;
    // Declared after everything the job captures, so it is destroyed first, and its destructor
    // waits for the job before those locals disappear.
    Hintergrundauftrag auftrag;
    auftrag.Starte([&] {
        try {
            arbeit([&](double stand) {
                anteil = stand;
                return !abbrechen;
            });
        } catch (const Abgebrochen&) {
            abgebrochen = true;
        } catch (...) {
            fehler = std::current_exception();
        }
        // Queued, so quit runs in the loop's own thread. If the job ends before exec() starts, the
        // event waits in the queue; a direct quit() would be lost and the loop would not end.
        QMetaObject::invokeMethod(&schleife, &QEventLoop::quit, Qt::QueuedConnection);
    });
    schleife.exec();
    // The quit event is posted from inside the job, so the loop can end slightly before the job
    // does.
    auftrag.Warte();
    if (fehler) {
        std::rethrow_exception(fehler);
    }
    // A cancel request that comes after the last report has no effect; the job counts as finished.
    return !abgebrochen;
}

} // namespace kinovark
