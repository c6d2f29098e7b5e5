#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace kinovark::test {

// Findet ein Bedienelement so, wie Benutzer es kennen: über seinen Namen unter `wurzel`
// (Fenster, Ansicht, Menü). Fehlt es oder hat es einen anderen Typ, scheitert der Test mit
// dem Namen und bricht ab, statt auf einen Nullzeiger zu laufen.
template <class T> T& Element(QObject& wurzel, const char* name) {
    if (T* element = wurzel.findChild<T*>(QString::fromLatin1(name)))
        return *element;
    const std::string meldung = "Bedienelement '" + std::string(name) + "' fehlt unter '" +
                                wurzel.objectName().toStdString() + "'";
    ADD_FAILURE() << meldung;
    throw std::runtime_error(meldung);
}

} // namespace kinovark::test
