#include "zebprog/ui/rec_view.h"

#include <algorithm>

#include "zebprog/core/check.h"
#include "zebprog/ui/dialog_pane.h"
#include "zebprog/ui/rec_browse.h"
#include "zebprog/ui/view_window.h"

namespace {

using Binding = ZEBControl::Binding;

constexpr int longestSubTitle = 100;

Binding BindingOf(const ControlDescriptor& entry) {
    const Binding binding = entry.control ? entry.control->binding() : Binding::none;
    return binding == Binding::field && entry.field == 0 ? Binding::none : binding;
}

bool EditsField(const ControlDescriptor& entry) {
    return BindingOf(entry) == Binding::field && entry.field > 0;
}

bool Edits(const ControlDescriptor& entry) {
    return EditsField(entry) || BindingOf(entry) == Binding::record;
}

bool IsArray(const ZEBRec& rec, const ControlDescriptor& entry) {
    return rec.fieldType(entry.field) == FIELD_TYPE_ARRAY;
}

/// Calls `use` with the value that the control is bound to, unless the record has no such field.
void WithValue(const ControlDescriptor& entry, ZEBRec& rec, const std::function<void(FieldRef)>& use) {
    if (BindingOf(entry) != Binding::field) {
        use(rec);
    } else if (entry.field < 0) {
        ZEBString text = rec.getField(entry.field);
        use(text);
    } else if (entry.field >= FIELD_NUM_RECNUM) {
        const ZEBInt before = *rec.getFieldInfo(entry.field)->as<ZEBInt>();
        ZEBInt value = before;
        use(value);
        // Under another number the record would be saved over a different one.
        if (value != before && entry.field != FIELD_NUM_RECNUM) rec.setField(entry.field, value);
    } else if (const FieldRef field = rec.fieldRef(entry.field)) {
        use(field);
    }
}

void Show(const ControlDescriptor& entry, ZEBRec& rec) {
    if (BindingOf(entry) == Binding::none) return;
    WithValue(entry, rec, [&](FieldRef value) { entry.control->setGeneralValue(value); });
}

bool Differs(const ControlDescriptor& entry, ZEBRec& rec) {
    bool differs = false;
    if (!Edits(entry)) return false;
    WithValue(entry, rec, [&](FieldRef value) { differs = entry.control->hasValueChanged(value); });
    return differs;
}

}  // namespace

ZEBRecView::ZEBRecView(ZEBModule* module, int resourceId, ZEBRecDef* def)
    : module_(module), resourceId_(resourceId), def_(def) {}

ZEBRecView::~ZEBRecView() {
    finishViewing();
}

std::unique_ptr<ZEBRecView> ZEBRecView::getItemView(ZEBRecDef* def, RecNum viewNum) {
    if (!viewNum && def) {
        if (def->viewFactory && !def->viewNum())
            return def->viewFactory(def->module(), def->viewResId(), def);
        viewNum = def->viewNum();
    }
    return viewNum && loadItemViewFPtr ? loadItemViewFPtr(viewNum, def) : nullptr;
}

ZEBViewWindow* ZEBRecView::viewWindow() const {
    return dynamic_cast<ZEBViewWindow*>(window_.data());
}

ZEBRecBrowse* ZEBRecView::browseWindow() const {
    const ZEBViewWindow* window = viewWindow();
    return window ? window->browseWindow() : nullptr;
}

ZEBRec* ZEBRecView::curRec() const {
    const ZEBRecBrowse* browse = browseWindow();
    return browse ? browse->curRec() : nullptr;
}

ZEBRecView* ZEBRecView::parentView() const {
    const ZEBRecBrowse* browse = browseWindow();
    return browse ? browse->parentView() : nullptr;
}

ZEBViewWindow* ZEBRecView::createViewWindow(ZEBRecBrowse* browseWindow) {
    finishViewing();
    auto* window = new ZEBViewWindow(*this, browseWindow);
    window_ = window;
    initControls(*window);
    return window;
}

void ZEBRecView::finishViewing() {
    controls_.clear();
    delete window_;
}

void ZEBRecView::initControlInfo(int count) {
    controls_.assign(std::max(count, 0), {});
}

void ZEBRecView::setControlInfo(int position, const ControlDescriptor& descriptor) {
    if (!Check(position > 0, "ControlNum > 0")) return;
    if (position > numControls()) controls_.resize(position);
    controls_[position - 1] = descriptor;
}

ZEBControl* ZEBRecView::control(int position) const {
    return position > 0 && position <= numControls() ? controls_[position - 1].control : nullptr;
}

int ZEBRecView::controlType(int position) const {
    return position > 0 && position <= numControls() ? controls_[position - 1].controlType : 0;
}

const ControlDescriptor* ZEBRecView::findControlDescriptor(const ZEBControl* control) const {
    const auto found = std::ranges::find(controls_, control, &ControlDescriptor::control);
    return control && found != controls_.end() ? &*found : nullptr;
}

void ZEBRecView::showItem(ZEBRec& rec) {
    for (const ControlDescriptor& entry : controls_) Show(entry, rec);
}

void ZEBRecView::showValues(ZEBRec& rec) {
    for (const ControlDescriptor& entry : controls_) {
        if (EditsField(entry) && entry.field < FIELD_NUM_RECNUM && !IsArray(rec, entry)) Show(entry, rec);
    }
}

void ZEBRecView::refreshItem(ZEBRec& rec) {
    for (const ControlDescriptor& entry : controls_) {
        if (BindingOf(entry) != Binding::record) Show(entry, rec);
    }
}

void ZEBRecView::setSubTitleForItem(const ZEBRec& rec) {
    ZEBRecBrowse* browse = browseWindow();
    if (!browse) return;
    ZEBString text = rec.recDef() ? rec.recDef()->name() : ZEBString();
    if (browse->mode() != BrowseMode::show && browse->mode() != BrowseMode::form) {
        text = rec.recNum ? rec.titleString(true) : "New " + text;
    }
    browse->setSubTitle(LeftChars(text.simplified(), longestSubTitle));
}

ResultCode ZEBRecView::loadItemFromDisplay(ZEBRec& rec) {
    for (const ControlDescriptor& entry : controls_) {
        if (!EditsField(entry)) continue;
        const ZEBString name = rec.recDef() ? rec.recDef()->getFieldName(entry.field).value_or("") : "";
        if (!entry.control->checkInput(name)) return RC_INVALID_INPUT;
    }
    // When two controls show one field, the one that the user changed must have the last word.
    std::vector<const ControlDescriptor*> unchanged;
    std::vector<const ControlDescriptor*> changed;
    for (const ControlDescriptor& entry : controls_) {
        if (Edits(entry)) (Differs(entry, rec) ? changed : unchanged).push_back(&entry);
    }
    for (const auto* group : {&unchanged, &changed}) {
        for (const ControlDescriptor* entry : *group) {
            WithValue(*entry, rec, [entry](FieldRef value) { entry->control->getValue(value); });
        }
    }
    return RC_OK;
}

bool ZEBRecView::hasItemChanged(ZEBRec& rec) {
    return std::ranges::any_of(controls_, [&rec](const auto& entry) { return Differs(entry, rec); });
}

void ZEBRecView::initNewValues(ZEBRec& rec) {
    for (const ControlDescriptor& entry : controls_) {
        if (EditsField(entry))
            WithValue(entry, rec, [&](FieldRef value) { entry.control->initNewValue(value); });
    }
}

void ZEBRecView::finishEditing() {
    for (const ControlDescriptor& entry : controls_) {
        if (entry.control) entry.control->finishEditing();
    }
}

void ZEBRecView::lockInput(bool locked) {
    if (locked == std::exchange(locked_, locked)) return;
    // A list of sub-records locks only what adds to it: its entries still open, in windows that are locked.
    for (const ControlDescriptor& entry : controls_) {
        if (Edits(entry) || (entry.control && entry.control->changesRecord()))
            entry.control->lockInput(locked);
    }
}

bool ZEBRecView::refusesChange(QWidget* about) const {
    ZEBRecBrowse* browse = browseWindow();
    return browse && browse->refusesChange(about);
}

bool ZEBRecView::editsFields() const {
    return std::ranges::any_of(controls_, EditsField);
}

void ZEBRecView::focusFirstControl() {
    ZEBViewWindow* window = viewWindow();
    if (!window) return;
    if (window->firstFocus() && window->firstFocus()->isEnabled()) {
        window->firstFocus()->setFocus(Qt::TabFocusReason);
    } else if (ZEBDialogPane* pane = ZEBDialogPane::of(window)) {
        pane->focusFirstControl();
    } else {
        const auto widgets = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto first = std::ranges::find_if(widgets, [](const QWidget* widget) {
            return widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
        });
        if (first != widgets.end()) (*first)->setFocus(Qt::TabFocusReason);
    }
}
