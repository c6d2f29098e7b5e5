#pragma once

#include "shell/Spaltendialog.h"

namespace kinovark {

// Exportiert die gewählten Spalten als .xls (jede Zelle als Text, wie die Tabelle sie zeigt),
// als Excel-Arbeitsmappe mit Zahlen oder als CSV; die getippte Endung entscheidet, ohne sie
// der Filter im Speicherdialog.
class TDialogTabelleExportieren : public Spaltendialog {
    Q_OBJECT
public:
    TDialogTabelleExportieren(const Projektsteuerung& steuerung, QWidget* eltern);

    static const QStringList& Filtereintraege();

private:
    void SpaltenGewaehlt(bool etwas) override;
    void ButtonExportierenClick();
    void Exportieren(int art, const QString& pfad) const;

    QPushButton* ButtonExportieren;
    QPushButton* ButtonAbbrechen;
};

} // namespace kinovark
