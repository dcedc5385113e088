#pragma once

#include <functional>

#include "zebitems/model/view/control_def.h"

class QWidget;

// The editors of a control's value and column lists. Each works on the control itself, which must outlive its
// use, and calls `changed` afterwards.

/// The entries of a combo box, their order and the one that new records start with.
QWidget* MakeValueListEditor(AControlDefSubItem& control, std::function<void()> changed);
/// Which fields of its sub-records a sub-record list shows. The value list keeps them.
QWidget* MakeListedFieldsEditor(AControlDefSubItem& control, std::function<void()> changed);
/// The columns of a select list, each edited in the column form.
QWidget* MakeColumnListEditor(AControlDefSubItem& control, std::function<void()> changed);
