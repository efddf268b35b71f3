#pragma once

// Used only inside ui/, and only in the browser.

namespace ui::detail {

// The page fits the program's windows to its screen, scaled down as one picture on a screen
// smaller than they are (a phone's): it hears the size of the largest window shown, with its
// frame and caption, in the page's pixels, as the "keb-windows" event, whenever that changes.
// A window calls it whenever it is shown, hidden or resized; the page hears once the program's
// turn is done.
void windowsMayHaveChanged();

} // namespace ui::detail
