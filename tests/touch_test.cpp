// A finger on the quiz's lists, as on a phone or a touch screen: a tap is a click; a swipe
// scrolls, flicks on after the finger and chooses no row it passes; a touch stops a flick; a long
// press is a right click; two fingers are no tap. (A slider follows a drag: tests/web/phone.mjs.)

#include "checks.h"

#include <QListWidget>
#include <QScrollBar>
#include <QScroller>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One finger, in the coordinates of the widget it touches; the screen is made once for the
// process, as the toolkit keeps its devices to the end.
QTest::QTouchEventWidgetSequence touch(QWidget* on) {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return QTest::touchEvent(on->window(), screen);
}

void swipe(QWidget* on, QPoint from, QPoint to, int steps = 8) {
    touch(on).press(0, from, on);
    for (int k = 1; k <= steps; ++k) {
        QTest::qWait(16); // a phone's frame between two moves
        touch(on).move(0, from + (to - from) * k / steps, on);
    }
    touch(on).release(0, to, on);
}

void tap(QWidget* on, QPoint at) {
    touch(on).press(0, at, on);
    touch(on).release(0, at, on);
}

QPoint row(QListWidget* list, int r) {
    return list->visualItemRect(list->item(r)).center();
}

bool atRest() {
    return QScroller::activeScrollers().isEmpty();
}

} // namespace

TEST(Touch, TapsSwipesFlicksAndLongPresses) {
    test::Quiz quiz;
    QListWidget* states = test::listIn(quiz.window(), "Slowo_0");
    QListWidget* capitals = test::listIn(quiz.window(), "Slowo_1");
    QWidget* view = capitals->viewport();
    const int chosen = test::selectedRowOf(capitals);
    swipe(view, QPoint(40, view->height() - 4), QPoint(40, view->height() - 4 - 5 * 19), 20);
    EXPECT_GE(capitals->indexAt(QPoint(2, 2)).row(), 4);
    EXPECT_EQ(test::selectedRowOf(capitals), chosen);

    // A flick goes on after the finger; a touch stops it and chooses nothing.
    ASSERT_TRUE(QTest::qWaitFor(atRest, test::kPatience));
    const int before = capitals->verticalScrollBar()->value();
    swipe(view, QPoint(40, view->height() - 4), QPoint(40, view->height() / 2), 3);
    const int released = capitals->verticalScrollBar()->value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return capitals->verticalScrollBar()->value() > released; },
                                test::kPatience));
    tap(view, QPoint(40, 10));
    EXPECT_TRUE(atRest());
    EXPECT_GT(capitals->verticalScrollBar()->value(), before);
    EXPECT_EQ(test::selectedRowOf(capitals), chosen);

    // A tap chooses as a click does, and presses a button.
    const int tapped = capitals->indexAt(QPoint(2, 2)).row() + 1;
    tap(view, row(capitals, tapped));
    EXPECT_EQ(test::selectedRowOf(capitals), tapped);
    EXPECT_EQ(quiz.window()->focusWidget(), capitals); // as a click gives it
    QWidget* choose = test::childIn(quiz.window(), "Uprawl_0");
    tap(choose, choose->rect().center());
    EXPECT_TRUE(quiz.label().contains("49")) << test::fromQ(quiz.label());

    // A long press chooses what a right click chooses.
    QWidget* left = states->viewport();
    test::Quiz clicked;
    clicked.enterPair(1, 1);
    QListWidget* other = test::listIn(clicked.window(), "Slowo_0");
    QTest::mouseClick(other->viewport(), Qt::RightButton, {}, row(other, 4));
    touch(left).press(0, row(states, 4), left);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return test::selectedRowOf(states) == test::selectedRowOf(other); },
                        test::kPatience));
    touch(left).release(0, row(states, 4), left);
    test::letEventsRun();
    EXPECT_EQ(test::selectedRowOf(states), test::selectedRowOf(other));
    // Two fingers are no tap.
    const int held = test::selectedRowOf(states);
    touch(left).press(0, row(states, 1), left);
    touch(left).stationary(0).press(1, row(states, 3), left);
    touch(left).release(0, row(states, 1), left).stationary(1);
    touch(left).release(1, row(states, 3), left);
    test::letEventsRun();
    EXPECT_EQ(test::selectedRowOf(states), held);
}
