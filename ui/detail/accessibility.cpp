/*
 * Registers the program's accessibility factories with the toolkit once per process; the browser
 * build also installs the web mirror, on every call.
 */
#include "detail/accessibility.h"

#include <QAccessible>
#include <mutex>

#if defined(Q_OS_WASM)
#include "detail/web_mirror.h"
#endif

namespace ui::detail {

void installAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (QAccessible::InterfaceFactory factory :
             {listAccessible, notificationAccessible, guardedAccessible, pictureAccessible,
              optionAccessible}) {
            QAccessible::installFactory(factory);
        }
    });
#if defined(Q_OS_WASM)
    installWebMirror();
#endif
}

} // namespace ui::detail
