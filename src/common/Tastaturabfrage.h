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
// entfällt (std::nullopt). So nimmt das Feld höchstens ein Dezimalkomma auf. Mit
// `mitMinus` geht auch ein Minus durch, solange der Text noch keins enthält, an jeder Stelle.
std::optional<QChar> TastaturabfrageFloats(const QString& text, QChar zeichen,
                                           bool mitMinus = false);

// Filtert die Tasten eines Eingabefelds für Kommazahlen; Enter löst `beiEnter` aus.
// Steuerzeichen (Rücktaste, Entf, Pfeile) gehen unverändert durch.
class FloatTastenfilter : public QObject {
    Q_OBJECT
public:
    FloatTastenfilter(QLineEdit* feld, std::function<void()> beiEnter, bool mitMinus = false);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QLineEdit* feld_;
    std::function<void()> beiEnter_;
    bool mitMinus_;
};

} // namespace kinovark
