/*
 * Shows stored values as editable text and reads them back without altering those that the user
 * left alone. Both fields remember the text that they last showed and the text that they last
 * announced. Showing a value sets both, so it is not taken for an edit; finishEditing() compares
 * with the announced text and so reports each change once.
 */
#include "zebprog/ui/entry_field.h"

#include <QValidator>

#include <algorithm>
#include <limits>

#include "zebprog/core/check.h"

namespace {

/// A line edit cuts at its limit in 16-bit units, which can leave half of a character behind.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;

    // With a limit of 3, "ab" and a character of two units are cut to "ab" and a high surrogate.
    // The cursor is then at 3, so the half goes and the cursor moves to 2. The answer is always
    // Acceptable, since a line edit holds editingFinished back on Enter for anything less.
    State validate(QString& text, int& cursor) const override {
        const bool afterHalf = cursor > 0 && cursor <= text.size() && text.at(cursor - 1).isHighSurrogate() &&
                               (cursor == text.size() || !text.at(cursor).isLowSurrogate());
        if (afterHalf) text.remove(--cursor, 1);
        return Acceptable;
    }
};

// Records, arrays and pack objects are reported and give nothing, which makes the callers leave
// field and value as they are.
std::optional<ZEBFieldInfo> PlainValue(FieldRef value) {
    const bool isPlain =
        value && !value.as<ZEBRec>() && !value.as<ZEBRecArray>() && !value.as<ZEBPackObject>();
    if (!Check(isPlain, "FALSE", "Illegal Field Type in ZEBEntryField")) return std::nullopt;
    return ZEBFieldInfo(value);
}

ZEBString* TextOf(FieldRef value) {
    auto* text = value.as<ZEBString>();
    Check(text, "FieldType == FIELD_TYPE_STRING", "Illegal Field Type in ZEBMultiLineEntryField");
    return text;
}

}  // namespace

// A maxLength of 0 or less becomes the largest int, so showText() can compare lengths without a
// special case.
ZEBEntryField::ZEBEntryField(const Place& where, EntryOptions options)
    : ControlOf(where),
      type_(options.type),
      limit_(options.maxLength > 0 ? options.maxLength : std::numeric_limits<int>::max()) {
    notifiesChanges = options.notifiesChanges;
    setMaxLength(limit_);
    setValidator(new WholeCharacters(this));
    connect(this, &QLineEdit::editingFinished, this, [this] { finishEditing(); });
}

void ZEBEntryField::showText(const ZEBString& shown) {
    // Set before the early return, so that text which the user typed and then saved counts as
    // shown from now on.
    shown_ = announced_ = shown;
    // Showing the same text again, as after a save, leaves the cursor where the user has it.
    if (shown == text()) return;
    // Without this, setText() would cut a stored text. With a limit of 10, a text of 14 raises it
    // to 14, and a later one of 5 brings it back to 10.
    setMaxLength(std::max(limit_, static_cast<int>(shown.size())));
    setText(shown);
    // A long text shows its start, unless the user is about to type on at its end.
    if (!hasFocus()) setCursorPosition(0);
}

// Leaves type_ alone, unlike setGeneralValue(), so inputFault() goes on judging by the type that
// the field already had.
void ZEBEntryField::setValue(const ZEBFieldInfo::Value& value) {
    showText(std::visit(
        []<class Value>(const Value& held) {
            if constexpr (std::is_same_v<Value, std::monostate>) {
                return ZEBString();
            } else if constexpr (std::is_same_v<Value, ZEBString>) {
                return held;
            } else {
                return held.text();
            }
        },
        value));
}

void ZEBEntryField::onEdit(std::function<void()> handler) {
    // textEdited comes only from the user's edits, so showText() does not call the handler.
    connect(this, &QLineEdit::textEdited, this, std::move(handler));
}

void ZEBEntryField::setGeneralValue(FieldRef value) {
    if (const auto plain = PlainValue(value)) {
        type_ = value.type();
        showText(plain->text());
    }
}

void ZEBEntryField::getValue(FieldRef value) {
    const auto plain = PlainValue(value);
    // Equal text means nothing was edited. Returning here keeps whatever part of the value its
    // text does not show.
    if (!plain || plain->text() == text()) return;
    if (const auto typed = ZEBFieldInfo::parse(value.type(), text())) typed->assignTo(value);
}

bool ZEBEntryField::hasValueChanged(FieldRef value) {
    const auto plain = PlainValue(value);
    if (!plain || plain->text() == text()) return false;
    const auto typed = ZEBFieldInfo::parse(value.type(), text());
    // Text that cannot be read counts as a change, but another spelling of the same value does
    // not.
    return !typed || typed->value() != plain->value();
}

std::optional<ZEBString> ZEBEntryField::inputFault() const {
    // The order matters: a stored text that was merely shown is no fault, even when it would not
    // parse.
    if (text() == shown_ || type_ == FIELD_TYPE_HEADER || ZEBFieldInfo::parse(type_, text())) return {};
    return ZEBFieldInfo::expectedForm(type_);
}

void ZEBEntryField::finishEditing() {
    // After "5" was shown, typing "7" and pressing Enter announces "7"; leaving the field then
    // finds the same text and stays silent. Faulty text is not recorded as announced, so its
    // correction still can be.
    if (text() == announced_ || inputFault()) return;
    announced_ = text();
    notifyChanged();
}

void ZEBEntryField::lockInput(bool locked) {
    setReadOnly(locked);
    ShowReadOnly(*this, locked);
}

ZEBMultiLineEntryField::ZEBMultiLineEntryField(const Place& where, MultiLineOptions options)
    : ControlOf(where) {
    notifiesChanges = options.notifiesChanges;
    setLineWrapMode(options.wordWrap ? WidgetWidth : NoWrap);
    setTabChangesFocus(!options.acceptsTab);
}

void ZEBMultiLineEntryField::setValue(const ZEBString& text) {
    // Setting the text moves the cursor to the start and empties the undo history, so equal text
    // is not set again.
    if (text != toPlainText()) setPlainText(text);
    given_ = text;
    // Read back from the editor, which may change line ends: "a\r\nb" comes back as "a\nb".
    // value() compares with this form and then returns given_ with its original line ends.
    shown_ = announced_ = toPlainText();
}

ZEBString ZEBMultiLineEntryField::value() const {
    const ZEBString text = toPlainText();
    return text == shown_ ? given_ : text;
}

void ZEBMultiLineEntryField::setGeneralValue(FieldRef value) {
    if (const ZEBString* text = TextOf(value)) setValue(*text);
}

void ZEBMultiLineEntryField::getValue(FieldRef value) {
    if (ZEBString* text = TextOf(value)) *text = this->value();
}

bool ZEBMultiLineEntryField::hasValueChanged(FieldRef value) {
    const ZEBString* text = TextOf(value);
    return text && *text != this->value();
}

void ZEBMultiLineEntryField::finishEditing() {
    // The flag is tested first, because toPlainText() builds the whole text anew.
    if (!notifiesChanges || toPlainText() == announced_) return;
    announced_ = toPlainText();
    notifyChanged();
}

void ZEBMultiLineEntryField::lockInput(bool locked) {
    setReadOnly(locked);
    ShowReadOnly(*this, locked);
}

// A plain text edit has no editingFinished signal, so losing the focus stands in for it.
void ZEBMultiLineEntryField::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    finishEditing();
}
