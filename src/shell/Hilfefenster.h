#pragma once

#include "shell/ChmDatei.h"
#include "shell/UseHTMLHelp.h"

#include <QTextBrowser>
#include <memory>

namespace kinovark {

// Zeigt die Seiten einer CHM-Datei; Verweise innerhalb der Datei werden dort nachgeschlagen.
class ChmBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit ChmBrowser(QWidget* eltern = nullptr);

    // Öffnet eine andere Hilfedatei, wenn es nicht schon dieselbe ist.
    void Oeffnen(const QString& pfad);
    const ChmDatei* Datei() const { return datei_.get(); }
    const QString& Pfad() const { return pfad_; }
    QVariant loadResource(int art, const QUrl& name) override;

private:
    QString pfad_;
    std::unique_ptr<ChmDatei> datei_;
};

// Das Hilfefenster des Programms. Linux hat keinen Betrachter für kompilierte HTML-Hilfe,
// also liest dieses Fenster die Datei selbst und führt die Aufrufe des Hilfe-Hakens aus.
class Hilfefenster : public QWidget, public HtmlHilfe {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget* eltern = nullptr);
    void HtmlHelp(const HtmlHilfeAufruf& aufruf) override;
    ChmBrowser* Browser() const { return browser_; }

private:
    void ZeigeThema(const std::optional<QString>& thema);

    ChmBrowser* browser_;
};

// Erzeugt das Hilfefenster erst bei der ersten Anfrage, die etwas zeigen soll.
class Hilfeanzeige : public HtmlHilfe {
public:
    void HtmlHelp(const HtmlHilfeAufruf& aufruf) override;

private:
    std::unique_ptr<Hilfefenster> fenster_;
};

} // namespace kinovark
