/*
 * Logs the help file, the fonts in effect and later title changes under one logging category,
 * whose info level is off by default.
 */
#include "shell/Startbericht.h"

#include "shell/ChmDatei.h"
#include "shell/UseHTMLHelp.h"

#include <QFont>
#include <QFontInfo>
#include <QLoggingCategory>
#include <QWidget>

namespace kinovark {

namespace {
Q_LOGGING_CATEGORY(Startmeldungen, "kinovark.start", QtWarningMsg)
} // namespace

void StartBerichten(QWidget& fenster) {
    // Returning here also skips the connection below, so switching the category on later brings no
    // title messages.
    if (!Startmeldungen().isInfoEnabled())
        return;
    const QString hilfe = Hilfedatei();
    qCInfo(Startmeldungen).noquote()
        << "Hilfedatei" << hilfe << (ChmDatei(hilfe).Startthema() ? "lesbar" : "fehlt");
    // QFontInfo gives the family actually used, whereas QFont would only repeat the requested
    // name.
    for (const char* schrift : {"Arial", "Segoe UI", "Tahoma"})
        qCInfo(Startmeldungen).noquote() << "Schrift" << schrift << "->"
                                         << QFontInfo(QFont(QString::fromLatin1(schrift))).family();
    QObject::connect(&fenster, &QWidget::windowTitleChanged, &fenster, [](const QString& titel) {
        qCInfo(Startmeldungen).noquote() << "Fenstertitel" << titel;
    });
}

} // namespace kinovark
