#pragma once

class QWidget;
class ZEBRecView;
class ZEBSearchItem;

// What a find window checks before it searches, so that a search that could find nothing for a value that
// fits no field says so.

/// False, after telling the user and giving the control the focus, when a control of the find form holds a
/// text that is no value of its type, or a record number that is no number.
bool CheckFindInput(ZEBRecView& form);

/// Tells the user of the first condition of a stored search whose value no record can meet. The search still
/// runs: it finds nothing for that condition, as the user's data says.
void TellUnmetConditions(const ZEBSearchItem& item, QWidget* owner);
