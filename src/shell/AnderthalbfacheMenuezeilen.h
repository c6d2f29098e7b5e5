#pragma once

#include <QProxyStyle>

namespace kinovark {

// Gibt jedem Menüeintrag außer den Trennlinien das Anderthalbfache seiner Höhe, gerundet auf
// die nächste ganze Zahl (Hälften zur geraden), damit sich die Einträge leicht treffen lassen.
class AnderthalbfacheMenuezeilen : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType art, const QStyleOption* option, const QSize& groesse,
                           const QWidget* widget) const override;
};

} // namespace kinovark
