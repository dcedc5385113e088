// What it costs to turn fetched records into the rows of a list.
#include <QStringList>

#include "benchmarks/harness/bench.h"
#include "benchmarks/harness/people_data.h"
#include "zebdb/transaction.h"
#include "zebitems/model/text/data_strings.h"
#include "zebitems/model/view/view_item.h"

namespace {

const QStringList groups{"Family", "Friend", "Colleague", "Neighbour", "Client", "Supplier"};

/// Gives the people a field that is chosen from a value list, and each of them a value in it.
FieldNum AddGroupField(RecType type) {
    ZEBTransaction transaction(*ItemDb());
    const auto view = FetchItem<AItemViewItem>(ZEBItemDef::find(type)->viewNum());
    AControlDefSubItem& combo = *view->setSubItem(
        newItem, {.controlType = CONTROL_TYPE_COMBOBOX, .name = "Group", .boundType = FIELD_TYPE_INT});
    for (const ZEBString& group : groups) combo.values.addNew()->text = group;
    Require(view->save() == RC_OK, "saving the view");

    for (const auto& person : ZEBItemDef::find(type)->records()) {
        person->setField(combo.fieldNum, ZEBInt(person->recNum % groups.size() + 1));
        Require(person->save() == RC_OK, QStringLiteral("saving a person"));
    }
    Require(transaction.commit() == RC_OK, "storing the groups");
    return combo.fieldNum;
}

/// Walking the people and making a text of five fields for each, against the walk alone.
Figures RowText() {
    const People people(fullSize, People::Use::change);
    const RecType type = people.types().individual->type();
    const ZEBIntArray columns{1, 2, 3, 4, AddGroupField(type)};
    const ZEBItemDef& def = *ZEBItemDef::find(type);

    const auto withText = [&](int) {
        Found found;
        for (const auto& person : def.records()) {
            const ZEBString row = MakeDataStringFromFirstFiveFields(*person, &columns, DataForm::full);
            if (row.endsWith(groups[person->recNum % groups.size()])) found.add(person->recNum);
        }
        return found;
    };
    const auto fetchOnly = [&](int) {
        Found found;
        for (const auto& person : def.records()) found.add(person->recNum);
        return found;
    };
    return Compare(withText, fetchOnly);
}

const BenchCase rowText("row-text", RowText);

}  // namespace
