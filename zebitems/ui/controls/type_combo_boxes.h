#pragma once

#include <QPointer>

#include "zebitems/ui/controls/sub_item_list.h"
#include "zebprog/ui/combo_box.h"

// Combo boxes whose choice decides what a companion control lists.

/// A list of record types. Choosing one fills the companion with the names of that type's fields.
class ZEBRecTypeComboBoxWithFieldList : public ZEBComboBox {
public:
    /// The companion is the combo box of the same form that has the special control id `companionId`.
    ZEBRecTypeComboBoxWithFieldList(const Place& where, int companionId);

    /// Null when the form has none.
    ZEBComboBox* getFieldNameComboBox();

    void setGeneralValue(FieldRef value) override;

private:
    ZEBComboBox* refillCompanion();

    int companionId_;
};

/// A combo box whose choice the sub-records of a list depend on.
class ZEBComboBoxWithSubItemList : public ZEBComboBox {
public:
    ZEBComboBoxWithSubItemList(const Place& where, ZEBSubItemList* companion);

    /// Destroys the companion's sub-records, and writes the choice into the bound field at once.
    void resetFieldArray();

private:
    QPointer<ZEBSubItemList> companion_;
};
