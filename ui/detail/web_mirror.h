#pragma once

// Used only inside ui/, and only in the browser.

namespace ui::detail {

// In the browser a screen reader reads the page, not the toolkit: each shown window's accessible
// tree is mirrored as hidden elements of the page, with the roles, names, states and values
// assistive technology would be told on the desktop, kept current after every change. The
// element of the control with the focus has the page's focus, so that the keys still reach the
// window. A window's news is told through a polite live region, each once and in order. An
// action on a mirrored control (a press, a row chosen, a slider set) acts on the control.
// Installed once for the process, on with the program: nothing needs to be switched on first.
void installWebMirror();

} // namespace ui::detail
