/*
 * Checks the built-in quiz content through one shared ContentStore: fifty left phrases paired by
 * position with fifty right phrases that each end in exactly one blank, a third list that is
 * empty, and a fourth list of six lines. It also checks the flag lists and the twenty lines per
 * answer, the instruction text cut at CR LF, and exact lookup with firstMatch, including reads
 * outside a list. Last, every code point of the content must fall inside the glyph ranges the
 * browser build carries.
 */
#include "content/content_store.h"
#include "content/numbers.h"

#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

using content::ContentStore;
using content::itemAt;

namespace {

const ContentStore& builtin() {
    // A function-local static is built on the first call only, so every test reads the same store
    // and the content is loaded once.
    static const ContentStore store(content::builtinContent());
    return store;
}

} // namespace

TEST(Content, FiftyPairsEveryCapitalWithOneTrailingBlank) {
    const auto& left = builtin().danni(0);
    const auto& right = builtin().danni(1);
    ASSERT_EQ(left.size(), 50u);
    ASSERT_EQ(right.size(), 50u);
    // The last character must be a blank and the one before it must not be, so "Бойзи " passes
    // while "Бойзи  " fails the second check.
    for (const auto& capital : right) {
        ASSERT_GE(capital.size(), 2u);
        EXPECT_EQ(capital.back(), ' ') << capital;
        EXPECT_NE(capital[capital.size() - 2], ' ') << capital;
    }
    for (const auto& state : left) {
        EXPECT_NE(state.back(), ' ') << state;
    }
}

TEST(Content, PairsStandAtTheirPositions) {
    struct Pair {
        std::size_t at;
        const char *state, *capital;
    };
    // The last, pair 50, as it is stored.
    for (const Pair& p : {Pair{0, "Айдахо", "Бойзи "}, Pair{11, "Западна Вирджиния", "Чарлстън "},
                          Pair{22, "Мериленд", "Анаполис "}, Pair{25, "Мисури", "Джеферсън сити "},
                          Pair{36, "Охайо", "Калумбус "}, Pair{46, "Хавай", "Хонолулу "},
                          Pair{49, "Юта Солт", "Лейк Сити "}}) {
        EXPECT_EQ(builtin().danni(0)[p.at], p.state) << p.at;
        EXPECT_EQ(builtin().danni(1)[p.at], p.capital) << p.at;
    }
}

TEST(Content, UnusedListTitleAndGeometry) {
    EXPECT_TRUE(builtin().danni(2).empty());
    const auto& info = builtin().danni(3);
    ASSERT_EQ(info.size(), 6u);
    EXPECT_EQ(info[0],
              builtin().siteAddress() + " KEB по География - американски щати и техните столици");
    EXPECT_TRUE(builtin().siteAddress().ends_with(".example"));
    EXPECT_EQ(content::leadingNumber(info[1]), 11250);
    EXPECT_EQ(std::vector(info.begin() + 2, info.end()),
              (std::vector<std::string>{"120", "3135", "3360", "4575"}));
}

TEST(Content, FlagsAllZeroAndExtraLines) {
    const auto& pictureFlags = builtin().pictureFlags();
    ASSERT_EQ(pictureFlags.size(), 62u);
    EXPECT_EQ(pictureFlags[0], "Utochnenie dali ima grafika - 30 br");
    EXPECT_EQ(std::vector(pictureFlags.begin() + 1, pictureFlags.end()),
              std::vector<std::string>(61, "0"));

    const auto& flags = builtin().otgowor(0);
    ASSERT_EQ(flags.size(), 62u);
    EXPECT_EQ(flags[0], "Ima li obqsneniq");
    EXPECT_EQ(std::vector(flags.begin() + 1, flags.end()), std::vector<std::string>(61, "0"));
    // The number each answer's lines hold: k=30 gives 30, k=31 gives 20, k=40 gives 11, k=41 gives
    // 20 and k=50 gives 11, as checked again below.
    const auto expected = [](int k) { return k <= 30 ? k : k <= 40 ? 51 - k : 61 - k; };
    for (int k = 1; k <= 50; ++k) {
        const auto& lines = builtin().otgowor(k);
        ASSERT_EQ(lines.size(), 20u) << k;
        const std::string m = std::to_string(expected(k));
        EXPECT_EQ(lines[0], "Otgowor " + m);
        for (int i = 1; i < 20; ++i) {
            // Answer 6 is the one exception: its last line holds "5" instead of "6".
            const std::string want = (k == 6 && i == 19) ? "5" : m;
            EXPECT_EQ(lines[static_cast<std::size_t>(i)], want) << k << " item " << i;
        }
    }
    EXPECT_EQ(builtin().otgowor(31)[1], "20");
    EXPECT_EQ(builtin().otgowor(40)[1], "11");
    EXPECT_EQ(builtin().otgowor(41)[1], "20");
    EXPECT_EQ(builtin().otgowor(50)[1], "11");
    EXPECT_TRUE(builtin().otgowor(51).empty());
}

// Seven lines, each ended by CR LF; lines 2, 4 and 6 end with one blank. The lines' first words
// say which line is which.
TEST(Content, InstructionTextHasItsSevenLines) {
    const std::string& text = builtin().ukazanie();
    std::vector<std::string> lines;
    // Each search starts where the last line ended; for "a\r\nb\r\n" it pushes "a" and moves from
    // to 3, then pushes "b" and moves it to 6, the text's size.
    std::size_t from = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         end = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    // Text after the last CR LF is never pushed, so this check catches a final line that has no
    // ending.
    EXPECT_EQ(from, text.size()) << "a CR LF after the last line";
    ASSERT_EQ(lines.size(), 7u);
    const char* const firstWords[] = {"Това ",    "Трябва ", "дясното ", "Не ",
                                      "дясната ", "При ",    "брой "};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // rfind from position 0 can match only at 0, so this is a starts-with test.
        EXPECT_EQ(lines[i].rfind(firstWords[i], 0), 0u) << "line " << i + 1;
        EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos) << "line " << i + 1;
        const bool blankAtEnd = i == 1 || i == 3 || i == 5;
        EXPECT_EQ(lines[i].back() == ' ', blankAtEnd) << "line " << i + 1;
        // Together with the check above, a line may end with one blank but never with two.
        EXPECT_NE(lines[i].substr(lines[i].size() - 2), "  ") << "line " << i + 1;
    }
    EXPECT_EQ(lines[0], "Това е релационен тест.");
}

TEST(Content, FirstMatchFindsTheFirstOfDuplicates) {
    const ContentStore store(content::builtinContentWith({"А", "Б", "А"}, {"х ", "у ", "х "}));
    EXPECT_EQ(store.firstMatch(0, "А"), 0);
    EXPECT_EQ(store.firstMatch(0, "Б"), 1);
    EXPECT_EQ(store.firstMatch(1, "х "), 0);
    EXPECT_EQ(store.firstMatch(1, "х"), -1); // exact, trailing blank and all
    // itemAt returns an empty string for an index past the end or below zero instead of reading
    // out of range.
    EXPECT_EQ(itemAt(store.danni(0), 3), "");
    EXPECT_EQ(itemAt(store.danni(0), -1), "");
}

// The browser's program carries only some of its fonts' glyphs: every character of the content
// must be among them, or a phrase there would show boxes.
TEST(Content, EveryCharacterHasAGlyphInTheBrowsersFonts) {
    constexpr char32_t carried[] = {KEB_CARRIED_GLYPHS};
    const auto isCarried = [&](char32_t c) {
        // The carried values are read as inclusive low and high pairs, and i + 1 < size keeps each
        // pair's high end in bounds.
        for (std::size_t i = 0; i + 1 < std::size(carried); i += 2) {
            if (c >= carried[i] && c <= carried[i + 1]) {
                return true;
            }
        }
        // CR and LF are accepted outside the ranges because the instruction text ends its lines
        // with them.
        return c == U'\r' || c == U'\n';
    };
    const content::ContentTable table = content::builtinContent();
    // The site address, the instruction text and every entry of the danni and otgowor lists are
    // all checked.
    std::vector<std::string> texts = {table.siteAddress, table.ukazanie};
    for (const auto* lists : {&table.danni, &table.otgowor}) {
        for (const auto& list : *lists) {
            texts.insert(texts.end(), list.begin(), list.end());
        }
    }
    for (const std::string& text : texts) {
        // Decoding to UCS-4 checks whole code points, not UTF-8 bytes, and a failure prints the
        // code point in hex.
        for (const char32_t c : QString::fromUtf8(text).toUcs4()) {
            EXPECT_TRUE(isCarried(c)) << "U+" << std::hex << std::uint32_t(c) << " in " << text;
        }
    }
}
