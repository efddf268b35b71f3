/*
 * Builds a window's controls from rows of a table, refusing any row whose fields its kind of
 * control would not read. Each make specialisation checks a row against the fields its kind reads,
 * then constructs the control on the window. The span overload looks each row's name up in
 * places_, calls that place once for every index the row covers, and then applies the settings
 * every kind shares: hidden, font, colours, tool tip and accessible name. An unknown name or an
 * ignored field throws logic_error while the window is built.
 */
#include "ui/control_table.h"

#include "ui/button.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/option_button.h"
#include "ui/picture_box.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

// The fields of a row that only some kinds of control read.
struct KindFields {
    bool caption = false;
    bool sorted = false;
    bool text = false;
    bool slider = false;
};

// A row that sets a field its kind of control would not read is a mistake in the table: it is
// refused when the window is built rather than left to look right and do nothing.
void refuseIgnoredFields(const std::string& name, const ControlRow& row, KindFields reads) {
    // Throws, so the check stops at the first refused field.
    const auto refuse = [&name](const char* field) {
        throw std::logic_error("the control " + name + " does not read its row's " + field);
    };
    // The caption is read as a C string: any non-empty caption counts as set.
    if (!reads.caption && *row.caption != '\0') {
        refuse("caption");
    }
    if (!reads.sorted && row.sorted) {
        refuse("sorted");
    }
    // Every kind reads visibility from the row's own visible, so the text options' visible must
    // stay true.
    if (!row.text.visible) {
        refuse("text.visible (the row's visible says it)");
    }
    if (!reads.text && row.text != TextBox::Options{}) {
        refuse("text options");
    }
    if (!reads.slider && row.slider != Slider::Options{}) {
        refuse("slider options");
    }
}

} // namespace

template <>
std::unique_ptr<ListBox> ControlTable::make(const std::string& name, const ControlRow& row) {
    refuseIgnoredFields(name, row, {.sorted = true});
    return std::make_unique<ListBox>(window_, name, row.twips,
                                     ListBox::Options{row.sorted, row.visible});
}

template <>
std::unique_ptr<Button> ControlTable::make(const std::string& name, const ControlRow& row) {
    refuseIgnoredFields(name, row, {.caption = true});
    return std::make_unique<Button>(window_, name, row.twips, row.caption);
}

// Every label of the program is centred.
template <>
std::unique_ptr<Label> ControlTable::make(const std::string& name, const ControlRow& row) {
    refuseIgnoredFields(name, row, {.caption = true});
    return std::make_unique<Label>(window_, name, row.twips, row.caption, Align::Centre);
}

template <>
std::unique_ptr<TextBox> ControlTable::make(const std::string& name, const ControlRow& row) {
    refuseIgnoredFields(name, row, {.text = true});
    // The row's visible overrides the copied options' own, which the check above holds true.
    TextBox::Options options = row.text;
    options.visible = row.visible;
    return std::make_unique<TextBox>(window_, name, row.twips, options);
}

template <>
std::unique_ptr<PictureBox> ControlTable::make(const std::string& name, const ControlRow& row) {
    refuseIgnoredFields(name, row, {});
    return std::make_unique<PictureBox>(window_, name, row.twips, row.visible);
}

template <>
std::unique_ptr<Slider> ControlTable::make(const std::string& name, const ControlRow& row) {
    refuseIgnoredFields(name, row, {.slider = true});
    return std::make_unique<Slider>(window_, name, row.twips, row.slider);
}

template <>
std::unique_ptr<OptionButton> ControlTable::make(const std::string& name, const ControlRow& row) {
    refuseIgnoredFields(name, row, {});
    return std::make_unique<OptionButton>(window_, name, row.twips, row.visible);
}

void ControlTable::make(std::span<const ControlRow> rows) {
    for (const ControlRow& row : rows) {
        const auto place = places_.find(row.name);
        if (place == places_.end()) {
            throw std::logic_error(std::string("no place for the control ") + row.name);
        }
        // Covers index through last, or only index when last is smaller: index 2 with last 4 makes
        // 2, 3 and 4; index 3 with last 0 makes 3 alone.
        for (int index = row.index; index <= std::max(row.index, row.last); ++index) {
            Control& control = place->second(row, index);
            // Only a hidden row changes visibility; a visible row leaves the control as it was
            // made.
            if (!row.visible) {
                control.setVisible(false);
            }
            // The row's font wins over the table's; with neither, the control keeps its own font.
            if (const Font* font = row.font ? row.font : font_) {
                control.setFont(*font);
            }
            if (row.background) {
                control.setBackColor(*row.background);
            }
            if (row.textColour) {
                control.setForeColor(*row.textColour);
            }
            if (row.toolTip) {
                control.setToolTip(row.toolTip);
            }
            if (row.accessibleName) {
                control.setAccessibleName(row.accessibleName);
            }
        }
    }
}

} // namespace ui
