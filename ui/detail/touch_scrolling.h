#pragma once

// Used only inside ui/.

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <functional>

class QAbstractScrollArea;
class QWidget;

namespace ui::detail {

// A finger on a control that scrolls, as on a phone's own lists: a tap is a click where it
// lands; a swipe scrolls the content, and flicks it on after the finger lets go, choosing nothing
// it passes over; a touch that stops a flick only stops it; a long press is a right click, and
// nothing more. Two fingers are the browser's or the desktop's, never a click. The mouse and the
// keys are left as they are.
class TouchScrolling : public QObject {
public:
    // Takes the touches of the area's viewport. One step of its vertical scroll bar moves the
    // content by pixelsPerStep() pixels (a row of a list that scrolls by rows).
    TouchScrolling(QAbstractScrollArea* area, std::function<int()> pixelsPerStep);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // The scroller's questions and moves, in pixels of content.
    bool event(QEvent* event) override;

private:
    void clickAt(Qt::MouseButton button, QPointF at);
    void held();

    QAbstractScrollArea* area_;
    QWidget* viewport_; // kept apart: it is still heard while the area is being taken down
    std::function<int()> pixelsPerStep_;
    QTimer hold_;
    QPointF start_;
    bool swiped_ = false;
    bool stoppedAFlick_ = false;
    bool heldDown_ = false;
    bool tracking_ = false;
};

} // namespace ui::detail
