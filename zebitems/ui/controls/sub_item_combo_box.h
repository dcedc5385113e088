#pragma once

#include "zebitems/ui/controls/headings.h"
#include "zebitems/ui/controls/list_handler.h"
#include "zebprog/ui/combo_box.h"

/// Lists the sub-records of an array in a drop-down, with an Add New button. It never reports a change.
class ZEBSubItemComboBox : public ZEBComboBox {
public:
    ZEBSubItemComboBox(const Place& where, int buttonId);

    void setGeneralValue(FieldRef value) override;
    void getValue(FieldRef value) override;
    bool hasValueChanged(FieldRef value) override;
    void initNewValue(FieldRef) override {}
    /// Locks only its Add New button: choosing an entry changes nothing.
    void lockInput(bool locked) override;

private:
    void addNew();

    ControlHeader header_;
    ShownArray array_;
    bool locked_ = false;
};
