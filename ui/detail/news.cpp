#include "detail/news.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>

namespace ui::detail {

News::News(QWidget* window) : QObject(window), window_(window), teller_(makeTeller(window)) {}

News::~News() = default;

void News::add(const QString& text) {
    const QString line = text.simplified();
    if (line.isEmpty()) {
        return;
    }
    if (pending_.isEmpty()) {
        // Two turns of the event loop: the first runs what the action posted itself.
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { deliver(); }); });
    }
    pending_ << line;
}

void News::deliver() {
    const QString news = pending_.join(QStringLiteral(". "));
    pending_.clear();
    if (!QAccessible::isActive() || !window_->isActiveWindow()) {
        return; // nobody listens, or the learner is in another window
    }
    teller_->tell(news);
}

} // namespace ui::detail
