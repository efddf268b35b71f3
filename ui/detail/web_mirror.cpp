#include "detail/web_mirror.h"

#include "detail/qt_convert.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/console.h>
#include <emscripten/val.h>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

using emscripten::val;

// The page hears what is done to a window's mirror: a press (a click, which is what the browser
// makes of an accessibility tree's default action) and a slider's new value.
// clang-format off
EM_JS(void, keb_mirror_listen, (emscripten::EM_VAL handle), {
    const root = Emval.toValue(handle);
    function act(event, how) {
        const at = event.target.closest('[data-keb-id]');
        if (at) {
            Module.kebMirrorAct(Number(at.dataset.kebId), how, Number(at.value || 0));
        }
    }
    root.addEventListener('click', function(event) { act(event, 0); });
    root.addEventListener('input', function(event) { act(event, 1); });
});
// clang-format on

namespace ui::detail {

namespace {

enum class How { Press = 0, Set = 1 };

// What a role becomes on the page: the element and its role there, and whether it can hold the
// page's focus. Rows are told through their list's active row, never focused themselves.
struct Shape {
    const char* tag;
    const char* role;
    bool focusable;
    bool leaf;
};

Shape shapeOf(QAccessible::Role role, bool top) {
    if (top) {
        // The window's keys all go to the program, as on the desktop.
        return {"div", "application", false, false};
    }
    switch (role) {
    case QAccessible::Button:
        return {"div", "button", true, true};
    case QAccessible::RadioButton:
        return {"div", "radio", true, true};
    case QAccessible::CheckBox:
        return {"div", "checkbox", true, true};
    case QAccessible::List:
        return {"div", "listbox", true, false};
    case QAccessible::ListItem:
        return {"div", "option", false, true};
    case QAccessible::Slider:
        return {"input", nullptr, true, true};
    case QAccessible::EditableText:
        return {"div", "textbox", true, true};
    case QAccessible::StaticText:
        return {"div", nullptr, false, true};
    case QAccessible::Graphic:
        return {"div", "img", false, true};
    case QAccessible::MenuBar:
        return {"div", "menubar", false, false};
    case QAccessible::PopupMenu:
        return {"div", "menu", false, false};
    case QAccessible::MenuItem:
        return {"div", "menuitem", true, false};
    default:
        return {"div", nullptr, false, false};
    }
}

class WebMirror : public QObject {
public:
    static constexpr char kName[] = "kebWebMirror";

    explicit WebMirror(QObject* parent) : QObject(parent) {
        setObjectName(kName);
        // The toolkit's own handler, where one was installed, goes on hearing every event. Where
        // none was, the toolkit hands events to its platform's shadow elements, which only its
        // own switch turns on; the mirror takes their place, and the switch is hidden.
        before_ = QAccessible::installUpdateHandler(&WebMirror::heardByTheMirror);
        // The page's focus follows the program's also where no control tells of it: a window
        // made active takes the page's focus for its canvas.
        connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, [this] { queue(); });
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { queue(); });
        // A window's canvas is named as soon as it is made, before it first takes the focus, and
        // again whenever the window's title changes.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface && object->isWindowType() &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            auto* window = static_cast<QWindow*>(object);
            nameTheCanvas(canvasOf(window), fromQt(window->title()));
            connect(window, &QWindow::windowTitleChanged, this,
                    [this, window](const QString& title) {
                        nameTheCanvas(canvasOf(window), fromQt(title));
                    });
        }
        return false;
    }

    ~WebMirror() override { QAccessible::installUpdateHandler(before_); }

    // The mirror stands on details of the toolkit's page that no interface promises: where a
    // window's canvas is found, the element beside it for its accessibility, its frame and
    // caption, its platform's accessibility. Where one is missing (a toolkit that changed), a
    // screen reader hears less; the console says which, once.
    void missing(const std::string& detail) {
        if (told_.insert(detail).second) {
            emscripten_console_error(
                ("KEB: the screen reader's mirror cannot find " + detail + " on the page").c_str());
        }
    }

    static WebMirror* find() {
        QObject* found =
            qApp ? qApp->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly)
                 : nullptr;
        return static_cast<WebMirror*>(found);
    }

    // What keeping the mirror has cost: how many times it was brought up to date, in how long.
    struct Cost {
        int updates = 0;
        double ms = 0;
    } cost;

private:
    static void heardByTheMirror(QAccessibleEvent* event) {
        if (WebMirror* mirror = find()) {
            mirror->heard(event);
            if (mirror->before_) {
                mirror->before_(event);
            }
        }
    }

    void heard(QAccessibleEvent* event) {
        if (event->type() == QAccessible::Announcement) {
            QAccessibleInterface* iface = event->accessibleInterface();
            if (iface && iface->window()) {
                news_.push_back({iface->window(),
                                 static_cast<QAccessibleAnnouncementEvent*>(event)->message()});
            }
        }
        queue();
    }

private:
    void queue() {
        if (!queued_) {
            queued_ = true;
            QTimer::singleShot(0, this, [this] { sync(); });
        }
    }

    struct Node {
        val element = val::undefined();
        QAccessible::Role role = QAccessible::NoRole;
        bool top = false;
        std::map<std::string, std::string> attributes; // as last set
        std::map<std::string, std::string> properties;
        val news = val::undefined(); // a window's live region
        bool seen = false;
    };

    struct News {
        QPointer<QWindow> window;
        QString text;
    };

    // Brings every shown window's mirror up to date, then the page's focus, then the news.
    void sync() {
        const double began = emscripten_get_now();
        queued_ = false;
        for (auto& entry : nodes_) {
            entry.second.seen = false;
        }
        QHash<QWindow*, QAccessible::Id> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            QWindow* window = widget->windowHandle();
            if (!widget->isVisible() || !window || !window->handle()) {
                continue;
            }
            const val container = containerOf(window);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            if (container.isUndefined() || container.isNull() || !iface) {
                continue;
            }
            hideTheToolkits(container);
            const QRect client(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            place(iface, container, 0, client, true);
            windows.insert(window, QAccessible::uniqueId(iface));
        }
        for (auto it = nodes_.begin(); it != nodes_.end();) {
            if (it->second.seen) {
                ++it;
            } else {
                it->second.element.call<void>("remove");
                it = nodes_.erase(it);
            }
        }
        focusPage();
        tell(windows);
        ++cost.updates;
        cost.ms += emscripten_get_now() - began;
    }

    // What the toolkit puts on the page beside a window is not for a screen reader: its own
    // switch for its accessibility (an English button), the window's caption (the window is
    // named by its mirror) and the hidden field it takes typed text with.
    void hideTheToolkits(const val& container) {
        const val buttons = container.call<val>("querySelectorAll", std::string(":scope > button"));
        for (int i = 0, n = buttons["length"].as<int>(); i < n; ++i) {
            buttons[i].set("hidden", true);
        }
        const val frame = container.call<val>("closest", std::string(".qt-window"));
        const val caption =
            frame.isNull() ? frame
                           : frame.call<val>("querySelector", std::string(":scope > .title-bar"));
        if (caption.isNull()) {
            missing("a window's frame (.qt-window) and its caption (.title-bar)");
        } else {
            caption.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
        }
        // The program takes no typed text: the keys reach a window from the mirror's focused
        // element, or from its canvas.
        const val fields =
            val::global("document").call<val>("querySelectorAll", std::string("body > input"));
        for (int i = 0, n = fields["length"].as<int>(); i < n; ++i) {
            fields[i].set("inert", true);
        }
    }

    // The mirror of one accessible and of what it holds, as the child at the given place of
    // its parent's element; returns the place after it.
    int place(QAccessibleInterface* iface, const val& parent, int at, const QRect& origin,
              bool top) {
        const QAccessible::State state = iface->state();
        const QAccessible::Role role = iface->role();
        if (state.invisible) {
            return at;
        }
        const QAccessible::Id id = QAccessible::uniqueId(iface);
        Node& node = nodeFor(id, role, top);
        node.seen = true;
        describe(node, iface, state);
        const QRect rect = top ? origin : iface->rect();
        set(node, "style",
            "position:absolute;margin:0;left:" + std::to_string(rect.x() - origin.x()) + "px;top:" +
                std::to_string(rect.y() - origin.y()) + "px;width:" + std::to_string(rect.width()) +
                "px;height:" + std::to_string(rect.height()) + "px" +
                (top ? ";opacity:0;pointer-events:none" : ""));
        const Shape shape = shapeOf(role, top);
        if (!shape.leaf) {
            QAccessible::Id current = 0;
            int k = 0;
            for (int i = 0, n = iface->childCount(); i < n; ++i) {
                if (QAccessibleInterface* child = iface->child(i)) {
                    k = place(child, node.element, k, top ? origin : rect, false);
                    if (child->role() == QAccessible::ListItem && child->state().focused) {
                        current = QAccessible::uniqueId(child);
                    }
                }
            }
            if (role == QAccessible::List) {
                set(node, "aria-activedescendant", current ? idOf(current) : std::string());
            }
        }
        // A new mirror comes onto the page whole, as it is: a list that shows up with a row
        // chosen is not a choice made, which a screen reader would follow there.
        const val there = parent["children"][at];
        if (there.isUndefined() || !there.strictlyEquals(node.element)) {
            parent.call<void>("insertBefore", node.element,
                              there.isUndefined() ? val::null() : there);
        }
        return at + 1;
    }

    Node& nodeFor(QAccessible::Id id, QAccessible::Role role, bool top) {
        auto it = nodes_.find(id);
        if (it != nodes_.end() && it->second.role == role && it->second.top == top) {
            return it->second;
        }
        if (it != nodes_.end()) {
            it->second.element.call<void>("remove");
        }
        const Shape shape = shapeOf(role, top);
        Node node;
        node.role = role;
        node.top = top;
        node.element = val::global("document").call<val>("createElement", std::string(shape.tag));
        node.element.call<void>("setAttribute", std::string("data-keb-id"), std::to_string(id));
        node.element.set("id", idOf(id));
        if (shape.role) {
            node.element.call<void>("setAttribute", std::string("role"), std::string(shape.role));
        }
        if (shape.focusable) {
            node.element.call<void>("setAttribute", std::string("tabindex"), std::string("-1"));
        }
        if (role == QAccessible::Slider && !top) {
            node.element.set("type", std::string("range"));
        }
        if (top) {
            node.news = val::global("document").call<val>("createElement", std::string("div"));
            node.news.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
            node.news.call<void>("setAttribute", std::string("aria-relevant"),
                                 std::string("additions"));
            node.element.call<void>("appendChild", node.news);
            keb_mirror_listen(node.element.as_handle());
        }
        nodes_.insert_or_assign(id, node);
        return nodes_.at(id);
    }

    // The names, states and values a screen reader is told on the desktop.
    void describe(Node& node, QAccessibleInterface* iface, const QAccessible::State& state) {
        const QString name = iface->text(QAccessible::Name);
        const QString description = iface->text(QAccessible::Description);
        const char* flag[] = {"false", "true"};
        const bool named =
            !node.top && node.role != QAccessible::StaticText && node.role != QAccessible::ListItem;
        set(node, "aria-label", named || node.top ? fromQt(name) : std::string());
        set(node, "aria-description", fromQt(description));
        switch (node.role) {
        case QAccessible::StaticText:
        case QAccessible::ListItem:
            text(node, fromQt(name));
            break;
        case QAccessible::EditableText:
            text(node, fromQt(iface->text(QAccessible::Value)));
            set(node, "aria-readonly", state.readOnly ? "true" : "");
            set(node, "aria-multiline", state.multiLine ? "true" : "");
            break;
        case QAccessible::Slider:
            if (QAccessibleValueInterface* value = iface->valueInterface()) {
                set(node, "min", std::to_string(value->minimumValue().toInt()));
                set(node, "max", std::to_string(value->maximumValue().toInt()));
                const std::string now = std::to_string(value->currentValue().toInt());
                property(node, "value", now);
                const std::string shown = fromQt(iface->text(QAccessible::Value));
                set(node, "aria-valuetext", shown != now ? shown : std::string());
            }
            break;
        default:
            break;
        }
        if (node.role == QAccessible::ListItem) {
            set(node, "aria-selected", flag[state.selected]);
        }
        if (node.role == QAccessible::RadioButton || node.role == QAccessible::CheckBox) {
            set(node, "aria-checked", flag[state.checked]);
        }
        set(node, "aria-disabled", state.disabled && !node.top ? "true" : "");
        // A picture that does something when clicked takes the focus too, and must take the
        // page's with it, or its stop is silent.
        if (node.role == QAccessible::Graphic) {
            set(node, "tabindex", state.focusable ? "-1" : "");
        }
    }

    // An attribute as it should be, set only where it changed: every change is an event for
    // the screen reader. An empty value takes the attribute away.
    static void set(Node& node, const std::string& name, const std::string& value) {
        auto it = node.attributes.find(name);
        if (it != node.attributes.end() ? it->second == value : value.empty()) {
            return;
        }
        node.attributes[name] = value;
        if (value.empty()) {
            node.element.call<void>("removeAttribute", name);
        } else {
            node.element.call<void>("setAttribute", name, value);
        }
    }
    static void property(Node& node, const std::string& name, const std::string& value) {
        auto it = node.properties.find(name);
        // A slider's value may have been moved on the page itself; it is read back each time.
        if (it != node.properties.end() && it->second == value &&
            node.element[name].as<std::string>() == value) {
            return;
        }
        node.properties[name] = value;
        node.element.set(name, value);
    }
    static void text(Node& node, const std::string& value) { property(node, "textContent", value); }

    static std::string idOf(QAccessible::Id id) { return "keb-" + std::to_string(id); }

    // The canvas a window is drawn on.
    val canvasOf(QWindow* window) {
        const val targets = val::module_property("specialHTMLTargets");
        const val canvas = targets.isUndefined() || targets.isNull()
                               ? val::undefined()
                               : targets["!qtwindow" + std::to_string(window->winId())];
        if (canvas.isUndefined() || canvas.isNull()) {
            missing("a shown window's canvas (Module.specialHTMLTargets[\"!qtwindow<id>\"])");
            return val::undefined();
        }
        return canvas;
    }

    // The window's canvas takes the page's focus first when the window is made active, before
    // the mirror gives it to the control: it bears the window's title, which a screen reader
    // then says, as it says a window's title on the desktop.
    static void nameTheCanvas(const val& canvas, const std::string& title) {
        if (!canvas.isUndefined()) {
            canvas.call<void>("setAttribute", std::string("aria-label"), title);
        }
    }

    // The element where the toolkit keeps a window's accessibility on the page: beside the
    // canvas the window is drawn on, so that the keys pressed on it reach the window.
    val containerOf(QWindow* window) {
        const val canvas = canvasOf(window);
        if (canvas.isUndefined()) {
            return canvas;
        }
        const val container = canvas["parentElement"].call<val>(
            "querySelector", std::string(":scope > .qt-window-a11y-container"));
        if (container.isNull()) {
            missing("the element beside a window's canvas for its accessibility "
                    "(.qt-window-a11y-container)");
        }
        return container;
    }

    // The page's focus on the mirror of the control with the program's focus; a list's row is
    // its list's active row, a menu bar's command the one it shows active.
    void focusPage() {
        QWidget* widget = QApplication::focusWidget();
        QAccessibleInterface* focused = widget && widget->isActiveWindow()
                                            ? QAccessible::queryAccessibleInterface(widget)
                                            : nullptr;
        if (!focused) {
            return;
        }
        // Only a child with a mirror of its own: a text box's inner part also says it has the
        // focus (its box lends it), and has none.
        auto it = nodes_.find(QAccessible::uniqueId(focused));
        for (int i = 0, n = focused->childCount(); i < n; ++i) {
            QAccessibleInterface* child = focused->child(i);
            auto mirrored = child && child->state().focused
                                ? nodes_.find(QAccessible::uniqueId(child))
                                : nodes_.end();
            if (mirrored != nodes_.end()) {
                it = mirrored;
                break;
            }
        }
        if (it == nodes_.end()) {
            return;
        }
        val target = it->second.element;
        if (it->second.role == QAccessible::ListItem) {
            target = target["parentElement"];
        }
        if (target.isNull() || target.isUndefined() ||
            target.strictlyEquals(target.call<val>("getRootNode")["activeElement"])) {
            return;
        }
        val options = val::object();
        options.set("preventScroll", true);
        target.call<void>("focus", options);
    }

    // Each news once, in order, in its window's live region; the region keeps the last few.
    // Once full it is emptied before the next: taking its first line away while adding one
    // changes the whole of its text, and a screen reader then reads every line again.
    void tell(const QHash<QWindow*, QAccessible::Id>& windows) {
        constexpr int kKept = 20;
        for (const News& news : news_) {
            auto window = windows.find(news.window.data());
            auto it = window == windows.end() ? nodes_.end() : nodes_.find(*window);
            if (!news.window || it == nodes_.end()) {
                continue;
            }
            const val& region = it->second.news;
            if (region["children"]["length"].as<int>() >= kKept) {
                region.call<void>("replaceChildren");
            }
            val line = val::global("document").call<val>("createElement", std::string("p"));
            line.set("textContent", fromQt(news.text));
            region.call<void>("appendChild", line);
        }
        news_.clear();
    }

    std::unordered_map<QAccessible::Id, Node> nodes_; // a node stays where it is while others come
    std::vector<News> news_;
    bool queued_ = false;
    QAccessible::UpdateHandler before_ = nullptr;
    std::set<std::string> told_;
};

emscripten::val cost() {
    val result = val::object();
    const WebMirror* found = WebMirror::find();
    result.set("updates", found ? found->cost.updates : 0);
    result.set("ms", found ? found->cost.ms : 0.0);
    return result;
}

// An action on the page's mirror of a control, done to the control as the desktop's assistive
// technology would: a press or a row chosen, or a slider's value set.
void act(unsigned id, int how, double value) {
    QAccessibleInterface* iface = QAccessible::accessibleInterface(id);
    if (!iface || !iface->isValid() || iface->state().disabled || iface->state().invisible) {
        return;
    }
    if (how == int(How::Set)) {
        if (QAccessibleValueInterface* values = iface->valueInterface()) {
            values->setCurrentValue(int(value));
        }
        return;
    }
    if (QAccessibleActionInterface* actions = iface->actionInterface()) {
        const QStringList names = actions->actionNames();
        for (const QString& name :
             {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction(),
              QAccessibleActionInterface::showMenuAction()}) {
            if (names.contains(name)) {
                actions->doAction(name);
                return;
            }
        }
    }
}

} // namespace

void installWebMirror() {
    if (!qApp || WebMirror::find()) {
        return;
    }
    auto* mirror = new WebMirror(qApp);
    // A screen reader in the browser gives no sign that it is there: the program tells as if one
    // always listened.
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(true);
    } else {
        mirror->missing("the toolkit's platform accessibility, to turn it on");
    }
}

} // namespace ui::detail

EMSCRIPTEN_BINDINGS(keb_mirror) {
    emscripten::function("kebMirrorAct", &ui::detail::act);
    emscripten::function("kebMirrorCost", &ui::detail::cost);
}
