// A learner who does anything the windows allow, at random, checked after every action against a
// model of the quiz written here from the rules alone.

#include "checks.h"
#include "explain/picture_window.h"
#include "settings/settings_record.h"
#include "settings/settings_window.h"
#include "ui/control_array.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// 100 * correct / pairs, rounded half to even, in whole numbers only.
long long expectedScore(long long correct, long long pairs) {
    // With no pairs the score is 0, not a division; this happens when either side of the content
    // is empty.
    if (pairs == 0) {
        return 0;
    }
    // The integer quotient and twice the remainder decide the rounding. Twice above pairs rounds
    // up; exactly pairs, a half, rounds up only from an odd quotient. For 3 right of 8: 300/8 is
    // 37 remainder 4, twice is 8, equal to pairs, and 37 is odd, so 38. For 1 of 8: 12 remainder 4
    // stays 12, which is even.
    const long long q = 100 * correct / pairs;
    const long long twice = 2 * (100 * correct % pairs);
    return twice > pairs || (twice == pairs && q % 2 == 1) ? q + 1 : q;
}

// A left phrase without a right phrase of its own is explained with empty quotes.
std::string explanationOf(const content::ContentTable& c, int n) {
    // Keys are 1-based, so key n reads index n-1. A side shorter than n gives an empty string,
    // which makes the empty quotes.
    const auto at = [](const std::vector<std::string>& list, int i) {
        return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : "";
    };
    return "\r\n\"" + at(c.danni[0], n - 1) + "\" е във връзка с \"" + at(c.danni[1], n - 1) + "\"";
}

// Mirrors the quiz in keys. A phrase's key is its 1-based position in its side of the content, and
// the two sets hold the keys still in the phrase lists. An answer is right when its two keys are
// equal, that is, when both phrases sit at the same position.
struct QuizModel {
    // Every phrase starts in its list, and keyOf lets the learner turn a row's text back into its
    // key.
    explicit QuizModel(const content::ContentTable& table) : c(table) {
        for (std::size_t side = 0; side < 2; ++side) {
            for (int k = 1; k <= static_cast<int>(c.danni[side].size()); ++k) {
                (side ? right : left).insert(k);
                keyOf[side][c.danni[side][static_cast<std::size_t>(k - 1)]] = k;
            }
        }
        // The score's denominator is the shorter side. With 8 and 10 phrases there are 8 pairs, so
        // 8 right answers make 100%.
        pairs = static_cast<int>(std::min(c.danni[0].size(), c.danni[1].size()));
        explanation = c.ukazanie;
        // The start-up selects the first phrase of each sorted list.
        selLeft = firstSorted(0);
        selRight = firstSorted(1);
        // current follows the program's current number, and thumb the key whose picture the
        // thumbnail shows.
        current = thumb = selLeft;
    }

    int firstSorted(int side) const {
        const auto& list = c.danni[static_cast<std::size_t>(side)];
        // min_element returns the first of equal minima, so among phrases that compare equal the
        // lower key wins.
        const auto first = std::min_element(list.begin(), list.end(), test::codePageLess);
        return first == list.end() ? 0 : static_cast<int>(first - list.begin()) + 1;
    }

    // Only keys 1 to 30 can have a picture. The flag is read at index n itself, not n-1, after a
    // bounds check on the flag list.
    bool hasPicture(int n) const {
        return n >= 1 && n <= 30 && n < static_cast<int>(c.pictureFlags.size()) &&
               c.pictureFlags[static_cast<std::size_t>(n)] == "1";
    }
    void thumbnail(int n) {
        // The model expects each new thumbnail to hide the picture window.
        thumb = n;
        pictureShown = false;
    }
    void selectAnswer(int s) {
        // Selecting an answer clears the explanation and moves the current number and the
        // thumbnail to its left key. The check reads ДА when the two keys match.
        const auto [l, r] = answers[static_cast<std::size_t>(s)];
        selAnswer = s;
        explanation.clear();
        current = l;
        thumbnail(current);
        check = l == r ? "ДА" : "НЕ";
    }
    // The smaller list gives the pairs still to enter. With 50 phrases a side, 40 answers leave
    // 10.
    void counter() { label = "Остават: " + std::to_string(std::min(left.size(), right.size())); }
    void enter() {
        // Both keys leave their lists and both selections clear, since after an entry neither
        // phrase list has a selection.
        answers.emplace_back(selLeft, selRight);
        left.erase(selLeft);
        right.erase(selRight);
        selLeft = selRight = 0;
        counter();
    }
    void withdraw() {
        // The withdrawn keys go back to their lists. The answer that moves into the freed row
        // becomes selected. With 5 answers, withdrawing row 1 selects the former row 2, which is
        // now row 1.
        const int s = selAnswer;
        left.insert(answers[static_cast<std::size_t>(s)].first);
        right.insert(answers[static_cast<std::size_t>(s)].second);
        answers.erase(answers.begin() + s);
        selAnswer = -1;
        if (static_cast<int>(answers.size()) > s) {
            selectAnswer(s);
        }
        counter();
        // When the last row was withdrawn, the new last row is selected: with 5 answers,
        // withdrawing row 4 selects row 3. If no answers are left, nothing is selected.
        if (selAnswer < 0 && !answers.empty()) {
            selectAnswer(static_cast<int>(answers.size()) - 1);
        }
    }
    void evaluate() {
        // Counts the right answers, disables Enter and Withdraw and shows the score. The first
        // answer is selected afresh only when another one was selected, so an explanation already
        // showing for row 0 stays.
        long long correct = 0;
        for (const auto& [l, r] : answers) {
            correct += l == r ? 1 : 0;
        }
        enabled[0] = enabled[1] = false;
        label = "Верни: " + std::to_string(expectedScore(correct, pairs)) + "%";
        if (selAnswer != 0) {
            selectAnswer(0);
        }
        checkVisible = true;
        evaluated = true;
    }
    void press(int b) {
        // A press on a disabled button changes nothing, just as the program ignores the click.
        if (!enabled[b]) {
            return;
        }
        // Evaluate's state is recomputed from the counts before this press acts, so a press's own
        // effect shows only at the next press. With 50 right phrases, the press that enters the
        // 39th answer sees 38 answers and 12 phrases left; 38 ≥ 36, so Evaluate is enabled. A
        // withdrawal to 37 keeps it enabled. Pressing it then disables it, yet the evaluation
        // still runs.
        enabled[2] = answers.size() >= 3 * right.size();
        // Enter acts only with a phrase selected on each side. Otherwise the press only recomputes
        // Evaluate.
        if (b == 0 && selLeft && selRight) {
            enter();
        } else if (b == 1 && selAnswer >= 0) {
            withdraw();
        } else if (b == 2 && !answers.empty()) {
            evaluate();
            enabled[3] = true;
            enabled[2] = false;
        } else if (b == 3 && enabled[0] && selLeft && selRight) {
            const int n = selLeft;
            enter();
            explanation = explanationOf(c, n);
            thumbnail(n);
            enabled[3] = false;
        } else if (b == 3 && !enabled[0] && selAnswer >= 0) {
            const int n = answers[static_cast<std::size_t>(selAnswer)].first;
            explanation = explanationOf(c, n);
            thumbnail(n);
            enabled[2] = false;
        }
    }

    // A reference to the table, which must outlive the model; the learner's table_ does.
    const content::ContentTable& c;
    // Phrase text to key, one map per side. Readers use at(), which throws for a text the content
    // does not hold.
    std::map<std::string, int> keyOf[2];
    std::set<int> left, right;
    std::vector<std::pair<int, int>> answers;
    int selLeft = 0, selRight = 0, selAnswer = -1; // keys of the selected phrases; 0 for none
    int pairs = 0;
    // Indexed as the Uprawl buttons: 0 enters, 1 withdraws, 2 evaluates, 3 explains. Only
    // evaluation starts disabled.
    bool enabled[4] = {true, true, false, true};
    bool evaluated = false, checkVisible = false, pictureShown = false;
    std::string label = "Оставащи:";
    std::string explanation, check;
    int current = 0, thumb = 0;
};

// Mirrors the settings record kept in the main window's Cweta list. opened stays true once the
// window has opened; open holds only while it is shown.
struct SettingsModel {
    std::vector<std::string> record = keb::defaultRecord();
    bool open = false, opened = false;
    int target = 0;
    int slider[3] = {0, 0, 0};
    std::string applied[4]; // window, text background, text colour, size, once saved

    std::string& at(int i) { return record[static_cast<std::size_t>(i)]; }
    // stoi throws on an item that is not a number, so each item read this way must be numeric.
    int item(int i) const { return std::stoi(record[static_cast<std::size_t>(i)]); }
    void set(int i, int value) { at(i) = std::to_string(value); }
    void loadSliders(int t) {
        for (int k = 0; k < 3; ++k) {
            slider[k] = item(keb::componentItem(t, k));
        }
    }
    // The stored font face stays whether or not it is installed, so the fonts play no part.
    void openWindow() {
        // Opening again while open changes nothing, so the menu may be chosen with the window
        // already up.
        if (open) {
            return;
        }
        open = opened = true;
        // Each opening resets the target to 0. It then rewrites the component items of all four
        // colours from their colour item, byte k being (colour >> 8k) & 0xFF: 65280 gives 0, 255
        // and 0.
        target = 0;
        for (int t = 0; t < 4; ++t) {
            const int colour = item(keb::colourItem(t));
            for (int k = 0; k < 3; ++k) {
                set(keb::componentItem(t, k), (colour >> 8 * k) & 0xFF);
            }
        }
        loadSliders(0);
    }
    void moved(int k, int value) {
        // A value equal to the slider's writes nothing. Otherwise the component and the recombined
        // colour are written: components 0, 255 and 0 give 0 + 256·255 + 0 = 65280.
        if (value == slider[k]) {
            return;
        }
        slider[k] = value;
        set(keb::componentItem(target, k), value);
        set(keb::colourItem(target), slider[0] + 256 * slider[1] + 65536 * slider[2]);
    }
    void save() {
        // Only the first three colours and the font size are applied; the fourth colour stays in
        // the record alone.
        for (int t = 0; t < 3; ++t) {
            applied[t] = at(keb::colourItem(t));
        }
        applied[3] = at(keb::kFontSizeItem);
        open = false;
    }
};

// Fills a style option from the slider's own state, so the style returns the handle rectangle that
// the slider uses. Clicks aim at its row and drags start from its centre.
QRect handleOf(QSlider* s) {
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.orientation = s->orientation();
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = s->sliderPosition();
    opt.sliderValue = s->value();
    opt.singleStep = s->singleStep();
    opt.pageStep = s->pageStep();
    opt.tickPosition = s->tickPosition();
    opt.tickInterval = s->tickInterval();
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
}

// A move carries no changed button, while press and release carry the left one; buttons is the
// state held during the event. sendEvent delivers the event before returning.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, w->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
    QApplication::sendEvent(w, &event);
}

// Acts at random on one program and its model at a time, and verifies after every action. The
// fixed seed makes a failing run replay action by action.
class RandomLearner {
public:
    RandomLearner(unsigned seed, content::ContentTable table)
        : seed_(seed), random_(seed), table_(std::move(table)) {}

    void run(int actions) {
        // done_ counts actions across all episodes, so a run stops at the requested number, or at
        // once after a fatal failure.
        while (done_ < actions) {
            episode(actions);
        }
    }

private:
    void episode(int actions) {
        // The quiz and the model live only for this episode. quiz_ and model_ point at them and
        // are cleared at its end.
        test::Quiz quiz(table_);
        quiz_ = &quiz;
        QuizModel model(table_);
        model_ = &model;
        settings_ = SettingsModel{};
        // Each flagged key gets a picture of its own size and colour. The pictures are kept in
        // pictures_ so verify can tell which one the thumbnail shares.
        for (int n = 1; n <= 30; ++n) {
            if (model.hasPicture(n)) {
                pictures_[n] =
                    ui::Picture::filled(10 + n, 10 + n, static_cast<ui::ColourNumber>(n));
                quiz.program.pictureWindow().putPicture(n, pictures_[n], 3000, 2000);
            }
        }
        model.thumb = -1; // the start-up's thumbnail came before the pictures
        // A quiz runs until some while after its evaluation; then a fresh program starts.
        int afterEvaluation = static_cast<int>(random_() % 60);
        while (done_ < actions && afterEvaluation > 0) {
            act();
            ++done_;
            step_ = done_;
            verify();
            // After a fatal failure the program and the model no longer agree, so the whole run
            // stops.
            if (::testing::Test::HasFatalFailure()) {
                done_ = actions;
                break;
            }
            // The countdown starts only once the quiz is evaluated.
            if (model.evaluated) {
                --afterEvaluation;
            }
        }
        if (quiz_->program.settingsWindow()) {
            quiz_->program.settingsWindow()->hide();
        }
        quiz_ = nullptr;
        model_ = nullptr;
    }

    unsigned pick(unsigned n) { return static_cast<unsigned>(random_() % n); }

    // Each action is done one of three ways: mostly with the mouse, now and then with the keys
    // alone or through the accessibility interfaces alone, as switch access or a screen reader
    // drive the program.
    enum class Way { Mouse, Keys, Actions };
    Way way() {
        // Six draws in ten use the mouse, three use the keys and one uses the accessibility
        // interfaces.
        const unsigned w = pick(10);
        return w < 6 ? Way::Mouse : w < 9 ? Way::Keys : Way::Actions;
    }

    void act() {
        // About one action in 64 first lets queued events run.
        if (pick(64) == 0) {
            QApplication::processEvents(); // paints, layouts and deferred work, as a real loop
        }
        keb::SettingsWindow* settings = quiz_->program.settingsWindow();
        // There are twelve choices without a settings window and twenty with one; the extra eight
        // go to the settings. Choices 0–1 pick on the left and 2–3 on the right. Choices 5–6 both
        // press Enter, and 7–9 press buttons 1–3. Choice 11 opens the settings one time in four
        // and otherwise presses Enter, so entering is the most frequent action.
        const unsigned choice = pick(settings ? 20 : 12);
        if (choice < 4) {
            choosePhrase(static_cast<int>(choice / 2));
        } else if (choice == 4) {
            chooseAnswer();
        } else if (choice < 10) {
            pressButton(choice < 7 ? 0 : static_cast<int>(choice) - 6);
        } else if (choice == 10) {
            pressThumbnail();
        } else if (choice == 11 && pick(4) == 0) {
            menu(quiz_->window(), "Cwqt", "Color", Qt::Key_C, Qt::AltModifier);
            settings_.openWindow();
        } else if (choice == 11) {
            pressButton(0);
        } else {
            settingsAction(*settings);
        }
    }

    // Clicks a command button, an option button or the thumbnail the way picked: with the
    // mouse, with Space, or by its accessible Press (Toggle for an option button). A disabled
    // button offers no Press; a button's Press animates the click for a tenth of a second, so it
    // is taken seldom.
    void activate(QWidget* window, const std::string& name) {
        QWidget* control = test::childIn(window, name.c_str());
        const bool option = name.starts_with("Option1");
        const bool button = name.starts_with("Uprawl");
        const Way w = way();
        // A disabled button ignores the Space, and the model's press makes the same no-op.
        if (w == Way::Keys) {
            control->setFocus(); // a disabled button takes neither the focus nor a key
            QTest::keyClick(control, Qt::Key_Space);
        } else if (w == Way::Actions && !button) {
            test::doAction(test::accessibleOf(window, name.c_str()),
                           option ? QAccessibleActionInterface::toggleAction()
                                  : QAccessibleActionInterface::pressAction());
        } else if (w == Way::Actions && control->isEnabled() && pick(20) == 0) {
            test::pressByAction(window, name.c_str());
        } else if (option) {
            test::clickOption(control);
        } else {
            QTest::mouseClick(control, Qt::LeftButton);
        }
    }

    void pressButton(int b) {
        // The model is told of every press, enabled or not; its own enabled check matches whether
        // the click acted.
        activate(quiz_->window(), ui::elementName("Uprawl", b));
        model_->press(b);
    }

    void pressThumbnail() {
        activate(quiz_->window(), "Grafika_0");
        // The picture window opens only when the current key has a picture. Otherwise the model
        // stays as it was.
        if (model_->hasPicture(model_->current)) {
            model_->pictureShown = true;
        }
    }

    // A menu command of a window, the way picked: clicked, its keys, or its accessible Press.
    void menu(QWidget* window, const char* command, const char* caption, Qt::Key shortcut,
              Qt::KeyboardModifiers modifiers) {
        const Way w = way();
        if (w == Way::Keys) {
            test::activate(window);
            test::key(shortcut, modifiers);
        } else if (w == Way::Actions) {
            test::pressMenuByAction(window, QString::fromUtf8(caption));
        } else {
            test::clickMenu(window, command);
        }
    }

    // Chooses a row of a list at random, the chosen way; returns it, or -1 where nothing moved:
    // an arrow key from the present selection that moves nothing raises nothing. Every click is
    // one, even on the row already selected.
    int chooseRow(QWidget* window, const char* name) {
        // An empty list takes nothing and draws no row.
        QListWidget* list = test::listIn(window, name);
        if (list->count() == 0) {
            return -1;
        }
        // The row is drawn whatever the way, so a key press consumes the same draws as a click.
        const int row = static_cast<int>(pick(static_cast<unsigned>(list->count())));
        const int selected = test::selectedRowOf(list);
        const Way w = way();
        // An arrow works only from a selection; with nothing selected, the Keys way falls through
        // to a click. An arrow at the first or last row lands where it was, and that counts as no
        // move.
        if (w == Way::Keys && selected >= 0) {
            list->setFocus();
            QTest::keyClick(list, pick(2) ? Qt::Key_Down : Qt::Key_Up);
            const int landed = test::selectedRowOf(list);
            return landed == selected ? -1 : landed;
        }
        if (w == Way::Actions) {
            test::chooseByAction(window, name, row, pick(2) == 0);
        } else {
            test::clickListRow(list, row);
        }
        return row;
    }

    void choosePhrase(int side) {
        const char* name = side == 0 ? "Slowo_0" : "Slowo_1";
        QListWidget* list = test::listIn(quiz_->window(), name);
        const int row = chooseRow(quiz_->window(), name);
        if (row < 0) {
            return;
        }
        // The row's text is turned back into its key. A left choice also moves the current number
        // and the thumbnail; a right choice only sets its selection.
        const int key = model_->keyOf[side].at(test::fromQ(list->item(row)->text()));
        (side == 0 ? model_->selLeft : model_->selRight) = key;
        if (side == 0) {
            model_->current = key;
            model_->thumbnail(key);
        }
    }

    void chooseAnswer() {
        const int row = chooseRow(quiz_->window(), "Slowo_2");
        // Every click counts, so choosing the row already selected still clears the explanation in
        // the model.
        if (row >= 0) {
            model_->selectAnswer(row);
        }
    }

    void settingsAction(keb::SettingsWindow& w) {
        QWidget* window = w.controls().form.widget();
        // One draw in ten picks an option button, four move a slider, two pick a size, one saves,
        // one cancels and one closes the window.
        const unsigned choice = pick(10);
        if (choice == 0) {
            const int i = static_cast<int>(pick(3));
            // Choosing a target loads that target's components into the sliders.
            activate(window, ui::elementName("Option1", i));
            settings_.target = i;
            settings_.loadSliders(i);
        } else if (choice < 5) {
            const int k = static_cast<int>(pick(3));
            auto* s = qobject_cast<QSlider*>(
                test::childIn(window, ui::elementName("Slider1", k).c_str()));
            // The model takes the slider's value after the move. After a drag, the last value has
            // already been written, so this call changes nothing.
            moveSlider(s);
            settings_.moved(k, s->value());
        } else if (choice < 7) {
            QListWidget* sizes = test::listIn(window, "List_font_1");
            const int row = chooseRow(window, "List_font_1");
            if (row >= 0) {
                // The chosen row's text becomes the size item as it stands.
                settings_.at(keb::kFontSizeItem) = test::fromQ(sizes->item(row)->text());
            }
        } else if (choice == 7) {
            menu(window, "mnu_zapis", "Запис", Qt::Key_S, Qt::ControlModifier);
            settings_.save();
        } else {
            if (choice == 8) {
                menu(window, "mnu_Otkaz", "Отказ", Qt::Key_Escape, {});
            } else {
                window->close();
            }
            // Cancelling or closing only marks the window closed. The record keeps whatever the
            // sliders wrote, and nothing new is applied.
            settings_.open = false;
        }
    }

    void moveSlider(QSlider* s) {
        // Each way is drawn one time in four: a key, a click on the track at a random x on the
        // handle's row, an accessible value from 0 to 255, or a drag.
        const unsigned how = pick(4);
        if (how == 0) {
            const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
            s->setFocus();
            QTest::keyClick(s, keys[pick(6)]);
        } else if (how == 1) { // a click on the track, left or right of the handle
            QTest::mouseClick(s, Qt::LeftButton, {},
                              QPoint(static_cast<int>(pick(static_cast<unsigned>(s->width()))),
                                     handleOf(s).center().y()));
        } else if (how == 2) { // a value given through the accessibility interface
            QAccessible::queryAccessibleInterface(s)->valueInterface()->setCurrentValue(
                static_cast<int>(pick(256)));
        } else { // a drag of the handle in a few steps
            QPoint at = handleOf(s).center();
            sendMouse(s, QEvent::MouseButtonPress, at, Qt::LeftButton);
            for (unsigned i = 0, n = 1 + pick(4); i < n; ++i) {
                // Each drag step moves up to 40 pixels either way and stays within the slider's
                // width.
                at.setX(std::clamp(at.x() + static_cast<int>(pick(81)) - 40, 0, s->width()));
                sendMouse(s, QEvent::MouseMove, at, Qt::LeftButton);
                // Every step of a drag writes the record at once.
                settings_.moved(s->objectName().back().digitValue(), s->value());
            }
            sendMouse(s, QEvent::MouseButtonRelease, at, Qt::NoButton);
        }
    }

    void verify() {
        // The seed and action number in the trace name the failing step for replay.
        SCOPED_TRACE(::testing::Message() << "seed " << seed_ << ", action " << step_);
        const keb::QuizControls& m = quiz_->main();
        const QuizModel& model = *model_;
        const auto& danni = table_.danni;
        // Each phrase list holds the model's phrases, sorted, with each key beside its phrase.
        ASSERT_NO_FATAL_FAILURE(test::expectKeysBesidePhrases(*quiz_));
        // For each phrase list, the count, the code-page order, the set of keys and the selected
        // key must all match the model, with 0 for no selection.
        const std::set<int>* lists[2] = {&model.left, &model.right};
        for (int side = 0; side < 2; ++side) {
            const ui::ListBox& list = m.Slowo[side];
            ASSERT_EQ(list.count(), static_cast<int>(lists[side]->size()));
            std::set<int> shown;
            for (int p = 0; p < list.count(); ++p) {
                shown.insert(model.keyOf[side].at(list.item(p)));
                if (p > 0) {
                    ASSERT_FALSE(test::codePageLess(list.item(p), list.item(p - 1)));
                }
            }
            ASSERT_EQ(shown, *lists[side]);
            const int selected = side == 0 ? model.selLeft : model.selRight;
            const int at = list.listIndex();
            ASSERT_EQ(at < 0 ? 0 : model.keyOf[side].at(list.item(at)), selected);
        }
        // The answers in order, with their keys; every phrase in exactly one place.
        ASSERT_EQ(m.Slowo[2].count(), static_cast<int>(model.answers.size()));
        // dum_N[2] and dum_N[3] must hold each answer's left and right keys as text, row by row.
        for (int a = 0; a < m.Slowo[2].count(); ++a) {
            const auto [l, r] = model.answers[static_cast<std::size_t>(a)];
            ASSERT_EQ(m.dum_N[2].item(a), std::to_string(l));
            ASSERT_EQ(m.dum_N[3].item(a), std::to_string(r));
            ASSERT_EQ(model.left.count(l), 0u);
            ASSERT_EQ(model.right.count(r), 0u);
        }
        // No phrase is lost or doubled: on each side, the list plus the answers equals the
        // content's size.
        ASSERT_EQ(model.left.size() + model.answers.size(), danni[0].size());
        ASSERT_EQ(model.right.size() + model.answers.size(), danni[1].size());
        ASSERT_EQ(m.Slowo[2].listIndex(), model.selAnswer);

        ASSERT_EQ(m.Ndapis->caption(), model.label);
        for (int b = 0; b < 4; ++b) {
            ASSERT_EQ(m.Uprawl[b].isEnabled(), model.enabled[b]) << "button " << b;
        }
        ASSERT_EQ(m.Prowerka[0].text(), model.explanation);
        ASSERT_EQ(m.Prowerka[1].isVisible(), model.checkVisible);
        // The check text is compared only once an answer has been selected, because before that
        // the model has none.
        if (!model.check.empty()) {
            ASSERT_EQ(m.Prowerka[1].text(), model.check);
        }
        ASSERT_EQ(m.Tekusht_nomer, model.current);
        // The thumbnail must share its image with the very picture put for its key, or be empty; a
        // thumb of -1 expects empty.
        if (model.hasPicture(model.thumb)) {
            ASSERT_TRUE(m.Grafika[0].picture().sharesImageWith(pictures_.at(model.thumb)));
        } else {
            ASSERT_TRUE(m.Grafika[0].picture().isNull());
        }
        ASSERT_EQ(quiz_->program.pictureWindow().controls().form.isVisible(), model.pictureShown);

        // Settings: the record, the window and what "Запис" applied.
        ASSERT_EQ(m.Cweta[0].items(), settings_.record);
        keb::SettingsWindow* w = quiz_->program.settingsWindow();
        ASSERT_EQ(w != nullptr, settings_.open);
        // Once the window has opened, each colour item must equal its components recombined, even
        // after the window has closed.
        if (settings_.opened) {
            for (int t = 0; t < 4; ++t) {
                ASSERT_EQ(settings_.item(keb::colourItem(t)),
                          settings_.item(keb::componentItem(t, 0)) +
                              256 * settings_.item(keb::componentItem(t, 1)) +
                              65536 * settings_.item(keb::componentItem(t, 2)));
            }
        }
        if (w) {
            ASSERT_EQ(w->controls().target, settings_.target);
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(w->controls().Slider1[k].value(), settings_.slider[k]);
            }
        }
        // Applied values are checked only after the first save. They are checked against the main
        // window, the answer list, the explanation and the left list's font.
        if (!settings_.applied[0].empty()) {
            ASSERT_EQ(std::to_string(m.form.backColor()), settings_.applied[0]);
            ASSERT_EQ(std::to_string(m.Slowo[2].backColor()), settings_.applied[1]);
            ASSERT_EQ(std::to_string(m.Prowerka[0].foreColor()), settings_.applied[2]);
            ASSERT_EQ(m.Slowo[0].font().points, std::stod(settings_.applied[3]));
        }
        // No action here ends the program, so the end count stays 0.
        ASSERT_EQ(quiz_->platform.endCount, 0);
    }

    unsigned seed_;
    // Seeded once per run, so every draw, and so every action, follows from the seed.
    std::mt19937 random_;
    content::ContentTable table_;
    test::Quiz* quiz_ = nullptr;
    QuizModel* model_ = nullptr;
    SettingsModel settings_;
    std::map<int, ui::Picture> pictures_;
    int done_ = 0, step_ = 0;
};

// Flags keys 1, 2, 3, 5, 8, 13 and 21, so the runs meet keys both with and without pictures.
content::ContentTable withPictures() {
    content::ContentTable table = content::builtinContent();
    for (int n : {1, 2, 3, 5, 8, 13, 21}) {
        table.pictureFlags[static_cast<std::size_t>(n)] = "1";
    }
    return table;
}

// On the real display servers every action waits on the server, so the runs there are shorter.
int actionsPerRun() {
    // Runs take 500, 2500 and 5000 actions on Windows, Wayland and X11, and 25000 elsewhere.
    const std::string platform = test::platform();
    return platform == "windows"   ? 500
           : platform == "wayland" ? 2500
           : platform == "x11"     ? 5000
                                   : 25000;
}

struct Run {
    unsigned seed;
    const char* name;
    content::ContentTable (*content)();
};

// Names the run in the test's listing; printed byte by byte, its padding and addresses would
// give the entry a different name at every discovery.
void PrintTo(const Run& run, std::ostream* out) {
    *out << run.name;
}

class RandomLearnerRun : public ::testing::TestWithParam<Run> {};

} // namespace

// Eight runs of 25,000 actions offscreen, 200,000 in all, on fixed seeds so that a failure
// replays.
TEST_P(RandomLearnerRun, KeepsToTheModel) {
    // Each run gets a fresh content table from its factory.
    RandomLearner(GetParam().seed, GetParam().content()).run(actionsPerRun());
}

// The generator names each instance by its run name, the same name PrintTo gives.
INSTANTIATE_TEST_SUITE_P(
    RandomLearner, RandomLearnerRun,
    ::testing::Values(Run{1, "BuiltInContentSeed1", content::builtinContent},
                      Run{2, "BuiltInContentSeed2", content::builtinContent},
                      Run{3, "BuiltInContentSeed3", content::builtinContent},
                      Run{4, "WithPicturesSeed4", withPictures},
                      Run{5, "WithPicturesSeed5", withPictures},
                      Run{6, "EightAndTenPairsSeed6", [] { return test::numberedContent(8, 10); }},
                      Run{7, "TenAndEightPairsSeed7", [] { return test::numberedContent(10, 8); }},
                      Run{8, "ThreePairsSeed8", [] { return test::numberedContent(3, 3); }}),
    [](const ::testing::TestParamInfo<Run>& run) { return std::string(run.param.name); });
