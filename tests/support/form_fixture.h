#pragma once

#include <QStringList>

#include <memory>

#include "tests/support/data_fixture.h"
#include "tests/support/ui_driver.h"
#include "zebitems/ui/browse/item_browse_window.h"
#include "zebitems/ui/form/general_item_view.h"

class QComboBox;
class QListWidget;

/// A test of record windows on stored views.
class FormTest : public DataTest {
protected:
    /// Stores a view whose controls, unless they have a rectangle, stand one below the other. Without `type`
    /// it defines a new one.
    RecPtr<AItemViewItem> addForm(const ZEBString& name, std::vector<ViewControl> controls, RecType type = 0);
    /// The same, giving the new type.
    RecType defineForm(const ZEBString& name, std::vector<ViewControl> controls);
    /// An entry field with a heading, and a new field of that name.
    static ViewControl entry(const ZEBString& name, FieldType type = FIELD_TYPE_STRING,
                             int specialFieldId = 0);
    /// A control of `type` for a new array field.
    static ViewControl arrayControl(const ZEBString& name, RecType subType,
                                    ControlType type = CONTROL_TYPE_SUBITEMLIST);

    /// A "Browse Items" window on `rec` that is open without running modally.
    static std::unique_ptr<ZEBItemBrowseWindow> open(ZEBRec& rec, std::unique_ptr<ZEBRecView> view = nullptr);

    UiDriver ui;
};

/// The control at a position of the form's control table, from 1. Throws when it is no `Widget`.
template <class Widget = QWidget>
Widget& ControlAt(const ZEBRecBrowse& window, int position) {
    auto* found = dynamic_cast<Widget*>(window.curView()->control(position));
    if (!found) throw std::runtime_error("The form has no such control at " + std::to_string(position));
    return *found;
}

/// The Add New or Edit button of a control on a stored view.
QPushButton& ButtonOf(QWidget& control);

QStringList EntryTexts(const QComboBox& combo);
QStringList EntryTexts(const QListWidget& list);

/// Describes each label or button of `form` that is cut off, and each two controls that overlap.
QStringList LayoutFaults(const QWidget& form);
