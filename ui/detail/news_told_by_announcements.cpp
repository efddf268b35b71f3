// News told where the toolkit announces (Qt 6.8 and later): as the window's announcements.

#include "detail/accessibility.h"
#include "detail/news.h"

#include <QAccessible>
#include <QWidget>

namespace ui::detail {

namespace {

class AnnouncementTeller : public News::Teller {
public:
    explicit AnnouncementTeller(QWidget* window) : window_(window) {}

    void tell(const QString& news) override {
        QAccessibleAnnouncementEvent told(window_, news);
        told.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
        QAccessible::updateAccessibility(&told);
    }

private:
    QWidget* window_;
};

} // namespace

// No notification objects are made here: none has an interface of its own.
QAccessibleInterface* notificationAccessible(const QString&, QObject*) {
    return nullptr;
}

std::unique_ptr<News::Teller> makeTeller(QWidget* window) {
    return std::make_unique<AnnouncementTeller>(window);
}

} // namespace ui::detail
