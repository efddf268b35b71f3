/*
 * Checks that the quiz window and the colour settings window give assistive technology each
 * control's expected name and role, from one table of Expected rows per window.
 * expectNamesAndRoles looks each row up by object name. expectAllCovered walks the visible direct
 * children of a client area so that no control escapes the table. The last test installs
 * LateReader as the accessibility update handler, which holds notification shows back by twenty.
 * It then checks that what is read late matches what was first told, and that notifications and
 * announcements heard through test::Heard together give each counter once.
 */
#include "checks.h"
#include "settings/settings_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using test::accessibleOf;
using test::Quiz;

namespace {

// One row of a window's table: the object name to look up, the role it must report and its
// accessible name as UTF-8.
struct Expected {
    const char* object;
    QAccessible::Role role;
    const char* name;
};

// ASSERT_NE returns from this function, so checking stops at the first control with no interface.
// Every message carries the object name so a failure points at its control.
void expectNamesAndRoles(QWidget* window, const std::vector<Expected>& controls) {
    for (const Expected& c : controls) {
        QAccessibleInterface* a = accessibleOf(window, c.object);
        ASSERT_NE(a, nullptr) << c.object;
        EXPECT_EQ(a->role(), c.role) << c.object;
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.object;
    }
}

// Every visible control of the window's client area is in the list, so none is left nameless,
// and none is described by its name again, which a screen reader would say twice.
void expectAllCovered(QWidget* client, const std::vector<Expected>& controls) {
    // Only direct children are walked, so widgets nested inside a control need no row. Hidden
    // children are skipped.
    for (QWidget* w : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible()) {
            continue;
        }
        // A match is by object name alone; the role and name are checked in expectNamesAndRoles.
        const auto named = std::find_if(controls.begin(), controls.end(), [&](const Expected& c) {
            return w->objectName() == QLatin1String(c.object);
        });
        EXPECT_NE(named, controls.end()) << w->objectName().toStdString() << " has no check";
        const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // Names and descriptions are compared trimmed, so a description that differs from the name
        // only by surrounding spaces still counts as a repeat.
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
        EXPECT_NE(a->text(QAccessible::Description).trimmed(), a->text(QAccessible::Name).trimmed())
            << w->objectName().toStdString();
    }
}

} // namespace

TEST(Accessibility, QuizWindowControlsHaveNamesAndRoles) {
    Quiz quiz;
    const std::vector<Expected> controls{
        {"Slowo_0", QAccessible::List, "Изрази от лявото поле"},
        {"Slowo_1", QAccessible::List, "Изрази от дясното поле"},
        {"Slowo_2", QAccessible::List, "Набор от вече въведени отговори"},
        {"Uprawl_0", QAccessible::Button, "Избрах"},
        {"Uprawl_1", QAccessible::Button, "Върни"},
        {"Uprawl_2", QAccessible::Button, "Оцени"},
        {"Uprawl_3", QAccessible::Button, "Обясни"},
        {"Ndapis", QAccessible::StaticText, "Оставащи:"},
        {"Prowerka_0", QAccessible::EditableText, "Указания и обяснения"},
        {"Grafika_0", QAccessible::Graphic, "Картина на избраната фраза"},
        {"Prowerka_1", QAccessible::EditableText, "зелено - Вярно; червено - Грешно"},
    };
    expectNamesAndRoles(quiz.window(), controls);
    expectAllCovered(quiz.main().form.clientArea(), controls);

    // The lists read out their phrases; the buttons their tooltips.
    const auto text = [&](const char* object, QAccessible::Text which) {
        return accessibleOf(quiz.window(), object)->text(which);
    };
    QAccessibleInterface* left = accessibleOf(quiz.window(), "Slowo_0");
    // The left list starts with all 50 phrases, the first one already selected.
    ASSERT_EQ(left->childCount(), 50);
    EXPECT_EQ(left->child(0)->text(QAccessible::Name), QStringLiteral("Айдахо"));
    EXPECT_TRUE(left->child(0)->state().selected);
    EXPECT_EQ(text("Uprawl_3", QAccessible::Description), QStringLiteral("Дава обяснения"));
    // The phrase lists keep their one tooltip, and are told apart by name.
    EXPECT_EQ(text("Slowo_1", QAccessible::Description),
              QStringLiteral("Посочете елемента в релацията"));
    // Before any answer, Evaluate is disabled and the instructions box is read-only.
    EXPECT_TRUE(accessibleOf(quiz.window(), "Uprawl_2")->state().disabled);
    EXPECT_TRUE(accessibleOf(quiz.window(), "Prowerka_0")->state().readOnly);

    // The counter and, after the evaluation, the score and the check are read as they change.
    quiz.enterCorrect(1, 38);
    // With 38 answers entered, 12 of the 50 remain. Ndapis is the same label that later shows the
    // score.
    EXPECT_EQ(text("Ndapis", QAccessible::Name), QStringLiteral("Остават: 12"));
    quiz.pressWithdraw();
    quiz.pressEvaluate();
    // After a withdrawal and the evaluation, the counter label is replaced by the percentage.
    EXPECT_EQ(text("Ndapis", QAccessible::Name), QStringLiteral("Верни: 76%"));
    EXPECT_EQ(text("Prowerka_1", QAccessible::Value), QStringLiteral("ДА"));
}

TEST(Accessibility, SettingsWindowControlsHaveNamesAndRoles) {
    Quiz quiz;
    const test::ColourWindow colours(quiz);
    QWidget* window = colours.widget();
    const std::vector<Expected> controls{
        {"picColor", QAccessible::Graphic, "Получен изходен цвят"},
        {"Label_Cv_3", QAccessible::StaticText, "Цвят"},
        {"Label_Cv_0", QAccessible::StaticText, "Ч"},
        {"Label_Cv_1", QAccessible::StaticText, "З"},
        {"Label_Cv_2", QAccessible::StaticText, "С"},
        {"Label_ST_0", QAccessible::StaticText, "R"},
        {"Label_ST_1", QAccessible::StaticText, "G"},
        {"Label_ST_2", QAccessible::StaticText, "B"},
        {"Slider1_0", QAccessible::Slider, "Промяна на стойн остта на червената съставка"},
        {"Slider1_1", QAccessible::Slider, "Промяна на стойн остта на зелената съставка"},
        {"Slider1_2", QAccessible::Slider, "Промяна на стойн остта на синята съставка"},
        {"Option1_0", QAccessible::RadioButton, "За настройване цвета на фона на формата"},
        {"Option1_1", QAccessible::RadioButton, "За настройване цвета на фона в текстовите полета"},
        {"Option1_2", QAccessible::RadioButton,
         "За настройване цвета на текста в текстовите полета"},
        {"Label_Cv_5", QAccessible::StaticText, "Цвят форма"},
        {"Label_Cv_6", QAccessible::StaticText, "Фон текст"},
        {"Label_Cv_7", QAccessible::StaticText, "Цвят текст"},
        {"Label_Cv_4", QAccessible::StaticText, "Размер  шрифт"},
        {"List_font_1", QAccessible::List, "Определя размера на буквите"},
        {"Text_Cv_0", QAccessible::EditableText,
         "Полето илюстрира шрифт, размер на букви, цвят и фон на букви"},
    };
    expectNamesAndRoles(window, controls);
    expectAllCovered(colours.window().form.clientArea(), controls);

    QAccessibleInterface* red = accessibleOf(window, "Slider1_0");
    ASSERT_NE(red->valueInterface(), nullptr);
    // The red slider starts at 128 on a scale whose maximum is 255.
    EXPECT_EQ(red->valueInterface()->currentValue().toInt(), 128);
    EXPECT_EQ(red->valueInterface()->maximumValue().toInt(), 255);
    EXPECT_EQ(accessibleOf(window, "Text_Cv_0")->text(QAccessible::Value), QStringLiteral("Шрифт"));
    // Option 2 targets the text colour, whose red is 8 with green and blue at zero. The code is
    // red + 256·green + 65536·blue, so it reads 8 in both bases.
    colours.option(2);
    EXPECT_EQ(accessibleOf(window, "Label_Cv_3")->text(QAccessible::Name),
              QStringLiteral("Цвят в 10/16-тичен код = 8 /H8"));
    EXPECT_EQ(accessibleOf(window, "Label_ST_0")->text(QAccessible::Name), QStringLiteral("8"));
}

namespace {

// A screen reader far behind: each notification shown is read only once twenty more were. What
// it is not given, the screen reader before it hears.
struct LateReader {
    // The object is kept in a QPointer, so a notification deleted before its late reading is
    // queried as null and read as an empty string.
    struct Told {
        QPointer<QObject> notification;
        QString text;
    };
    // The state is static because installUpdateHandler takes a plain function. It lives for the
    // whole process and is never cleared.
    static inline std::vector<Told> told;
    static inline QStringList readLate, toldThen;
    // The previous handler, which receives every event that is not a notification being shown.
    static inline QAccessible::UpdateHandler before = nullptr;
    static void hear(QAccessibleEvent* event) {
        QAccessibleInterface* a = event->accessibleInterface();
        // Notification shows are held here and not passed on; everything else goes to the previous
        // handler.
        if (event->type() != QAccessible::ObjectShow || !a ||
            a->role() != QAccessible::Notification) {
            before(event);
            return;
        }
        told.push_back({a->object(), a->text(QAccessible::Name)});
        if (told.size() > 20) {
            // This is the notification twenty before the newest. The 21st show reads told[0], so
            // 30 shows give 10 late readings.
            const Told& late = told[told.size() - 21];
            // The interface is queried again now, so the name read is the notification's current
            // text, not the copy kept when it was shown.
            QAccessibleInterface* now = QAccessible::queryAccessibleInterface(late.notification);
            readLate << (now ? now->text(QAccessible::Name) : QString());
            toldThen << late.text;
        }
    }
};

} // namespace

TEST(Accessibility, NewsReadLateReadsAsItWasTold) {
    Quiz quiz;
    test::Heard heard;
    test::activate(quiz.window());
    // The previous handler is kept so that events can be forwarded and the handler restored.
    LateReader::before = QAccessible::installUpdateHandler(LateReader::hear);
    for (int n = 1; n <= 30; ++n) {
        quiz.enterCorrect(n, n);
        test::letEventsRun();
    }
    // The handler is restored before any check or early return, so later tests get the previous
    // handler.
    QAccessible::installUpdateHandler(LateReader::before);
    // With no listener there is nothing heard to compare, and the test ends without checks.
    if (!heard.listening()) {
        return;
    }
    // Every counter is told once, in order. Told as notifications (before Qt 6.8), each is read
    // late as it was told; an announcement carries its text.
    QStringList counters, told;
    for (int n = 1; n <= 30; ++n) {
        // One counter per answer, from 49 down to 20.
        counters << QStringLiteral("Остават: %1").arg(50 - n);
    }
    for (const LateReader::Told& shown : LateReader::told) {
        told << shown.text;
    }
    // Announcements come as lines prefixed "news: ", six characters long, which mid(6) strips.
    for (const QString& line : heard.take()) {
        if (line.startsWith(QStringLiteral("news: "))) {
            told << line.mid(6);
        }
    }
    // Notifications come first, then announcements; together they must list each counter exactly
    // once and in order.
    EXPECT_EQ(told, counters);
    if (!LateReader::told.empty()) {
        // This only applies when notifications were used: 30 shown minus 20 held back leaves 10
        // read late.
        EXPECT_EQ(LateReader::readLate.size(), 10);
        EXPECT_EQ(LateReader::readLate, LateReader::toldThen);
    }
}
