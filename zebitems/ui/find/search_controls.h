#pragma once

#include "zebitems/model/search/form_search.h"
#include "zebitems/ui/controls/headings.h"
#include "zebitems/ui/controls/item_combo_box.h"

/// When a search control has its form search. Stored.
enum class SearchTrigger : std::int32_t {
    never = 0,
    atOnce = 1,
    /// The form searches when the control announces a change.
    throughForm = 2,
    /// A check box searches at once, and counts only while it is checked.
    whileChecked = 3,
    /// An item combo box never searches, and does not offer "<Any ...>".
    withoutAnyEntry = 4,
};

/// A control that holds one condition of its form's search.
class ZEBSearchControl {
public:
    virtual ~ZEBSearchControl() = default;

    const SearchInfo& searchInfo() const { return info_; }
    /// Operator 0 stands for the one that suits the control.
    void setSearchInfo(const SearchInfo& info);
    virtual SearchTerm searchTerm() const = 0;

    /// Drops the form's advanced search, and has its result list follow the search controls.
    void performSearch();

protected:
    ZEBSearchControl(ZEBControl* control, SearchOp usualOp) : control_(control), usualOp_(usualOp) {}

    SearchTerm termForHandle(Handle handle) const;

private:
    ZEBControl* control_;
    SearchOp usualOp_;
    SearchInfo info_;
};

class ZEBSearchField : public ZEBEntryFieldWithHeading, public ZEBSearchControl {
public:
    ZEBSearchField(const Place& where, FieldType type, SearchTrigger trigger, const ZEBString& heading);

    SearchTerm searchTerm() const override;
    /// Also a text that is no value of the field that the condition names, which no record could match.
    std::optional<ZEBString> inputFault() const override;
    /// Outside a find window, whose buttons check what they search for, a text that no record could match
    /// is told of when the user ends typing it.
    void finishEditing() override;

protected:
    /// Enter that brings such a message leaves the focus here, rather than moving on as it otherwise does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ZEBString judged_;
    bool told_ = false;
};

class ZEBSearchComboBox : public ZEBComboBox, public ZEBSearchControl {
public:
    ZEBSearchComboBox(const Place& where, SearchTrigger trigger);

    SearchTerm searchTerm() const override { return termForHandle(selectedHandle()); }
};

/// Offers the records of a type, with the first entry selected.
class ZEBSearchItemComboBox : public ZEBItemComboBox, public ZEBSearchControl {
public:
    ZEBSearchItemComboBox(const Place& where, RecType itemType, SearchTrigger trigger);

    SearchTerm searchTerm() const override { return termForHandle(selectedHandle()); }
};

class ZEBSearchCheckBox : public ZEBCheckBox, public ZEBSearchControl {
public:
    ZEBSearchCheckBox(const Place& where, CheckBoxOptions options, SearchTrigger trigger);

    SearchTerm searchTerm() const override;

private:
    SearchTrigger trigger_;
};
