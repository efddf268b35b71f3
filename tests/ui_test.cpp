/*
 * Tests of the ui controls against the Qt widgets behind them: list boxes (sorted insertion,
 * selection and the click callback), window sizes in twips, exact text box text, control table
 * checks, state kept by a hidden list, and how a list is painted. Most list tests share the Lists
 * fixture, which opens one fixed-size window and records the list index seen by every click
 * callback, so each test can compare the exact sequence of clicks raised.
 */
#include "checks.h"
#include "ui/button.h"
#include "ui/control_table.h"
#include "ui/list_box.h"
#include "ui/slider.h"
#include "ui/text_box.h"
#include "ui/window.h"

#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Lists : ::testing::Test {
    // Shown before any list is made, so clicks and keys in the tests reach visible widgets.
    Lists() : window("Test", ui::WindowStyle::FixedSingle) {
        window.setClientSize(6000, 6000);
        window.showModeless();
    }
    ui::ListBox& make(bool sorted, std::initializer_list<const char*> items) {
        // Names are numbered by count (list0, list1, …), so each list in one window gets its own
        // name.
        lists.push_back(std::make_unique<ui::ListBox>(window, "list" + std::to_string(lists.size()),
                                                      ui::Rect{0, 0, 3000, 3000},
                                                      ui::ListBox::Options{sorted, true}));
        ui::ListBox& list = *lists.back();
        // Capturing the list by reference holds even as the vector grows, since each ListBox sits
        // on the heap behind its unique_ptr.
        list.onClick([this, &list] { clicks.push_back(list.listIndex()); });
        for (const char* text : items) {
            list.addItem(text);
        }
        return list;
    }
    QListWidget* widgetOf(ui::ListBox& list) { return static_cast<QListWidget*>(list.widget()); }

    ui::Window window;
    std::vector<std::unique_ptr<ui::ListBox>> lists;
    std::vector<int> clicks;
};

} // namespace

TEST_F(Lists, SortedListPutsEachItemInPlaceAndKeepsItExactly) {
    ui::ListBox& list = make(true, {"яма", "аз ", "ёж", "Яна", "аз", "аз "});
    // Duplicates and trailing spaces are kept; ё (U+0451) comes before Я (U+042F), so the expected
    // order is not code-point order.
    EXPECT_EQ(list.items(), (std::vector<std::string>{"ёж", "Яна", "аз", "аз ", "аз ", "яма"}));
    ASSERT_EQ(widgetOf(list)->count(), 6);
    EXPECT_EQ(widgetOf(list)->item(3)->text(), QStringLiteral("аз "));
    // An index past the end reads as an empty string rather than failing.
    EXPECT_EQ(list.item(6), "");
    EXPECT_EQ(list.listIndex(), -1);
}

TEST_F(Lists, SelectionFromCodeRaisesTheClickUnlessAlreadyThere) {
    ui::ListBox& list = make(false, {"a", "b", "c"});
    list.setListIndex(1);
    list.setListIndex(1);
    list.setListIndex(2);
    // The repeated setListIndex(1) raised nothing, so two clicks were recorded from three calls.
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_EQ(widgetOf(list)->currentRow(), 2);
    // Clearing from code raises no click, which is why the count below is still two.
    list.setListIndex(-1);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_TRUE(widgetOf(list)->selectedItems().isEmpty());
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Lists, EveryLearnersClickRaisesTheClickAndCannotClearTheSelection) {
    ui::ListBox& list = make(false, {"a", "b", "c"});
    test::clickListRow(widgetOf(list), 2);
    EXPECT_EQ(list.listIndex(), 2);
    // A click on the item already selected is a click too.
    test::clickListRow(widgetOf(list), 2);
    EXPECT_EQ(list.listIndex(), 2);
    QTest::keyClick(widgetOf(list), Qt::Key_Up);
    EXPECT_EQ(list.listIndex(), 1);
    // A click with Ctrl held selects like a plain one; it does not clear the selection.
    test::clickListRow(widgetOf(list), 1, Qt::ControlModifier);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_TRUE(widgetOf(list)->item(1)->isSelected());
    // An arrow key that moves nothing raises nothing; neither does a click beside the items.
    QTest::keyClick(widgetOf(list), Qt::Key_Home);
    QTest::keyClick(widgetOf(list), Qt::Key_Up);
    QTest::mouseClick(widgetOf(list)->viewport(), Qt::LeftButton, {},
                      QPoint(5, widgetOf(list)->viewport()->height() - 2));
    EXPECT_EQ(list.listIndex(), 0);
    // Trace: click row 2 → 2, click row 2 again → 2, Up → 1, Ctrl+click row 1 → 1, Home → 0; the
    // Up on row 0 and the click below the last item add nothing.
    EXPECT_EQ(clicks, (std::vector<int>{2, 2, 1, 1, 0}));
}

TEST_F(Lists, RemovingAndAddingKeepTheSelectionOnItsItem) {
    ui::ListBox& list = make(true, {"б", "г", "д"});
    list.setListIndex(1); // "г"
    // Sorted order is now а б г д, so the selected "г" moves from index 1 to 2.
    list.addItem("а");
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_EQ(list.item(list.listIndex()), "г");
    list.removeItem(0);
    EXPECT_EQ(list.item(list.listIndex()), "г");
    // Removing the selected item leaves no selection at all, rather than selecting a neighbour.
    list.removeItem(list.listIndex());
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_TRUE(widgetOf(list)->selectedItems().isEmpty());
    list.removeItem(7); // outside the list: nothing happens
    EXPECT_EQ(list.count(), 2);
    // Only the setListIndex call raised a click; adding and removing items raise none, even when
    // the index shifts.
    EXPECT_EQ(clicks, (std::vector<int>{1}));
}

TEST(Window, SizesInTwipsAndATextBoxsTextExactly) {
    ui::Window window("Test", ui::WindowStyle::FixedSingle);
    window.setClientSize(11865, 7005);
    EXPECT_EQ(window.clientWidth(), 11865);
    EXPECT_EQ(window.clientHeight(), 7005);
    window.setOuterWidth(11250);
    EXPECT_EQ(window.outerWidth(), 11250);
    // 3100 × 2250 twips is the outer size the picture window test expects for its form.
    window.setOuterSize(3100, 2250);
    EXPECT_EQ(window.outerWidth(), 3100);
    EXPECT_EQ(window.outerHeight(), 2250);

    // A text box returns exactly the text set, and shows its lines.
    ui::TextBox box(window, "box", {0, 0, 3000, 1500}, {true, true, ui::Align::Left, true});
    // The \r\n pairs, the quotes and the trailing space must all come back unchanged.
    box.setText("\r\n\"а\" б \r\nв");
    EXPECT_EQ(box.text(), "\r\n\"а\" б \r\nв");
    auto* edit = static_cast<QPlainTextEdit*>(box.widget());
    // Three blocks: an empty first line, the quoted line with its trailing space, and "в".
    EXPECT_EQ(edit->document()->blockCount(), 3);
    EXPECT_EQ(edit->document()->findBlockByNumber(1).text(), QStringLiteral("\"а\" б "));
}

// A row's visibility holds for every kind of control, buttons and sliders too; a field its kind
// would not read is refused.
TEST(ControlTable, HidesAHiddenRowOfEveryKindAndRefusesFieldsItsKindIgnores) {
    ui::Window window("Test", ui::WindowStyle::FixedSingle);
    std::unique_ptr<ui::Button> button;
    std::unique_ptr<ui::Slider> slider;
    ui::ControlTable table(window);
    table.single("button", button).single("slider", slider);
    // Both rows are made hidden before the window is shown, so visibility comes from the rows
    // alone.
    table.make(std::vector<ui::ControlRow>{{.name = "button", .visible = false},
                                           {.name = "slider", .visible = false}});
    window.showModeless();
    EXPECT_FALSE(button->widget()->isVisible() || slider->widget()->isVisible());
    // Each row sets a field the other kind reads: a caption or text mark on a slider, sorting or a
    // slider maximum on a button.
    for (const ui::ControlRow& row : {ui::ControlRow{.name = "slider", .caption = "Надпис"},
                                      ui::ControlRow{.name = "button", .sorted = true},
                                      ui::ControlRow{.name = "slider", .text = {.mark = true}},
                                      ui::ControlRow{.name = "button", .slider = {.maximum = 9}}}) {
        EXPECT_THROW(table.make({&row, 1}), std::logic_error) << row.name;
    }
}

TEST(HiddenList, KeepsItsItemsAndShowsThemWhenMadeVisible) {
    ui::Window window("Test", ui::WindowStyle::FixedSingle);
    // The list is shown only later by setVisible(true); everything until then is set on a list
    // that is not visible.
    ui::ListBox list(window, "hidden", {0, 0, 1500, 1500}, {true, false});
    list.setEnabled(false);
    list.setToolTip("Скрит списък");
    // Colour number 255 is pure red, as the palette check below shows: red in the lowest byte.
    list.setBackColor(255);
    for (const char* text : {"в", "а", "б"}) {
        list.addItem(text);
    }
    list.setListIndex(2);
    // Sorted: а б в with "в" selected at 2; removing "а" leaves б в with "в" at 1.
    list.removeItem(0);
    EXPECT_EQ(list.items(), (std::vector<std::string>{"б", "в"}));
    EXPECT_EQ(list.listIndex(), 1);
    list.setVisible(true);
    auto* widget = static_cast<QListWidget*>(list.widget());
    EXPECT_EQ(widget->objectName(), QStringLiteral("hidden"));
    // What was set on it while hidden holds for the list shown.
    EXPECT_FALSE(widget->isEnabled());
    EXPECT_EQ(widget->toolTip(), QStringLiteral("Скрит списък"));
    EXPECT_EQ(widget->accessibleName(), QStringLiteral("Скрит списък"));
    // The background colour shows as the palette's Base colour.
    EXPECT_EQ(widget->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(list.geometry(), (ui::Rect{0, 0, 1500, 1500}));
    ASSERT_EQ(widget->count(), 2);
    EXPECT_EQ(widget->item(1)->text(), QStringLiteral("в"));
    EXPECT_TRUE(widget->item(1)->isSelected());
    list.addItem("а");
    EXPECT_EQ(widget->item(0)->text(), QStringLiteral("а"));
    // The new "а" sorts first, so the selection follows "в" from index 1 to 2.
    EXPECT_TRUE(widget->item(2)->isSelected());
}

TEST(ListRendering, SelectedRowHighlightedAndTextInTheListsColours) {
    // In the program's font; an active window, as the learner's. The toolkit makes it active at
    // once, on every platform: a window manager or Wine may make it so late, or never, on a busy
    // machine, and in the browser nothing is shown while a test waits.
    ui::Window window("Test", ui::WindowStyle::FixedSingle, {"Times New Roman", 12.0});
    window.setClientSize(3000, 1500);
    ui::ListBox list(window, "list", {0, 0, 3000, 1500}, {false, true});
    list.setBackColor(ui::colourNumber(255, 255, 255));
    list.setForeColor(ui::colourNumber(200, 0, 0));
    for (const char* text : {"Първи ред", "Втори ред", "Трети ред"}) {
        list.addItem(text);
    }
    list.setListIndex(0);
    window.showModeless();
    test::activate(list.widget()->window());
    for (int pass = 0; pass < 2; ++pass) { // the second paint uses the kept layouts
        const QImage image = list.widget()->grab().toImage();
        auto* widget = static_cast<QListWidget*>(list.widget());
        // The grab covers the whole widget with its frame, so item rects in viewport coordinates
        // are shifted by the viewport's offset.
        const QPoint origin = widget->viewport()->mapTo(widget, QPoint(0, 0));
        const QRect first = widget->visualItemRect(widget->item(0)).translated(origin);
        const QRect second = widget->visualItemRect(widget->item(1)).translated(origin);
        const QColor highlight = widget->palette().color(QPalette::Active, QPalette::Highlight);
        int highlighted = 0, red = 0;
        for (int x = first.left(); x < first.right(); ++x) {
            // Only the middle row of the first item is sampled; more than half its width must be
            // the active highlight colour.
            highlighted += image.pixelColor(x, first.center().y()) == highlight ? 1 : 0;
        }
        for (int x = second.left(); x < second.right(); ++x) {
            for (int y = second.top(); y < second.bottom(); ++y) {
                const QColor c = image.pixelColor(x, y);
                // Text pixels count as red with a loose threshold, since anti-aliased glyph edges
                // blend into the white background.
                red += c.red() > 150 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
            }
        }
        EXPECT_GT(highlighted, first.width() / 2) << "pass " << pass;
        EXPECT_GT(red, 20) << "pass " << pass;
        // Three pixels in from the item's right edge, past the text, the white back colour must
        // show.
        EXPECT_EQ(image.pixelColor(second.right() - 3, second.center().y()), QColor(Qt::white));
    }
}
