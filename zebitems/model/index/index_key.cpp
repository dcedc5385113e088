#include "zebitems/model/index/index_key.h"

#include <algorithm>
#include <optional>

#include "zebitems/model/calendar/calendar_event.h"
#include "zebitems/model/index/key_part.h"
#include "zebprog/core/text.h"

namespace {

using KeyFields = std::vector<KeyField>;
using Info = AIndexTagInfo;

/// Amounts count as equal to the cent, so their bounds are widened by one.
constexpr double cent = 0.01;

bool IsBound(const ZEBFieldInfo& value) {
    return value.type() != FIELD_TYPE_HEADER;
}

double Slack(FieldType type) {
    return type == FIELD_TYPE_MONEY ? cent : 0;
}

/// Whether all keys within the bounds have one value here, so that the next field orders them. That never
/// holds for a text, whose stop takes in every text that begins with it.
bool IsPinned(const KeyBounds& bounds, FieldType type) {
    return type != FIELD_TYPE_STRING && Slack(type) == 0 && IsBound(bounds.start) && IsBound(bounds.stop) &&
           KeyNumber(bounds.start) == KeyNumber(bounds.stop);
}

ResultCode BuildEntry(const Info& info, const KeyRequest& request) {
    const std::uint32_t position = RecPosition(request.recNum);
    *request.result = {.recPosition = position, .word = position};
    KeyWriter key(*request.result, info.keySize);
    for (const KeyField& field : info.keyFields) {
        const auto value = request.rec->getFieldInfo(field.fieldNum);
        if (!value || request.rec->fieldType(field.fieldNum) != field.type) break;
        key.add(*value);
    }
    return RC_OK;
}

ResultCode BuildSearchKey(const Info& info, const KeyRange& range, INDEX_ENTRY_E& entry) {
    const KeyFields& fields = info.keyFields;
    entry = {};
    if (range.empty() || !IsBound(range.front().start)) return RC_NO_SEARCH_KEY;
    KeyWriter key(entry, info.keySize);
    bool ordersRange = true;
    for (std::size_t at = 0; at < fields.size(); ++at) {
        const FieldType type = fields[at].type;
        ordersRange = ordersRange && at < range.size() && IsBound(range[at].start);
        if (!ordersRange) {
            key.add(LowestKeyValue(type));
            continue;
        }
        const ZEBFieldInfo& start = range[at].start;
        if (const auto* text = start.as<ZEBString>()) {
            // Most texts fit whole, and then the value is shared rather than copied.
            const QStringView uncut = UncutStart(KeyTextOf(*text), key.textRoom());
            key.add({type, uncut.size() == text->size() ? *text : uncut.toString()});
        } else {
            key.add(type == FIELD_TYPE_MONEY ? ZEBFieldInfo(type, ZEBMoney{KeyNumber(start) - cent}) : start);
        }
        ordersRange = IsPinned(range[at], type);
    }
    return RC_OK;
}

/// The order that CompareText gives two texts of plain ASCII, where folding the case is lowering A to Z.
/// Read from the bytes as they stand, since entries are compared at every step of a search of the index.
/// Nothing when a byte beyond ASCII comes before the texts differ.
std::optional<ResultCode> CompareAscii(QByteArrayView a, QByteArrayView b) {
    const auto fold = [](unsigned char byte) { return byte >= 'A' && byte <= 'Z' ? byte | 0x20 : byte; };
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype at = 0; at < common; ++at) {
        const auto x = static_cast<unsigned char>(a[at]);
        const auto y = static_cast<unsigned char>(b[at]);
        if ((x | y) > lastAscii) return std::nullopt;
        if (const ResultCode order = KeyOrder(fold(x), fold(y)); order != RC_EQUAL) return order;
    }
    // Whatever follows the common start, the shorter text comes first.
    return KeyOrder(a.size(), b.size());
}

ResultCode CompareParts(const KeyPart& a, const KeyPart& b, FieldType type) {
    if (type != FIELD_TYPE_STRING) return KeyOrder(a.number, b.number);
    if (const auto order = CompareAscii(a.text, b.text)) return *order;
    if (a.text == b.text) return RC_EQUAL;
    return KeyOrder(CompareText(KeyText(a.text).view(), KeyText(b.text).view()), 0);
}

ResultCode CompareEntries(const Info& info, const KeyRequest& request) {
    KeyReader entry(*request.entry, info.keySize);
    KeyReader other(*request.other, info.keySize);
    for (const KeyField& field : info.keyFields) {
        const ResultCode order = CompareParts(entry.next(field.type), other.next(field.type), field.type);
        if (order != RC_EQUAL) return order;
    }
    return request.ignorePosition ? RC_EQUAL : KeyOrder(request.entry->word, request.other->word);
}

ResultCode TestPart(const KeyPart& part, const KeyBounds& bounds, FieldType type) {
    if (type != FIELD_TYPE_STRING) {
        if (IsBound(bounds.stop) && part.number > KeyNumber(bounds.stop) + Slack(type)) return RC_GREATER;
        return IsBound(bounds.start) && part.number < KeyNumber(bounds.start) - Slack(type) ? RC_LESS : RC_OK;
    }
    // Both bounds count as far as a key keeps of a text, so a key that begins with the first 22 characters of
    // the stop text is not beyond it.
    const KeyText key(part.text);
    if (const auto* stop = bounds.stop.as<ZEBString>()) {
        const QStringView kept = KeyTextOf(*stop);
        if (CompareText(FirstChars(key.view(), CharCount(kept)), kept) > 0) return RC_GREATER;
    }
    const auto* start = bounds.start.as<ZEBString>();
    return start && CompareText(key.view(), UncutStart(KeyTextOf(*start), part.textRoom)) < 0 ? RC_LESS
                                                                                              : RC_OK;
}

ResultCode TestRange(const Info& info, const KeyRange& range, const INDEX_ENTRY_E& entry) {
    const KeyFields& fields = info.keyFields;
    KeyReader key(entry, info.keySize);
    bool ordersRange = true;
    for (std::size_t at = 0; at < std::min(fields.size(), range.size()); ++at) {
        const FieldType type = fields[at].type;
        const KeyPart part = key.next(type);
        if (!part.isPresent) break;
        if (const ResultCode place = TestPart(part, range[at], type); place != RC_OK)
            return ordersRange ? place : RC_KEY_DIFFERS;
        ordersRange = ordersRange && IsPinned(range[at], type);
    }
    return RC_OK;
}

int KeySizeFor(const KeyFields& fields) {
    int size = 0;
    for (const KeyField& field : fields) size += KeySizeOf(field.type);
    return std::min(size, GENERAL_ITEM_INDEX_ENTRY_KEY_SIZE);
}

}  // namespace

AIndexTagInfo::AIndexTagInfo(std::vector<KeyField> fields)
    : keyFields(std::move(fields)), keySize(KeySizeFor(keyFields)) {}

ZEBString AIndexTagInfo::quickListText(const ZEBRec& rec) const {
    return ZEBCalendarEvent::isEventRec(rec) ? ZEBCalendarEvent::of(rec).makeQuickListLine()
                                             : rec.dataString(nullptr, DataForm::brief);
}

const std::vector<KeyField>* KeyFieldsOf(const INDEX_TAG* tag) {
    if (!tag || tag->keyCallback != ItemIndexKeyCallback || tag->isQuickList()) return nullptr;
    return &static_cast<const AIndexTagInfo&>(*tag->tagInfo).keyFields;
}

bool IsKeyType(FieldType type) {
    return IsIntType(type) || type == FIELD_TYPE_STRING || type == FIELD_TYPE_DATE ||
           type == FIELD_TYPE_TIME || type == FIELD_TYPE_MONEY || type == FIELD_TYPE_NUMBER ||
           type == FIELD_TYPE_DURATION;
}

ResultCode ItemIndexKeyCallback(KeyCommand command, const INDEX_TAG& tag, const KeyRequest& request) {
    const auto& info = static_cast<const AIndexTagInfo&>(*tag.tagInfo);
    const KeyRange* range = request.range;
    switch (command) {
        case KEY_BUILD_ENTRY:
            return request.recType == tag.recType ? BuildEntry(info, request) : RC_NOT_FOUND;
        case KEY_COMPARE: return CompareEntries(info, request);
        case KEY_TEST_RANGE: return range ? TestRange(info, *range, *request.entry) : RC_OK;
        case KEY_BUILD_SEARCH_KEY:
            return range ? BuildSearchKey(info, *range, *request.result) : RC_NO_SEARCH_KEY;
        case KEY_COMPARE_WITH_STOP:
            if (!range) return RC_OK;
            return TestRange(info, *range, *request.entry) == RC_GREATER ? RC_GREATER : RC_EQUAL;
    }
    return RC_UNKNOWN_COMMAND;
}
