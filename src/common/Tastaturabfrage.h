#pragma once

#include <QChar>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

namespace kinovark {

// Entscheidet für ein getipptes Zeichen in einem Feld für Kommazahlen, was eingefügt wird:
// Ziffern bleiben, ein Punkt wird zum Komma, ein zweites Trennzeichen und alles andere
// entfällt (std::nullopt). So nimmt das Feld höchstens ein Dezimalkomma auf.
std::optional<QChar> TastaturabfrageFloats(const QString& text, QChar zeichen);

// Filtert die Tasten eines Eingabefelds für Kommazahlen; Enter löst `beiEnter` aus.
// Steuerzeichen (Rücktaste, Entf, Pfeile) gehen unverändert durch.
class FloatTastenfilter : public QObject {
    Q_OBJECT
public:
    FloatTastenfilter(QLineEdit* feld, std::function<void()> beiEnter);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QLineEdit* feld_;
    std::function<void()> beiEnter_;
};

} // namespace kinovark
