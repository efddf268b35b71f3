#pragma once

// Used only inside ui/.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace ui::detail {

// News of a window for a screen reader: what the learner's action changed away from the control
// the learner is at. Once everything the action set going is done (the focus of a list's row
// among it), the news of that action is told, each news once, in order, and politely: the
// screen reader finishes what it is saying first. Nothing is told while nobody listens or while
// the learner is in another window.
//
// How a news is told depends on the toolkit (news_told_by_*.cpp, one of which the build takes):
// where it can announce, as an announcement of the window, which each platform's bridge hands on
// as its own (a notification event on Windows, an announcement on AT-SPI, the page's live region
// in the browser); where it cannot, as a notification shown, which assistive technology speaks
// as it appears.
class News : public QObject {
public:
    explicit News(QWidget* window);
    ~News() override;
    void add(const QString& text);

    // How a news reaches assistive technology.
    class Teller {
    public:
        virtual ~Teller() = default;
        virtual void tell(const QString& news) = 0;
    };

private:
    void deliver();

    QWidget* window_;
    std::unique_ptr<Teller> teller_;
    QStringList pending_;
};

// The teller of this build's toolkit, for a window's news.
std::unique_ptr<News::Teller> makeTeller(QWidget* window);

} // namespace ui::detail
