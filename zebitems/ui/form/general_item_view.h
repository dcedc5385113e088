#pragma once

#include <memory>
#include <vector>

#include "zebitems/model/view/control_ids.h"
#include "zebitems/model/view/view_item.h"
#include "zebprog/ui/control.h"
#include "zebprog/ui/rec_view.h"

class ZEBSubItemList;

/// The resource id that every form built from a stored view has.
inline constexpr int GENERAL_ITEM_VIEW_ID = 6658;
/// The bit of ZEBRecView::viewOptions that marks such a form.
inline constexpr std::uint32_t VIEW_OPTION_GENERAL = 0x1;

/// A form built from a view record, which need not be stored. Its control table has an entry for each of the
/// record's control definitions, in their order.
class AGeneralItemView : public ZEBRecView {
public:
    /// `def` defines the records to be shown; it may be null for a form that shows none.
    AGeneralItemView(ZEBModule* module, RecPtr<AItemViewItem> viewItem, ZEBRecDef* def);

    /// `view` as a general item view; null for a fixed form and for null.
    static AGeneralItemView* of(ZEBRecView* view) { return dynamic_cast<AGeneralItemView*>(view); }

    AItemViewItem& viewItem() const { return *viewItem_; }

    /// The form builder. A control that cannot be built, or whose field or rectangle makes no sense, fails a
    /// check and is left out.
    void initControls(ZEBViewWindow& window) override;
    /// Builds the form inside `parent`, without a browse window or a record, to show what it looks like. The
    /// window goes with the view or with `parent`, whichever goes first.
    ZEBViewWindow* createPreview(QWidget* parent);

    // Each finder gives the control of the first definition that fits, or null.

    ZEBControl* findControl(const AControlDefSubItem& def) const;
    ZEBControl* findSpecialControl(int specialControlId) const;
    /// Null also when that control is no `Control`.
    template <class Control>
    Control* findSpecialControl(int specialControlId) const {
        return dynamic_cast<Control*>(findSpecialControl(specialControlId));
    }
    /// FIELD_TYPE_HEADER stands for any field type.
    ZEBControl* findFirstControlGivenType(ControlType type, FieldType fieldType = FIELD_TYPE_HEADER) const;
    ZEBSubItemList* findSubItemList(RecType subItemType) const;

private:
    template <class Test>
    ZEBControl* findControlIf(Test test) const;

    RecPtr<AItemViewItem> viewItem_;
    /// What each entry of the control table was built from.
    std::vector<RecPtr<AControlDefSubItem>> controlDefs_;
};

/// findSpecialControl() for any form: null also for a fixed form, which gives its controls no roles, and for
/// null.
template <class Control>
Control* FindSpecialControl(ZEBRecView* view, int specialControlId) {
    const AGeneralItemView* form = AGeneralItemView::of(view);
    return form ? form->findSpecialControl<Control>(specialControlId) : nullptr;
}

/// True when `view` is the form that shows a record's links: a window of its own, whatever the record.
bool ShowsLinks(ZEBRecView* view);

/// The form of stored view `viewNum` for records of `def`. Null, after a failed check, when there is no such
/// view.
std::unique_ptr<ZEBRecView> LoadItemView(RecNum viewNum, ZEBRecDef* def);
