#include "ui/platform.h"

#include "detail/qt_convert.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

#if defined(Q_OS_WASM)
#include <emscripten/val.h>
#endif

namespace ui {

Platform::~Platform() = default;

void ToolkitPlatform::endProcess() {
#if defined(Q_OS_WASM)
    // The page outlives the program: its windows go at once, and the page hears that the program
    // has ended ("keb-ended"), to say so and to offer a new start.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    const emscripten::val page = emscripten::val::global("window");
    page.call<void>("dispatchEvent",
                    emscripten::val::global("Event").new_(emscripten::val("keb-ended")));
#endif
    QCoreApplication::exit(0);
}

std::vector<std::string> ToolkitPlatform::fontFamilies() const {
    std::vector<std::string> names;
    const QStringList families = QFontDatabase::families();
    names.reserve(static_cast<std::size_t>(families.size()));
    for (const QString& family : families) {
        names.push_back(detail::fromQt(family));
    }
    return names;
}

} // namespace ui
