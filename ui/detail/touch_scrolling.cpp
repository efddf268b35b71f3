/*
 * Turns one-finger touches on a scroll area's viewport into scrolling and clicks. An event filter
 * on the viewport passes the finger's press, moves and release to a QScroller bound to this
 * object, which asks for content positions and reports new ones through event(). The flags set at
 * each press decide what the release does. A tap that did not move past the drag distance, was not
 * held, and did not stop a running flick becomes a left click. The hold timer, started on each
 * press, turns a still finger into a right click and a context menu instead.
 */
#include "detail/touch_scrolling.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScroller>
#include <QStyleHints>
#include <QTouchEvent>
#include <algorithm>

namespace ui::detail {

TouchScrolling::TouchScrolling(QAbstractScrollArea* area, std::function<int()> pixelsPerStep)
    : QObject(area), area_(area), viewport_(area->viewport()),
      pixelsPerStep_(std::move(pixelsPerStep)) {
    viewport_->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport_->installEventFilter(this);
    hold_.setSingleShot(true);
    hold_.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    connect(&hold_, &QTimer::timeout, this, [this] { held(); });
    // A list stops at its ends, as a list box does; it never scrolls sideways.
    QScroller* scroller = QScroller::scroller(this);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QScrollerProperties::OvershootAlwaysOff);
    scroller->setScrollerProperties(properties);
}

// Only the touches are looked at: the viewport also hears its area's own end, when the area is
// no longer whole.
bool TouchScrolling::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        break;
    case QEvent::TouchCancel:
        if (watched != viewport_) {
            return false;
        }
        // A cancel ends the touch with no click and halts any flick under way.
        tracking_ = false;
        hold_.stop();
        QScroller::scroller(this)->stop();
        return true;
    default:
        return false;
    }
    if (watched != viewport_) {
        return false;
    }
    auto* touch = static_cast<QTouchEvent*>(event);
    touch->accept();
    QScroller* scroller = QScroller::scroller(this);
    if (touch->points().size() != 1) {
        // A second finger: neither a tap nor a swipe of this list's.
        if (tracking_) {
            tracking_ = false;
            hold_.stop();
            scroller->stop();
        }
        return true;
    }
    const QPointF at = touch->points().first().position();
    const auto time = static_cast<qint64>(touch->timestamp());
    if (event->type() == QEvent::TouchBegin) {
        tracking_ = true;
        start_ = at;
        swiped_ = false;
        heldDown_ = false;
        // A press on content that is still flicking is remembered, so its release only stops the
        // flick and clicks nothing.
        stoppedAFlick_ = scroller->state() == QScroller::Scrolling;
        scroller->handleInput(QScroller::InputPress, at, time);
        hold_.start();
        return true;
    }
    if (!tracking_) {
        return true;
    }
    // Distance is measured as a Manhattan length: with a drag distance of 10, a move of 6 right
    // and 5 down (11) is a swipe and cancels the pending hold.
    if (!swiped_ &&
        (at - start_).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
        swiped_ = true;
        hold_.stop();
    }
    if (event->type() == QEvent::TouchUpdate) {
        // After a long press, the finger no longer moves the content.
        if (!heldDown_) {
            scroller->handleInput(QScroller::InputMove, at, time);
        }
        return true;
    }
    // Only TouchEnd reaches this point; the release lets the scroller flick on.
    tracking_ = false;
    hold_.stop();
    scroller->handleInput(QScroller::InputRelease, at, time);
    if (!swiped_ && !heldDown_ && !stoppedAFlick_) {
        clickAt(Qt::LeftButton, at);
    }
    return true;
}

bool TouchScrolling::event(QEvent* event) {
    // Pixels per scroll step, at least 1, so the division below can never be by zero.
    const int unit = std::max(1, pixelsPerStep_());
    QScrollBar* bar = area_->verticalScrollBar();
    if (event->type() == QEvent::ScrollPrepare) {
        auto* prepare = static_cast<QScrollPrepareEvent*>(event);
        prepare->setViewportSize(QSizeF(viewport_->size()));
        // Content positions are bar values times the unit: a bar from 0 to 50 with 20-pixel rows
        // lets the scroller move between 0 and 1000 pixels.
        prepare->setContentPosRange(
            QRectF(0, bar->minimum() * unit, 0, (bar->maximum() - bar->minimum()) * unit));
        prepare->setContentPos(QPointF(0, bar->value() * unit));
        prepare->accept();
        return true;
    }
    if (event->type() == QEvent::Scroll) {
        // Converts back to bar steps with rounding: a content position of 430 at 20 pixels a step
        // is 21.5, which sets the bar to 22.
        bar->setValue(qRound(static_cast<QScrollEvent*>(event)->contentPos().y() / unit));
        return true;
    }
    return QObject::event(event);
}

// The finger held still: what a right click does there, the control's context menu included.
void TouchScrolling::held() {
    // The timer may fire after the finger has lifted or moved away; in that case nothing happens.
    if (!tracking_ || swiped_) {
        return;
    }
    // Marking the hold keeps the release from also clicking and keeps further moves from
    // scrolling.
    heldDown_ = true;
    QScroller::scroller(this)->stop();
    clickAt(Qt::RightButton, start_);
}

// A click as the mouse makes it, with the focus it gives.
void TouchScrolling::clickAt(Qt::MouseButton button, QPointF at) {
    // A handler of the press may take the viewport down; the guarded pointer lets each later send
    // stop in that case.
    QPointer<QWidget> viewport = viewport_;
    // Focus comes first, as a mouse press gives it before the control sees the click.
    if (area_->focusPolicy() & Qt::ClickFocus) {
        area_->setFocus(Qt::MouseFocusReason);
    }
    const QPointF global = viewport->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    if (!viewport) {
        return;
    }
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    if (viewport && button == Qt::RightButton) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at.toPoint(), global.toPoint());
        QApplication::sendEvent(viewport, &menu);
    }
}

} // namespace ui::detail
