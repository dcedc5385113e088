// An event's line in a quick list holds all that the calendar needs to place it, as nine words.

#include <utility>

#include "zebitems/model/calendar/calendar_event.h"

namespace {

/// What keeps `next` from changing the meaning of `word` once the blanks between them are gone.
const char* Joint(QStringView word, QChar next) {
    // Two numbers get the first one's unit between them.
    if (next.isDigit() && !word.isEmpty() && word.back().isDigit()) return "M";
    // The minutes of "15 m or so" must not become months: "15morso" would read back as 15 months, where the
    // record itself reads 15 minutes.
    const bool endsInMinutes =
        word.size() >= 2 && word[word.size() - 2].isDigit() && SameText(word.last(1), u"m");
    return endsInMinutes && SameText({&next, 1}, u"o") ? "," : "";
}

/// The lead as one word.
ZEBString LeadWord(const ZEBString& lead) {
    ZEBString word;
    bool afterBlank = false;
    for (const QChar character : lead) {
        if (!character.isSpace()) {
            if (afterBlank) word += Joint(word, character);
            word += character;
        }
        afterBlank = character.isSpace();
    }
    return word;
}

class WordReader {
public:
    explicit WordReader(QStringView text) : rest_(text) {}

    /// Empty when there are no more.
    QStringView word() {
        rest_ = rest_.trimmed();
        const qsizetype blank = rest_.indexOf(u' ');
        const QStringView word = blank < 0 ? rest_ : rest_.first(blank);
        rest_ = rest_.sliced(word.size());
        return word;
    }

    template <class Number>
    Number number() {
        const QStringView text = word();
        bool isNumber = true;
        const qlonglong value = text.isEmpty() ? 0 : text.toLongLong(&isNumber);
        if (isNumber && std::in_range<Number>(value)) return static_cast<Number>(value);
        isGarbled_ = true;
        return 0;
    }

    ZEBDate date() { return ZEBDate::fromCode(number<std::uint16_t>()); }
    bool isGarbled() const { return isGarbled_; }

private:
    QStringView rest_;
    bool isGarbled_ = false;
};

}  // namespace

ZEBString ZEBCalendarEvent::makeQuickListLine() const {
    return ZEBString::asprintf("%u %d %d %u %d %d %d %d ", associatedRecNum, date.code(), time.code(), person,
                               static_cast<int>(recurrence), from.code(), until.code(),
                               static_cast<int>(frequency)) +
           LeadWord(lead);
}

ZEBCalendarEvent ZEBCalendarEvent::readQuickListLine(RecNum recNum, QStringView text) {
    WordReader reader(text);
    ZEBCalendarEvent event;
    event.recNum = recNum;
    event.associatedRecNum = reader.number<RecNum>();
    event.date = reader.date();
    event.time = ZEBTime::fromCode(reader.number<std::uint16_t>());
    event.person = reader.number<RecNum>();
    event.recurrence = static_cast<Period>(reader.number<std::int32_t>());
    event.from = reader.date();
    event.until = reader.date();
    event.frequency = static_cast<ReminderFrequency>(reader.number<std::int32_t>());
    event.lead = reader.word().toString();
    if (reader.isGarbled() || recNum == 0) event.associatedRecNum = 0;
    return event;
}
