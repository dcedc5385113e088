/*
 * Looks up how a type's view presents a number field, so that numbers can be shown as words and
 * words read back as numbers. FindFieldChoices() goes from the definition's view number to a
 * per-thread map of views, and from there to the entry of the field. On a miss ReadView() fetches
 * the view and condenses its controls.
 */
#include "zebitems/model/text/field_choices.h"

#include <map>
#include <optional>

#include "zebitems/model/item/type_watch.h"
#include "zebitems/model/view/view_item.h"
#include "zebprog/core/check.h"

namespace {

using ViewChoices = std::map<FieldNum, FieldChoices>;

FieldChoices ChoicesOf(const AControlDefSubItem& control) {
    FieldChoices choices{static_cast<ControlType>(control.controlType.value()),
                         control.linkedType.asRecNum()};
    for (const auto& value : control.values) choices.values.push_back({value.text, value.effectiveHandle()});
    for (const auto& column : control.columns)
        choices.columns.push_back({column.heading, ZEBInt(column.recNum)});
    return choices;
}

std::optional<ViewChoices> ReadView(RecNum viewNum) {
    const WithoutAutoLink withoutAutoLink;
    const auto view = FetchItem<AItemViewItem>(viewNum);
    if (!view) return std::nullopt;
    ViewChoices choices;
    for (const auto& control : view->controls) {
        // A control with field number 0 is bound to no field. try_emplace keeps the first entry,
        // so a second control on the same field changes nothing.
        if (control.fieldNum != 0) choices.try_emplace(control.fieldNum, ChoicesOf(control));
    }
    return choices;
}

}  // namespace

const FieldChoices* FindFieldChoices(const ZEBRecDef& def, FieldNum number) {
    if (def.viewNum() == 0) return nullptr;

    thread_local TypeWatch watch(itemViewType);
    thread_local std::map<RecNum, ViewChoices> views;
    if (watch.hasChanged()) views.clear();

    auto view = views.find(def.viewNum());
    if (view == views.end()) {
        auto read = ReadView(def.viewNum());
        // A failed read is not stored, so the next request tries again.
        if (!Check(read, "ViewItem != NULL")) return nullptr;
        view = views.insert_or_assign(def.viewNum(), std::move(*read)).first;
    }
    const auto choices = view->second.find(number);
    return choices != view->second.end() ? &choices->second : nullptr;
}
