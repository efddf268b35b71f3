// News told where the toolkit cannot announce (before Qt 6.8): as notifications shown.

#include "detail/accessibility.h"
#include "detail/news.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QWidget>
#include <deque>

namespace ui::detail {

namespace {

class NotificationWidget : public QWidget {
public:
    using QWidget::QWidget;
    QString news;
};

// A notification reads out its news; the news is no accessible name, whose change would be one
// more event for a screen reader to handle.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(NotificationWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<NotificationWidget*>(widget())->news
                                      : QString();
    }
};

// Each news costs a screen reader one event: its notification is told as shown, with its text
// as its name, and nothing else changes. A notification has no size and draws nothing, and keeps
// its text for as long as a screen reader may still be behind with it: it tells another news
// only once a minute has passed, and a new one is made while none is free. However long the
// session, there are no more of them than news told in the last minute, and one.
class NotificationTeller : public News::Teller {
public:
    static constexpr qint64 kHeldMs = 60 * 1000;

    explicit NotificationTeller(QWidget* window) : window_(window) {}

    void tell(const QString& news) override {
        // Of the notifications free again, all but one go; that one tells this news.
        while (told_.size() > 1 && told_[1].since.hasExpired(kHeldMs)) {
            delete told_.front().notification;
            told_.pop_front();
        }
        if (!told_.empty() && told_.front().since.hasExpired(kHeldMs)) {
            Told again = told_.front();
            told_.pop_front();
            static_cast<NotificationWidget*>(again.notification)->news = news;
            again.since.start();
            told_.push_back(again);
            QAccessibleEvent shown(again.notification, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
            return;
        }
        auto* made = new NotificationWidget(window_);
        made->setObjectName(QStringLiteral("news"));
        made->setFocusPolicy(Qt::NoFocus);
        made->setAttribute(Qt::WA_TransparentForMouseEvents);
        made->setGeometry(0, 0, 0, 0);
        made->news = news;
        made->show(); // told as shown by the toolkit
        told_.push_back({made, {}});
        told_.back().since.start();
    }

private:
    struct Told {
        QWidget* notification; // belongs to the window
        QElapsedTimer since;
    };

    QWidget* window_;
    std::deque<Told> told_; // the longest told first
};

} // namespace

QAccessibleInterface* notificationAccessible(const QString&, QObject* object) {
    if (auto* widget = dynamic_cast<NotificationWidget*>(object)) {
        return new NotificationAccessible(widget);
    }
    return nullptr;
}

std::unique_ptr<News::Teller> makeTeller(QWidget* window) {
    return std::make_unique<NotificationTeller>(window);
}

} // namespace ui::detail
