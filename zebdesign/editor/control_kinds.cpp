/*
 * Looks up what the editor knows of a control type, in the table for forms or the one for reports,
 * and tells whether a caption is one that a new control starts with.
 */
#include "zebdesign/editor/control_kinds.h"

#include <algorithm>

const ControlKind& KindOf(const AItemViewItem& view, ControlType type) {
    static const ControlKind unknown{.name = "Not shown"};
    const auto kinds = view.isReport() ? ReportKinds() : FormKinds();
    const auto found = std::ranges::find(kinds, type, &ControlKind::type);
    // This is the table's own entry, not a copy, so the table must outlive the reference.
    return found == kinds.end() ? unknown : *found;
}

const ControlKind& KindOf(const AItemViewItem& view, const AControlDefSubItem& control) {
    return KindOf(view, static_cast<ControlType>(control.controlType.value()));
}

bool IsOfferedCaption(const ZEBString& caption) {
    const auto startsWithIt = [&](const Offer& offer) { return offer.caption == caption; };
    return std::ranges::any_of(FormOffers(), startsWithIt) ||
           std::ranges::any_of(ReportOffers(), startsWithIt);
}
