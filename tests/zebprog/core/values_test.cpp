/*
 * Pins down how typed text becomes dates, times, durations and numbers, and how those values are
 * shown, coded, calculated with, compared and packed. The parsing tests feed tables through
 * ExpectReadings, which parses a text, compares what is shown, and parses that again. The
 * remaining tests call the value types and text functions directly. The clock and the default date
 * format are shared state, so the test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <QScopeGuard>

#include "tests/support/message_log.h"
#include "zebprog/core/clock.h"
#include "zebprog/core/field_info.h"

namespace {

constexpr const char* refused = nullptr;

struct Typed {
    const char* typed;
    const char* shown;
};

// Runs each typed text through parse and expects either the shown text or a refusal. The
// comparison with refused is one of pointers, so an expected "" still means a successful reading
// with empty text.
void ExpectReadings(FieldType type, std::initializer_list<Typed> cases) {
    for (const auto& [typed, shown] : cases) {
        const auto value = ZEBFieldInfo::parse(type, typed);
        ASSERT_EQ(value.has_value(), shown != refused) << typed;
        if (!value) continue;
        EXPECT_EQ(value->text(), shown) << typed;
        // What is shown must itself be readable and give the same value, or showing a record and
        // saving it again would alter it.
        EXPECT_TRUE(ZEBFieldInfo::parse(type, value->text()).value().value() == value->value()) << typed;
    }
}

TEST(Parsing, Dates) {
    // "12/24" has no year and takes it from the clock, so the clock is fixed in 2031 to keep the
    // expected text stable.
    const Clock before = SetClock([] { return QDateTime(QDate(2031, 6, 1), QTime(9, 0)); });
    const auto restore = qScopeGuard([&] {
        SetClock(before);
        ZEBDate::setDefaultFormat(ZEBDate::Format::monthDayYear);
    });
    // Two-digit years do not share one century: 98 gives 1998, 05 gives 2005, but 10 gives 1910.
    // Years outside 1900 to 2075 are refused, as is 29 February 1900, which was no leap year.
    ExpectReadings(FIELD_TYPE_DATE, {{" ", ""},
                                     {"3/5/98", "03/05/1998"},
                                     {"3-5-05", "03/05/2005"},
                                     {"3.5.10", "03/05/1910"},
                                     {"12/24", "12/24/2031"},
                                     {"2024-02-29", "02/29/2024"},
                                     {"5 March 1998", "03/05/1998"},
                                     {"mar 5, 1998", "03/05/1998"},
                                     {"2/29/1900", refused},
                                     {"4/31/2000", refused},
                                     {"13/1/2000", refused},
                                     {"1/1/2076", refused},
                                     {"1/1/0098", refused},
                                     {"1/1/x", refused},
                                     {"7", refused},
                                     {"?", refused}});
    ZEBDate::setDefaultFormat(ZEBDate::Format::dayMonthYear);
    // The default format decides how 13/1 is read, but a text that starts with a four-digit year
    // is read year first under it too: 2000-01-02 is 2 January.
    ExpectReadings(FIELD_TYPE_DATE, {{"13/1/2000", "13/01/2000"}, {"2000-01-02", "02/01/2000"}});
    ZEBDate::setDefaultFormat(ZEBDate::Format::yearMonthDay);
    ExpectReadings(FIELD_TYPE_DATE, {{"98-3-5", "1998-03-05"}, {"5 Mar 98", "1998-03-05"}});
}

TEST(Parsing, TimesAndDurations) {
    // Midnight is shown with hour 24, so 12:05 am becomes 24:05, while empty input stays empty and
    // is not taken for midnight.
    ExpectReadings(FIELD_TYPE_TIME, {{"", ""},
                                     {"2:30pm", "14:30"},
                                     {"9 A.M.", "09:00"},
                                     {"930", "09:30"},
                                     {"12:05 am", "24:05"},
                                     {"12pm", "12:00"},
                                     {"0:00", "24:00"},
                                     {"25:00", refused},
                                     {"9:60", refused},
                                     {"13pm", refused}});
    EXPECT_EQ(ZEBTime(0, 5).text(ZEBTime::Format::twelveHour), "12:05 AM");
    EXPECT_EQ(ZEBTime(12, 5).text(ZEBTime::Format::twelveHour), "12:05 PM");
    // A bare number counts minutes, so 90 is 1:30, and empty input is a duration of zero. The sign
    // must survive when the hours are 0, as in -0:45.
    ExpectReadings(FIELD_TYPE_DURATION, {{"", "0:00"},
                                         {"1h30", "1:30"},
                                         {"1.5 hours", "1:30"},
                                         {"2h 5 min", "2:05"},
                                         {"90", "1:30"},
                                         {"-0:45", "-0:45"},
                                         {"100:00", "100:00"},
                                         {"1:75", refused},
                                         {"-", refused},
                                         {"99999999999h", refused}});
}

TEST(Parsing, Numbers) {
    ExpectReadings(FIELD_TYPE_INT, {{"", "0"},
                                    {"-2,147,483,648", "-2147483648"},
                                    {"2147483648", refused},
                                    {"1.5", refused},
                                    {"12x", refused}});
    // Parentheses mean a negative amount. A comma must group thousands, so "1,5" is refused rather
    // than read as 1.5 or 15, and an amount that rounds to nothing is shown without a minus sign.
    ExpectReadings(FIELD_TYPE_MONEY, {{"1,234.50", "1234.50"},
                                      {"-$5", "-5.00"},
                                      {"(12.30)", "-12.30"},
                                      {"7 €", "7.00"},
                                      {"-0.001", "0.00"},
                                      {"1,5", refused},
                                      {"$", refused},
                                      {"1e300", refused}});
    ExpectReadings(FIELD_TYPE_NUMBER, {{".1", "0.1"},
                                       {"1000000", "1000000"},
                                       {"1e300", "1e+300"},
                                       {"1e999", refused},
                                       {"nan", refused},
                                       {"inf", refused}});
    // As doubles, 0.1 + 0.2 and 0.3 differ in their last digits, so amounts need this comparison
    // instead of ==. A whole cent still counts as a difference.
    EXPECT_TRUE(CompareMoney(0.1 + 0.2, 0.3));
    EXPECT_FALSE(CompareMoney(0.31, 0.3));
}

TEST(Codes, AreTheStoredOnes) {
    EXPECT_EQ(ZEBDate(1, 1, 1900).code(), 10);
    // The two ends fit 31 codes for each month, starting at 10: 2111 months * 31 + 30 + 10 =
    // 65481. A plain count of days would end at 64292.
    EXPECT_EQ(ZEBDate(31, 12, 2075).code(), 65481);
    EXPECT_FALSE(ZEBDate(1, 1, 2076).isSet());
    // 23 * 60 + 59 is 1439, and the codes start at 10 here too. A code below that, such as 5, is
    // kept and shown as "?".
    EXPECT_EQ(ZEBTime(23, 59).code(), 1449);
    EXPECT_EQ(ZEBDate::fromCode(5).text(), "?");
    EXPECT_EQ(ZEBTime::fromCode(5).text(), "?");
}

TEST(DateArithmetic, KeepsToTheCalendarAndTheRange) {
    const struct {
        ZEBDate from;
        Period period;
        int count;
        ZEBDate expected;
    } cases[] = {
        {{28, 2, 1900}, Period::daily, 1, {1, 3, 1900}},
        {{28, 12, 1999}, Period::weekly, 1, {4, 1, 2000}},
        {{31, 1, 2000}, Period::monthly, 1, {29, 2, 2000}},
        {{29, 2, 2000}, Period::yearly, -1, {28, 2, 1999}},
        {{31, 12, 2075}, Period::daily, 1, {31, 12, 2075}},
        {{1, 1, 1900}, Period::monthly, -1, {1, 1, 1900}},
        {{1, 1, 2000}, Period::yearly, INT_MAX, {1, 1, 2000}},
        {{}, Period::daily, 1, {}},
    };
    for (const auto& [from, period, count, expected] : cases) {
        ZEBDate date = from;
        // The result tells whether the date moved. A step that would leave 1900 to 2075, even one
        // of INT_MAX years, returns false and leaves the date alone; a day the target month lacks
        // becomes its last, as 31 January does in February.
        EXPECT_EQ(date.addPeriod(period, count), expected != from) << from.code();
        EXPECT_EQ(date.text(), expected.text());
    }
    // 2 January 2000 was a Sunday, so the week counts from Sunday as 1.
    EXPECT_EQ(ZEBDate(2, 1, 2000).dayOfWeek(), 1);
    EXPECT_EQ(ZEBDate::daysBetweenDates({1, 3, 2000}, {1, 2, 2000}), -29);
    // The day of the month plays no part: December to June is 6, though barely five months lie
    // between these dates.
    EXPECT_EQ(ZEBDate::monthsBetweenDates({31, 12, 1999}, {1, 6, 2000}), 6);

    ZEBDuration overnight;
    // An end before the start belongs to the next day: 60 minutes to midnight plus 30 after it.
    overnight.setFromStartTimeAndEndTime({23, 0}, {0, 30});
    EXPECT_EQ(overnight.minutes(), 90);
}

TEST(Texts, IgnoreCaseBeyondAsciiAndNeverSplitACharacter) {
    EXPECT_TRUE(SameText(u"ÉMILE", u"émile"));
    EXPECT_TRUE(TextStartsWith(u"Ångström", u"åNG"));
    EXPECT_TRUE(TextStartsWith(ZEBString(), u""));
    EXPECT_FALSE(TextStartsWith(u"Ab", u"abc"));
    EXPECT_TRUE(TextContains(u"Σοφία", u"ΦΊ"));
    // The emoji takes two UTF-16 units but counts as one character, so two characters are three
    // units here.
    EXPECT_EQ(LeftChars(u"a😀b", 2), "a😀");
    EXPECT_EQ(CharCount(u"a😀b"), 3);
    EXPECT_EQ(FormatName("", "Ada", " ", "Lovelace", "Jr."), "Ada Lovelace, Jr.");
    EXPECT_EQ(FormatName("", "", "", "", "Jr."), "Jr.");

    ZEBPackBuffer key;
    ZEBFieldInfo(FIELD_TYPE_STRING, ZEBString("aéé")).packField(key, 5);
    // The limit of 5 bytes includes the closing zero. "aéé" needs 5 bytes before it, so the last é
    // goes as a whole, leaving 3 bytes and the zero.
    EXPECT_EQ(key.data().toByteArray(), QByteArray("aé", 4));
}

TEST(Texts, MatchPatterns) {
    const struct {
        ZEBString pattern, text;
        bool matches;
    } cases[] = {
        {"sm*th", "SMITH", true},
        {"*ab", "aaab", true},
        {"a?c", "a😀c", true},
        {"a*", "ba", false},
        {"a?", "a", false},
        {"*", "", true},
        {"a\\*", "a*", true},
        {"a\\*", "ab", false},
        {ZEBString("*a").repeated(40) + "b", ZEBString(200, 'a'), false},
    };
    // The last case, forty times "*a" against 200 letters without a b, would take a matcher that
    // retries each star in turn practically forever.
    for (const auto& [pattern, text, matches] : cases)
        EXPECT_EQ(IsMatch(pattern, text), matches) << pattern.toStdString();
}

TEST(PackBuffer, ReadingPastTheEndFailsACheckAndStaysPut) {
    MessageLog messages;
    ZEBPackBuffer buffer(QByteArrayView("\x01\x02\x03"));
    // Four bytes are asked of three, so the read fails its check and returns 0. The next read
    // still starts at the first byte and takes the low byte first.
    messages.expectCheck("curOffset + Size <= bufferSize");
    EXPECT_EQ(buffer.get<std::int32_t>(), 0);
    EXPECT_EQ(buffer.get<std::uint16_t>(), 0x0201);
}

}  // namespace
