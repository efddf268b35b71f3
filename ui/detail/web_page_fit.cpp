/*
 * Tells the web page the size to fit, once per event-loop turn. windowsMayHaveChanged finds or
 * creates a single PageFit owned by the application, which queues a zero-delay timer. When the
 * timer fires, tell() takes the largest frame size among the visible main windows. It dispatches a
 * "keb-windows" CustomEvent with that width and height only when the size differs from the one
 * last sent.
 */
#include "detail/web_page_fit.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <emscripten/val.h>

namespace ui::detail {

namespace {

// Told once the program's turn is done, and only what changed: a window shown and resized in one
// turn is one size for the page.
class PageFit : public QObject {
public:
    static constexpr char kName[] = "kebPageFit";

    explicit PageFit(QObject* parent) : QObject(parent) { setObjectName(kName); }

    // The PageFit is found by object name among the application's direct children, so one serves
    // the whole process.
    static PageFit* find() {
        QObject* found =
            qApp ? qApp->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly)
                 : nullptr;
        return static_cast<PageFit*>(found);
    }

    void queue() {
        // Any number of calls within one turn lead to a single tell().
        if (!queued_) {
            queued_ = true;
            QTimer::singleShot(0, this, [this] { tell(); });
        }
    }

private:
    void tell() {
        queued_ = false;
        // Width and height grow separately, so windows of 800x300 and 400x600 give 800x600. With
        // no window visible the size stays invalid, as told_ starts, so nothing is sent until a
        // window shows.
        QSize largest;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && qobject_cast<QMainWindow*>(widget)) {
                largest = largest.expandedTo(widget->frameGeometry().size());
            }
        }
        if (largest == told_) {
            return;
        }
        told_ = largest;
        using emscripten::val;
        val detail = val::object();
        detail.set("width", largest.width());
        detail.set("height", largest.height());
        val options = val::object();
        options.set("detail", detail);
        val::global("window").call<void>(
            "dispatchEvent", val::global("CustomEvent").new_(val("keb-windows"), options));
    }

    bool queued_ = false;
    QSize told_;
};

} // namespace

void windowsMayHaveChanged() {
    if (!qApp) {
        return;
    }
    PageFit* fit = PageFit::find();
    if (!fit) {
        fit = new PageFit(qApp);
    }
    fit->queue();
}

} // namespace ui::detail
