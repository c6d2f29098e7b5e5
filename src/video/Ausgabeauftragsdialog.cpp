/*
 * Builds a form dialog with a relabelled Save button and Cancel, and takes the user from its
 * fields to a file written in the background. The order is fixed: confirm the dialog, read the
 * fields, check the arrows if chosen, ask for the path, start the work. Cancelling either dialog
 * ends the run before any work starts.
 */
#include "video/Ausgabeauftragsdialog.h"

#include "common/Fortschrittsfenster.h"
#include "common/Rueckfragen.h"
#include "video/Pfeile.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kinovark {

Ausgabeauftragsdialog::Ausgabeauftragsdialog(const QString& titel, const QString& knopf,
                                             QWidget* eltern)
    : QDialog(eltern) {
    setWindowTitle(titel);
    // Has no parent until addLayout below hands it to the window's layout; rows can still be added
    // afterwards.
    Felder = new QFormLayout;
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    // Changing the text leaves the button's role alone, so it still triggers accepted.
    knoepfe->button(QDialogButtonBox::Save)->setText(knopf);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(Felder);
    anordnung->addWidget(knoepfe);
}

void Ausgabeauftragsdialog::Ausfuehren(const Projektdaten& projekt, const QString& filter,
                                       const QString& endung, const QString& text,
                                       const std::function<Wahl()>& wahl) {
    if (Rueckfragen::aktuell().Modal(*this) != QDialog::Accepted)
        return;
    // Called only after acceptance, so it sees the final field values.
    const auto [mitPfeilen, arbeit] = wahl();
    if (mitPfeilen)
        PfeileMoeglichPruefen(projekt);
    const auto pfad = Rueckfragen::aktuell().DateiZumSpeichern(parentWidget(), filter, endung,
                                                               nullptr, windowTitle());
    if (!pfad)
        return;
    // Die Arbeit bekommt eine Kopie des durchgerechneten Projekts und öffnet das Video selbst:
    // die Ansicht behält ihre Stelle im Video.
    ImHintergrund(parentWidget(), windowTitle(), text,
                  [projekt, arbeit = arbeit, pfad = *pfad](const Fortschritt& fortschritt) {
                      // Uses only the lambda's own copies, never the dialog's widgets.
                      arbeit(projekt, pfad, fortschritt);
                  });
}

} // namespace kinovark
