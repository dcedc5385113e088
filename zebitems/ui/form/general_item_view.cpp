/*
 * Turns a stored view record into a live form and finds the form's controls again by role, type or
 * definition. initControls() walks the record's definitions once, has each control built, and
 * enters it in the base class's control table. The same walk fills controlDefs_, and the finders
 * depend on the two staying in step, so they give null until the form has been built.
 */
#include "zebitems/ui/form/general_item_view.h"

#include <algorithm>

#include "zebitems/model/item/item_def.h"
#include "zebitems/model/item/required_items.h"
#include "zebitems/model/item/system_info.h"
#include "zebitems/ui/controls/headings.h"
#include "zebitems/ui/controls/sub_item_list.h"
#include "zebitems/ui/folder/drag_source.h"
#include "zebitems/ui/form/control_builders.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/frame_window.h"
#include "zebprog/ui/view_window.h"

namespace {

constexpr int firstControlId = 5800;
constexpr int idsPerControl = 3;

/// No screen is this large, so a length beyond it is damage.
constexpr int maxExtent = 16000;

bool IsSane(int length) {
    return length >= -maxExtent && length <= maxExtent;
}

// A negative width or height means that the rectangle runs backwards from its point, so the
// smaller edge is taken and the size made positive: x 100 with width -40 becomes x 60 with width
// 40. Null when any of the four numbers lies beyond maxExtent in either direction, which also
// keeps the sums from overflowing.
std::optional<FormRect> RectOf(const AControlDefSubItem& def) {
    if (!IsSane(def.x) || !IsSane(def.y) || !IsSane(def.width) || !IsSane(def.height)) return std::nullopt;
    return FormRect{std::min<int>(def.x, def.x + def.width), std::min<int>(def.y, def.y + def.height),
                    std::abs(def.width), std::abs(def.height)};
}

/// The stored size, or where that is none, room for every control and its heading.
QSize SizeOf(const AItemViewItem& viewItem) {
    QSize needed(0, 0);
    for (const AControlDefSubItem& def : viewItem.controls) {
        // Definitions with a damaged rectangle don't count, so one of them cannot stretch the
        // form.
        if (const auto rect = RectOf(def)) needed = needed.expandedTo({rect->right(), rect->top()});
    }
    // Width and height fall back separately: a stored size of 0 by 300 keeps the 300 and takes its
    // width from the controls.
    const auto storedOr = [](int stored, int other) { return stored > 0 && IsSane(stored) ? stored : other; };
    return {storedOr(viewItem.width, needed.width()), storedOr(viewItem.height, needed.height())};
}

}  // namespace

AGeneralItemView::AGeneralItemView(ZEBModule* module, RecPtr<AItemViewItem> viewItem, ZEBRecDef* def)
    : ZEBRecView(module, GENERAL_ITEM_VIEW_ID, def), viewItem_(std::move(viewItem)) {
    // The general bit is set whatever the stored options say. The view record must not be null, as
    // it is read here.
    viewOptions = static_cast<std::uint32_t>(viewItem_->options.value()) | VIEW_OPTION_GENERAL;
}

void AGeneralItemView::initControls(ZEBViewWindow& window) {
    const QSize size = SizeOf(*viewItem_);
    window.setViewWindowSize(size.width(), size.height());
    // Headings and buttons are measured as they are made, so the font comes first.
    window.setFont(ZEBSystemInfo::defaultFont());

    // Clearing first keeps a second build from leaving old definitions in front, which would shift
    // every position the finders work out.
    controlDefs_.clear();
    for (AControlDefSubItem& def : viewItem_->controls) controlDefs_.push_back(Hold(&def));
    initControlInfo(static_cast<int>(controlDefs_.size()));

    FormBuild form{.view = *this, .window = window, .id = firstControlId};
    int position = 0;
    for (const auto& def : controlDefs_) {
        const int entryId = form.id + 1;
        form.id += idsPerControl;
        const auto rect = RectOf(*def);
        ZEBControl* control = rect ? BuildControl(form, *def, *rect) : nullptr;
        // A control that failed still gets its table entry below, with a null control, so that the
        // entries after it keep their positions.
        Check(control, "Control != NULL");
        setControlInfo(++position, {.control = control,
                                    .controlType = def->controlType,
                                    .id = entryId,
                                    .field = def->fieldNum,
                                    .listSource = def->listSource,
                                    .linkedType = def->linkedType.asRecNum()});
        if (def->specialControlId == frequencyControlId) form.wantEventDetails();
        // The first control in definition order that was built and accepts focus gets it; later
        // ones find it already set.
        if (control && !window.firstFocus() && TakesFirstFocus(def->controlType)) {
            window.setFirstFocus(control->controlWindow());
        }
    }
    FitSideHeadings(window);
    ProvideRecDrags(window);
    // This waits until the loop is over, because any control in it may have asked for the event
    // details or added to them.
    if (form.eventDetails) window.browseHandlers.push(MakeEventDetailsHandler(*this, *form.eventDetails));
}

ZEBViewWindow* AGeneralItemView::createPreview(QWidget* parent) {
    ZEBViewWindow* window = createViewWindow(nullptr);
    window->setParent(parent);
    // Qt hides a widget when its parent changes, so showing it has to come after setParent().
    window->show();
    return window;
}

// The list counts from 0 and the control table from 1, so a match at index 2 is control 3. The
// first definition that fits settles the result: if its control could not be built, the answer is
// null even when a later definition would fit too.
template <class Test>
ZEBControl* AGeneralItemView::findControlIf(Test test) const {
    const auto found = std::ranges::find_if(controlDefs_, [&](const auto& def) { return test(*def); });
    return found == controlDefs_.end() ? nullptr
                                       : control(static_cast<int>(found - controlDefs_.begin()) + 1);
}

ZEBControl* AGeneralItemView::findControl(const AControlDefSubItem& wanted) const {
    // Compared by address, so only the very definition the form was built from is found, not an
    // equal copy.
    return findControlIf([&](const AControlDefSubItem& def) { return &def == &wanted; });
}

ZEBControl* AGeneralItemView::findSpecialControl(int specialControlId) const {
    return findControlIf(
        [=](const AControlDefSubItem& def) { return def.specialControlId == specialControlId; });
}

ZEBControl* AGeneralItemView::findFirstControlGivenType(ControlType type, FieldType fieldType) const {
    return findControlIf([=](const AControlDefSubItem& def) {
        return def.controlType == type && (fieldType == FIELD_TYPE_HEADER || def.boundType == fieldType);
    });
}

ZEBSubItemList* AGeneralItemView::findSubItemList(RecType subItemType) const {
    return dynamic_cast<ZEBSubItemList*>(findControlIf([=](const AControlDefSubItem& def) {
        return def.controlType == CONTROL_TYPE_SUBITEMLIST && def.boundSetting2 == subItemType;
    }));
}

std::unique_ptr<ZEBRecView> LoadItemView(RecNum viewNum, ZEBRecDef* def) {
    auto viewItem = FetchItem<AItemViewItem>(viewNum);
    if (!Check(viewItem, "ViewItem != NULL")) return nullptr;
    // The module is that of the view record's own definition, not of `def`, which may be null.
    ZEBModule* module = viewItem->recDef()->module();
    return std::make_unique<AGeneralItemView>(module, std::move(viewItem), def);
}

bool ShowsLinks(ZEBRecView* view) {
    const AGeneralItemView* form = AGeneralItemView::of(view);
    return form && form->viewItem().recNum == showLinksView;
}
