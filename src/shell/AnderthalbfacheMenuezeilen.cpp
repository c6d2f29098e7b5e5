/*
 * Enlarges ordinary menu entries by half by scaling the height that the base style computes;
 * widths, separators and other contents types pass through unchanged.
 */
#include "shell/AnderthalbfacheMenuezeilen.h"

#include <QStyleOptionMenuItem>
#include <cmath>

namespace kinovark {

QSize AnderthalbfacheMenuezeilen::sizeFromContents(ContentsType art, const QStyleOption* option,
                                                   const QSize& groesse,
                                                   const QWidget* widget) const {
    QSize ergebnis = QProxyStyle::sizeFromContents(art, option, groesse, widget);
    const auto* eintrag = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // An entry 21 high gives 31.5 and becomes 32; one 23 high gives 34.5 and becomes 34.
    if (art == CT_MenuItem && eintrag && eintrag->menuItemType != QStyleOptionMenuItem::Separator)
        ergebnis.setHeight(static_cast<int>(std::nearbyint(ergebnis.height() * 1.5)));
    return ergebnis;
}

} // namespace kinovark
