#include "shell/Hilfefenster.h"

#include <QStringConverter>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace kinovark {

namespace {

// Die Seiten nennen ihre Kodierung im Kopf; ohne Angabe gilt UTF-8.
QString HtmlText(const QByteArray& inhalt) {
    const auto kodierung = QStringConverter::encodingForHtml(inhalt);
    QStringDecoder dekodierer(kodierung.value_or(QStringConverter::Utf8));
    return dekodierer.decode(inhalt);
}

} // namespace

ChmBrowser::ChmBrowser(QWidget* eltern) : QTextBrowser(eltern) {
    setOpenExternalLinks(false);
}

void ChmBrowser::Oeffnen(const QString& pfad) {
    if (datei_ && pfad == pfad_)
        return;
    pfad_ = pfad;
    datei_ = std::make_unique<ChmDatei>(pfad);
}

// Die Seiten werden mit relativen Adressen gezeigt, so löst QTextBrowser jeden Verweis
// gegen die aktuelle Seite auf und fragt hier nach, statt einen fremden Betrachter zu öffnen.
QVariant ChmBrowser::loadResource(int art, const QUrl& name) {
    const auto inhalt = datei_ ? datei_->Lies(name.path()) : std::nullopt;
    if (!inhalt)
        return QTextBrowser::loadResource(art, name);
    if (art == QTextDocument::HtmlResource || art == QTextDocument::StyleSheetResource)
        return HtmlText(*inhalt);
    return *inhalt;
}

Hilfefenster::Hilfefenster(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setWindowTitle(QStringLiteral("Kinovark-Hilfe"));
    // Die Hilfe hält das Programm nicht am Leben: schließt das Hauptfenster, endet es.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 640);
    browser_ = new ChmBrowser(this);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(browser_);
}

void Hilfefenster::HtmlHelp(const HtmlHilfeAufruf& aufruf) {
    if (aufruf.Befehl == HH_CLOSE_ALL) {
        close();
        return;
    }
    browser_->Oeffnen(aufruf.Datei);
    const ChmDatei& datei = *browser_->Datei();
    // Das Stichwortverzeichnis dieser Hilfe ist ihre Startseite mit dem Inhaltsverzeichnis.
    if (aufruf.Befehl == HH_HELP_CONTEXT)
        ZeigeThema(datei.ThemaZuKontext(static_cast<uint32_t>(aufruf.Daten)));
    else
        ZeigeThema(datei.Startthema());
}

void Hilfefenster::ZeigeThema(const std::optional<QString>& thema) {
    const auto seite = thema ? thema : browser_->Datei()->Startthema();
    if (seite)
        browser_->setSource(QUrl(*seite));
    else
        browser_->setHtml(QStringLiteral("<p>Die Hilfedatei %1 kann nicht gelesen werden.</p>")
                              .arg(browser_->Pfad().toHtmlEscaped()));
    show();
    raise();
    activateWindow();
}

void Hilfeanzeige::HtmlHelp(const HtmlHilfeAufruf& aufruf) {
    if (!fenster_) {
        if (aufruf.Befehl == HH_CLOSE_ALL)
            return;
        fenster_ = std::make_unique<Hilfefenster>();
    }
    fenster_->HtmlHelp(aufruf);
}

} // namespace kinovark
