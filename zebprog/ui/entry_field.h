#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

#include "zebprog/core/field_info.h"
#include "zebprog/ui/control.h"

struct EntryOptions {
    FieldType type = FIELD_TYPE_STRING;
    /// How much the user may type; 0 for no limit. A longer stored text is shown whole.
    int maxLength = 0;
    /// A change is announced when the user leaves the field or presses Enter.
    bool notifiesChanges = false;
};

/// Edits a plain value of any type as a line of text. A value that is only shown is never changed, even when
/// its text would read back differently or not at all.
class ZEBEntryField : public ControlOf<QLineEdit> {
public:
    explicit ZEBEntryField(const Place& where, EntryOptions options = {});

    FieldType fieldType() const { return type_; }
    /// Shows a ZEBString, ZEBInt, ZEBDate, ...
    void setValue(const ZEBFieldInfo::Value& value);
    /// The text as a `Value`; blank when it is none.
    template <class Value>
    Value value() {
        Value result{};
        getValue(result);
        return result;
    }
    /// Calls `handler` after each change that the user makes to the text.
    void onEdit(std::function<void()> handler);

    Binding binding() const override { return Binding::field; }
    void setGeneralValue(FieldRef value) override;
    /// Takes a variable too: getValue(date). Text that is no value of its type leaves it alone.
    void getValue(FieldRef value) override;
    bool hasValueChanged(FieldRef value) override;
    std::optional<ZEBString> inputFault() const override;
    void finishEditing() override;
    void lockInput(bool locked) override;

private:
    void showText(const ZEBString& text);

    FieldType type_;
    int limit_;
    ZEBString shown_;
    ZEBString announced_;
};

struct MultiLineOptions {
    bool wordWrap = true;
    /// Tab types a tab, instead of moving to the next control.
    bool acceptsTab = false;
    bool notifiesChanges = false;
};

/// Edits a text of several lines.
class ZEBMultiLineEntryField : public ControlOf<QPlainTextEdit> {
public:
    explicit ZEBMultiLineEntryField(const Place& where, MultiLineOptions options = {});

    void setValue(const ZEBString& text);
    /// Until the user edits it, exactly what setValue() was given, whatever its line ends.
    ZEBString value() const;

    Binding binding() const override { return Binding::field; }
    void setGeneralValue(FieldRef value) override;
    void getValue(FieldRef value) override;
    bool hasValueChanged(FieldRef value) override;
    void finishEditing() override;
    void lockInput(bool locked) override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    ZEBString given_;
    ZEBString shown_;
    ZEBString announced_;
};
