#pragma once

#include "tables/Spaltendialog.h"

namespace kinovark {

// Exportiert die gewählten Spalten als .xls (jede Zelle als Text, wie die Tabelle sie zeigt),
// als Excel-Arbeitsmappe mit Zahlen oder als CSV; die getippte Endung entscheidet, ohne sie
// der Filter im Speicherdialog. Die Datei entsteht auf einem eigenen Thread, damit das Fenster
// bei großen Tabellen bedienbar bleibt; dauert es, erscheint ein Fortschritt mit "Abbrechen".
class TDialogTabelleExportieren : public Spaltendialog {
    Q_OBJECT
public:
    TDialogTabelleExportieren(const Projektsteuerung& steuerung, QWidget* eltern);

    static const QStringList& Filtereintraege();

private:
    void SpaltenGewaehlt(bool etwas) override;
    void ButtonExportierenClick();
    // Liefert false, wenn der Benutzer den Export abgebrochen hat.
    bool Exportieren(int art, const QString& pfad);
    void ExportFehlerMelden(const QString& text);

    QPushButton* ButtonExportieren;
    QPushButton* ButtonAbbrechen;
};

} // namespace kinovark
