/*
 * Centres an image by halving each size separately: area 4 and image 3 give 2 - 1 = 1.
 */
#include "video/VideoBildEinpassen.h"

namespace kinovark {

QPoint VideoBildEinpassen(int flaechenbreite, int flaechenhoehe, QSize bild) {
    return {flaechenbreite / 2 - bild.width() / 2, flaechenhoehe / 2 - bild.height() / 2};
}

} // namespace kinovark
