// Storing and loading a view: its geometry, its name, and the definition that it keeps in step.
#include <memory>
#include <vector>

#include "zebdb/transaction.h"
#include "zebitems/model/item/numbered_name.h"
#include "zebitems/model/view/field_link.h"
#include "zebitems/model/view/view_item.h"
#include "zebprog/core/check.h"

namespace {

/// The frame of an entry field is equally wide on every screen, so only what lies inside it is scaled.
int FrameWidth(const AControlDefSubItem& control) {
    constexpr int entryFrameWidth = 4;
    const bool framed = control.controlType == CONTROL_TYPE_ENTRY_FIELD ||
                        control.controlType == CONTROL_TYPE_CUSTOM_MLE ||
                        control.controlType == CONTROL_TYPE_SEARCH_FIELD;
    return framed ? entryFrameWidth : 0;
}

/// Gives what puts back all that linking changes in memory, so that a save that was undone can be tried
/// again.
std::function<void()> RememberBindings(AItemViewItem& view, AItemDefItem& def) {
    std::vector<std::pair<std::shared_ptr<AControlDefSubItem>, ZEBInt>> bindings;
    for (AControlDefSubItem& control : view.controls) bindings.emplace_back(Hold(&control), control.fieldNum);

    return [bindings, name = view.name, defNum = view.defNum, view = std::shared_ptr(Hold(&view)),
            defBefore = std::shared_ptr(def.copyRec()), defChanged = def.isChanged(),
            def = std::shared_ptr(Hold(&def))] {
        for (const auto& [control, fieldNum] : bindings) control->fieldNum = fieldNum;
        view->name = name;
        view->defNum = defNum;
        def->ZEBRec::copyRecData(*defBefore);
        def->setChanged(defChanged);
    };
}

}  // namespace

bool AItemViewItem::isLinked() const {
    return !disableAutoLink && !isReport();
}

GeometryValues AItemViewItem::geometryValues() {
    GeometryValues values{{&width, Axis::horizontal}, {&height, Axis::vertical}};
    for (AControlDefSubItem& control : controls) {
        const int frame = FrameWidth(control);
        values.push_back({&control.x, Axis::horizontal, frame});
        values.push_back({&control.y, Axis::vertical, frame});
        values.push_back({&control.width, Axis::horizontal, -2 * frame});
        values.push_back({&control.height, Axis::vertical, -2 * frame});
    }
    return values;
}

AItemDefItem* AItemViewItem::definition() {
    if (defItem && (defNum == 0 || defNum == defItem->recNum)) return defItem.get();

    const bool iconChosen = defItem ? iconFile != defItem->iconFile : !iconFile.isEmpty();
    defItem = defNum == 0 ? NewItem<AItemDefItem>(itemDefType)
                          : FetchItem<AItemDefItem>(defNum.asRecNum(), {.includeDeleted = true});
    if (defItem && !iconChosen) iconFile = defItem->iconFile;
    return defItem.get();
}

void AItemViewItem::finishLoad() {
    geometry_.toPixels(geometryValues());
    defItem.reset();
    iconFile.clear();
    if (!isLinked() || !Check(definition(), "NewViewItem->defItem != NULL")) return;
    if (defNum != 0) CopyBoundFields(*this, *defItem);
}

ResultCode AItemViewItem::save() {
    return geometry_.save(geometryValues(), [this] { return store(); });
}

ResultCode AItemViewItem::store() {
    if (!isLinked() || isDeleted()) return storeAlone();
    if (!Check(definition(), "defItem != NULL")) return RC_NOT_FOUND;
    return defItem->isBuiltIn() ? storeAlone() : storeWithDefinition();
}

ResultCode AItemViewItem::storeAlone() {
    if (name.isEmpty() && !isReport() && defItem) {
        name = defItem->name;
        if (name.isEmpty() && defItem->recNum != 0)
            name = "Definition #" + ZEBString::number(defItem->recNum);
    }
    return SaveWithNumberedName(*this, name, isReport() ? "Report #" : "View #");
}

ResultCode AItemViewItem::storeWithDefinition() {
    ZEBTransaction transaction(*db());
    if (transaction.result() != RC_OK) return transaction.result();

    // Another view of the type may have added a field since this one was loaded.
    AItemDefItem& def = *defItem;
    if (def.isStale() && !def.isChanged()) {
        const bool iconChosen = iconFile != def.iconFile;
        if (const ResultCode result = def.load(def.recNum); result != RC_OK) return result;
        if (!iconChosen) iconFile = def.iconFile;
    }
    transaction.onRollback(RememberBindings(*this, def));

    const bool own = IsOwnView(*this, def);
    ResultCode result = LinkFields(*this, def);
    if (result != RC_OK) return result;
    if (own) {
        // A new definition takes the next number, and a new view the one after it.
        def.viewNum = recNum != 0 ? recNum : numRecs() + (def.recNum == 0 ? 2 : 1);
    }
    if (own || def.isChanged()) result = def.save();
    if (result != RC_OK) return result;

    defNum = def.recNum;
    result = storeAlone();
    return result == RC_OK ? transaction.commit() : result;
}
