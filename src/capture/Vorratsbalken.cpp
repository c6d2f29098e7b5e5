/*
 * Shows as coloured stretches which times of a video are in stock. Auffrischen fetches the spans
 * and keeps a copy in spannen_; paintEvent draws from that copy alone and never asks the source.
 * The timer runs only between showEvent and hideEvent. Range and handle size come from the slider,
 * so both widgets need the same width and left edge.
 */
#include "capture/Vorratsbalken.h"

#include "video/Videoquelle.h"

#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QTimer>

namespace kinovark {

namespace {
constexpr int Takt = 250;
} // namespace

QColor Vorratsbalken::Vorraetig() {
    return {69, 87, 135};
}

QColor Vorratsbalken::Fehlend() {
    return {215, 215, 215};
}

Vorratsbalken::Vorratsbalken(const QSlider& regler, QWidget* eltern)
    : QWidget(eltern), regler_(regler), takt_(new QTimer(this)) {
    setObjectName(QStringLiteral("BalkenVorrat"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    takt_->setInterval(Takt);
    connect(takt_, &QTimer::timeout, this, &Vorratsbalken::Auffrischen);
}

void Vorratsbalken::VideoSetzen(const Videoquelle& video) {
    // Only the address is kept: the source must live as long as the bar may ask it.
    video_ = &video;
    Auffrischen();
}

void Vorratsbalken::Auffrischen() {
    std::vector<std::pair<int32_t, int32_t>> spannen;
    if (video_) {
        spannen = video_->VorratZeiten();
    }
    if (spannen != spannen_) {
        spannen_ = std::move(spannen);
        update();
    }
}

void Vorratsbalken::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    // Refreshes at once, since the copy may be stale after a hidden phase and the first tick comes
    // only after a full interval.
    Auffrischen();
    takt_->start();
}

void Vorratsbalken::hideEvent(QHideEvent* ereignis) {
    QWidget::hideEvent(ereignis);
    takt_->stop();
}

// Die Stelle des Reglergriffs (seine Mitte) zur Zeit `ms`: der Balken liegt so breit wie der
// Regler unter ihm.
int Vorratsbalken::Stelle(int32_t ms) const {
    const int griff = regler_.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &regler_);
    // The handle's centre travels only over the width minus one handle. With width 510, handle 10
    // and range 0 to 1000, 500 ms gives 5 + 250 = 255.
    return griff / 2 + QStyle::sliderPositionFromValue(regler_.minimum(), regler_.maximum(), ms,
                                                       std::max(0, width() - griff));
}

void Vorratsbalken::paintEvent(QPaintEvent*) {
    // With an empty range, as before a video is set, there is no scale to draw on.
    if (regler_.maximum() <= regler_.minimum()) {
        return;
    }
    QPainter maler(this);
    const int links = Stelle(regler_.minimum());
    maler.fillRect(links, 0, Stelle(regler_.maximum()) - links, height(), Fehlend());
    for (const auto& [von, bis] : spannen_) {
        const int x = Stelle(von);
        // At least 1 px wide, so that a short span does not vanish on a long video.
        maler.fillRect(x, 0, std::max(1, Stelle(bis) - x), height(), Vorraetig());
    }
}

} // namespace kinovark
