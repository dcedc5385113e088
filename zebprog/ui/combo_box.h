#pragma once

#include <QComboBox>

#include <functional>
#include <optional>
#include <vector>

#include "zebprog/ui/control.h"
#include "zebprog/ui/list_entry.h"

class ZEBRec;
class ZEBEntryListModel;

struct ComboOptions {
    /// The user may type a text that is not in the list.
    bool freeText = false;
    bool notifiesChanges = false;
};

/// A drop-down list whose entries carry handles. Bound to an integer it edits the handle, bound to a string
/// the text. Read it with count(), itemText() and currentIndex(), but change it only through these
/// operations.
///
/// A value that is not in the list is kept: getValue() gives it back until something else is chosen, and its
/// entry is selected when it is added. Nothing else is ever selected merely by being added.
class ZEBComboBox : public ControlOf<QComboBox> {
public:
    explicit ZEBComboBox(const Place& where, ComboOptions options = {});

    using ZEBControl::view;

    /// 0 stands for no choice, which the user can go back to with Delete. An entry whose handle is 0 is
    /// selected by that value either way.
    bool zeroIsNoSelection = true;

    /// Drops the entries, the selection, a kept value and the default.
    void removeAll();
    // Each gives the new entry's index.
    int addAsLastWithHandle(const ZEBString& text, Handle handle);
    /// Sorts the entry, ignoring case, among those that follow the last one added as last.
    int addAscendingWithHandle(const ZEBString& text, Handle handle);
    /// The same for many at once, at about the cost of one. Use it for long lists.
    void addAscending(std::vector<ListEntry> entries);
    void removeEntry(int index);
    /// Adds or renames the entry of a saved record, or removes that of a deleted one.
    void updateRecInList(const ZEBRec& rec, const ZEBString& text, bool select);

    /// 0 when the index is out of range.
    Handle handleAt(int index) const;
    // Each gives an index, or -1.
    int locateHandle(Handle handle) const;
    /// Prefers an exact match to one that ignores case.
    int locateText(const ZEBString& text) const;

    // Selecting from code calls no select handler and announces no change.
    /// -1 selects nothing.
    void select(int index);
    void setValue(Handle handle);
    void setValue(const ZEBString& text);
    /// 0 when nothing is selected.
    Handle selectedHandle() const;
    /// The entry that a new record starts with when its field is 0 or empty.
    void setDefaultHandle(Handle handle) { defaultHandle_ = handle; }

    /// Calls `handler` after the user has chosen an entry.
    void onSelect(std::function<void()> handler);

    Binding binding() const override { return Binding::field; }
    void setGeneralValue(FieldRef value) override;
    /// Takes a ZEBInt or ZEBString variable too.
    void getValue(FieldRef value) override;
    bool hasValueChanged(FieldRef value) override;
    std::optional<ZEBString> inputFault() const override;
    void initNewValue(FieldRef value) override;
    /// A stored rectangle includes the open list, so the box takes only its top.
    void moveTo(FormRect rect) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int chosenIndex() const;
    Handle handleValue() const;
    ZEBString textValue() const;
    bool isKept(const ListEntry& entry) const;
    void forgetKeptValue();
    void showKeptValue();
    void changeEntries(const std::function<void()>& change, bool bringsKeptValue);

    ZEBEntryListModel* entries_;
    std::optional<Handle> keptHandle_;
    std::optional<ZEBString> keptText_;
    std::optional<Handle> defaultHandle_;
    bool editsHandle_ = false;
};
