// Making a select list, binding it to a form, and keeping its rows up to date.

#include "zebitems/ui/select/select_list.h"

#include <QLocale>

#include "zebitems/model/function/icon_files.h"
#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/search/item_search.h"
#include "zebitems/model/text/data_strings.h"
#include "zebitems/ui/command_ids.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/pictures.h"

namespace {

constexpr std::size_t maxColumns = ZEBContainerObject::maxColumns;

using Columns = SubRecArray<AFieldColumnInfoSubItem>;

// Writes into the array it is given. For a list made from a control definition that is the
// definition's own array, so the next list made from it finds the columns already there.
void AddDefaultColumns(Columns& columns, RecType type) {
    const auto defItem = FetchItem<AItemDefItem>(type, {.includeDeleted = true});
    if (!Check(defItem, "DefItem != NULL")) return;
    for (const AFieldDefSubItem& field : defItem->fieldDefs) {
        // The limit is on the field's number, not on how many columns exist: the field numbered
        // maxColumns still gets one, the next number does not, even if earlier numbers are unused.
        if (field.recNum > maxColumns) continue;
        AFieldColumnInfoSubItem* column = columns.addNew();
        column->heading = field.name;
        column->width = CharCount(field.name);
        column->fieldNum = field.recNum;
    }
}

bool IsListValue(FieldRef value) {
    return value.as<ZEBRec>() || value.as<ZEBRecArray>();
}

}  // namespace

SelectListSetup SelectListSetup::from(AControlDefSubItem& definition) {
    // The columns are passed by address, so the definition must stay alive until the list's
    // constructor has read them.
    return {.options = static_cast<std::uint32_t>(definition.listSource.value()),
            .itemType = definition.linkedType.asRecNum(),
            .kind = definition.specialControlId,
            .columns = &definition.columns,
            .subItemType = definition.controlOption.asRecNum()};
}

ZEBItemSelectList::ZEBItemSelectList(const Place& where, const SelectListSetup& setup)
    : ZEBRecContainer(where.parent, ZEBItemDef::find(folderType)->prototype()),
      options_(setup.options),
      itemType_(setup.itemType),
      subItemType_(setup.subItemType),
      kind_(setup.kind) {
    place(where);
    setDragDropMode(DragDrop);
    // Set whatever the stored options say, because CMD_RELOAD_LIST looks at this bit to choose
    // between reading the form's search controls and a plain reload.
    if (kind_ == contentsListControlId) options_ |= LIST_CONTENTS;
    setUpColumns(setup.columns);
    setUpSearch();
}

ZEBItemSelectList::~ZEBItemSelectList() {
    stopHandling();
}

// Only the kind changes here. The columns and the search were chosen for the kind given to the
// constructor, and the rows stay until the next load.
void ZEBItemSelectList::setListKind(int kind) {
    stopHandling();
    kind_ = kind;
}

void ZEBItemSelectList::setUpColumns(Columns* columns) {
    std::vector<Column> headings;
    if (columns) {
        // Lists of these kinds mix record types, so one type's fields would make poor default
        // columns. Left without columns, a row falls back to a data string.
        const bool showsDataStrings =
            showsLinks() || kind_ == contentsControlId || kind_ == contentsListControlId;
        if (columns->isEmpty() && itemType_ != anyType && !showsDataStrings) {
            AddDefaultColumns(*columns, itemType_);
        }
        for (const AFieldColumnInfoSubItem& column : *columns) {
            // columnText() collects a row's texts in an array of maxColumns entries without
            // checking, so this limit must hold for columnSources_ as well as for the headings.
            if (!Check(headings.size() < maxColumns, "ColNum < 7")) break;
            // A field number wins over a data string: field 5 with string 9 shows field 5, field 0
            // with string 9 shows that string, and 0 with 0 shows the record's own.
            const bool hasDataString = column.fieldNum == 0 && column.dataStringId != 0;
            headings.push_back({column.heading, column.width});
            columnSources_.push_back(
                {column.fieldNum, hasDataString ? GetDataStringFunction(column.dataStringId) : nullptr});
        }
    }
    // Sub-records and link headings need rows below rows, so those lists become trees. The
    // headings are then unused, but columnSources_ still decides the texts of the rows.
    if (!showsSearch() || subItemType_ != anyType) {
        showAsTree();
    } else {
        showDetails(headings);
    }
}

ZEBControl::Binding ZEBItemSelectList::binding() const {
    const ZEBRecView* form = const_cast<ZEBItemSelectList*>(this)->view();
    const ControlDescriptor* descriptor = form ? form->findControlDescriptor(this) : nullptr;
    return descriptor && descriptor->field != 0 ? Binding::field : Binding::recordDisplay;
}

// An array is listed at once. A record only supplies its link list, and only to a list of links;
// the rows then change later, if the reload option is set.
void ZEBItemSelectList::setGeneralValue(FieldRef value) {
    if (!Check(IsListValue(value), "FALSE", "Illegal Field Type in ZEBItemSelectList::setValue")) return;
    if (auto* array = value.as<ZEBRecArray>()) {
        valueArray_ = array;
        // valueArray_ is a bare pointer into the owning record, so the record has to be held for
        // as long as the pointer is kept.
        valueOwner_ = Hold(array->ownerRec());
        reload();
        return;
    }
    if (showsLinks()) {
        auto* item = dynamic_cast<ZEBItem*>(value.as<ZEBRec>());
        Check(item, "((ZEBRec*)FieldObject)->isItem ()");
        valueArray_ = item ? &item->linkList : nullptr;
        valueOwner_ = Hold(item);
    }
    if (options_ & LIST_RELOAD_WITH_RECORD) PostCommand(this, CMD_RELOAD_LIST);
}

void ZEBItemSelectList::getValue(FieldRef value) {
    Check(IsListValue(value), "FALSE", "Illegal Field Type in ZEBItemSelectList::getValue");
}

// Links are added and removed directly in the record's array, so the list has no pending value to
// compare or, in getValue(), to hand back.
bool ZEBItemSelectList::hasValueChanged(FieldRef value) {
    Check(IsListValue(value), "FALSE", "Illegal Field Type in ZEBItemSelectList::hasValueChanged");
    return false;
}

ZEBLinkList* ZEBItemSelectList::linkList() const {
    return showsLinks() ? dynamic_cast<ZEBLinkList*>(valueArray_) : nullptr;
}

ZEBSelectListObject* ZEBItemSelectList::addHeading(const ZEBString& text, RecType type) {
    auto* heading = addObject(std::make_unique<ZEBSelectListObject>(text, type));
    expandObject(*heading);
    return heading;
}

ZEBSelectListObject* ZEBItemSelectList::addRecord(const ZEBRec& rec, ZEBContainerObject* parent) {
    return addObject(std::make_unique<ZEBSelectListObject>(rec, *this), parent);
}

const ZEBSelectListObject* ZEBItemSelectList::selectedObject() const {
    const ZEBContainerObject* selected = getFirstSelected();
    return selected ? &AsListObject(*selected) : nullptr;
}

// Each array field whose elements have the wanted type adds child rows, so a record with two such
// arrays of 2 and 3 entries gets 5. The field number stored in each child marks it as a sub-record
// for findRecObjects() and startDrag().
std::unique_ptr<ZEBContainerObject> ZEBItemSelectList::newRecObject(const ZEBRec& rec) const {
    auto row = std::make_unique<ZEBSelectListObject>(rec, *this);
    if (subItemType_ == anyType || !showsSearch()) return row;
    for (FieldNum field = 1; field <= rec.numFields(); ++field) {
        const auto* array = rec.findField<ZEBRecArray>(field);
        if (!array || array->elementType() != subItemType_) continue;
        for (const ZEBSubRec& subRec : *array) {
            auto subRow = std::make_unique<ZEBSelectListObject>(subRec, *this);
            subRow->arrayField = field;
            row->addChild(std::move(subRow));
        }
    }
    return row;
}

std::unique_ptr<ZEBSearch> ZEBItemSelectList::copySearch(const ZEBSearch& search) const {
    // The cast is to a reference, so a search of another class throws std::bad_cast instead of
    // giving null.
    return dynamic_cast<const ZEBItemSearch&>(search).clone();
}

std::vector<ZEBContainerObject*> ZEBItemSelectList::findRecObjects(RecNum number) const {
    // A sub-record's number means something else, and a folder's row is named after its icon.
    return findObjects([&](const ZEBContainerObject& row) {
        return row.recNum == number && AsListObject(row).arrayField == 0 && !isFolderRow(&row);
    });
}

// A list of links takes a saved record only if it is linked and of the listed type. Folder trees
// and view lists have no link list, so they add nothing here.
void ZEBItemSelectList::addRecObject(const ZEBRec& rec) {
    if (showsSearch()) {
        ZEBRecContainer::addRecObject(rec);
    } else if (isLinkedTo(rec.recNum) && (itemType_ == anyType || itemType_ == rec.recType())) {
        addLinkedRecord(rec);
    }
}

// A type heading goes together with its last row: with two records below it only the row is
// removed, with one the heading is, taking the row along. Headings without a type stay when empty.
void ZEBItemSelectList::removeRecObject(ZEBContainerObject& object) {
    ZEBContainerObject* heading = object.parent();
    const bool isLastOfItsType =
        showsLinks() && heading && AsListObject(*heading).type != anyType && heading->children().size() == 1;
    removeObject(isLastOfItsType ? *heading : object);
}

void ZEBItemSelectList::loadProgressed() {
    auto* info = showsSearch() ? FindSpecialControl<ZEBControl>(view(), loadingInfoControlId) : nullptr;
    if (!info) return;
    const auto count = static_cast<qulonglong>(objects().size());
    const ZEBString records = QLocale().toString(count) + (count == 1 ? " record" : " records");
    // Set through the property system, so any widget with a "text" property can show the count. In
    // an English locale 1234 rows give "Loading... 1,234 records", then "1,234 records".
    info->controlWindow()->setProperty("text", isLoading() ? "Loading... " + records : records);
}

QIcon ZEBItemSelectList::iconOf(const ZEBContainerObject& object) const {
    const RecType type = AsListObject(object).type;
    return showsSearch() || type == anyType ? QIcon() : iconOfType(type);
}

QIcon ZEBItemSelectList::iconOfType(RecType type) const {
    auto [entry, isNew] = icons_.try_emplace(type);
    // Loaded once per type and kept whatever the result, so a long list does not read the same
    // file for each row.
    if (isNew) entry->second = LoadIconFile(type == folderType ? folderIconFile : IconFileName({}, type, 0));
    return entry->second;
}

ZEBItemSelectList* FindFirstSelectList(const ZEBRecView* view) {
    if (!view) return nullptr;
    for (const ControlDescriptor& descriptor : view->controls()) {
        if (auto* list = dynamic_cast<ZEBItemSelectList*>(descriptor.control)) return list;
    }
    return nullptr;
}

// Only the first list counts. If it is of another kind, a list of links further on in the form is
// not reloaded.
void ReloadFirstSelectList(const ZEBRecView* view) {
    ZEBItemSelectList* list = FindFirstSelectList(view);
    if (list && list->listKind() == linkListControlId) list->reload();
}
