#pragma once

#include <QListWidget>

#include <functional>

#include "zebprog/ui/control.h"
#include "zebprog/ui/list_entry.h"

/// A list whose entries carry handles. Bound to an integer it edits the selected handle.
class ZEBListBox : public ControlOf<QListWidget> {
public:
    explicit ZEBListBox(const Place& where);

    void removeAll() { clear(); }
    int addAsLastWithHandle(const ZEBString& text, Handle handle);
    /// An index past the end appends. Gives the entry's index.
    int insertWithHandle(int index, const ZEBString& text, Handle handle);
    void removeEntry(int index);
    ZEBString itemText(int index) const;
    void setItemText(int index, const ZEBString& text);

    /// 0 when the index is out of range.
    Handle handleAt(int index) const;
    /// The entry's index, or -1. `insertAt` gets the index at which the handle belongs in ascending order.
    int locateHandle(Handle handle, int* insertAt = nullptr) const;
    /// -1 selects nothing.
    void select(int index);
    /// 0 when nothing is selected.
    Handle selectedHandle() const;

    /// Sets what a double click on an entry and Enter do.
    void onEnter(std::function<void()> handler) { enter_ = std::move(handler); }

    Binding binding() const override { return Binding::field; }
    void setGeneralValue(FieldRef value) override;
    void getValue(FieldRef value) override;
    bool hasValueChanged(FieldRef value) override;
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> enter_;
};
