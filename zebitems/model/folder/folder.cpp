/*
 * Keeps a folder's icons and geometry in memory and carries them to and from the database. Loading
 * ends in finishLoad, which turns the stored geometry into pixels, and save passes the same values
 * through geometry_ on the way back. Icons are told apart by ids from the folder's counter, and
 * the find methods search the array in order. Once a save is committed, savedFPtr is told the
 * folder's number.
 */
#include "zebitems/model/folder/folder.h"

#include "zebdb/transaction.h"
#include "zebprog/core/messages.h"

void AFolderSubItem::setPosition(QPoint position) {
    x = position.x();
    y = position.y();
}

RecPtr<> AFolderSubItem::newInstance() const {
    return MakeRec<AFolderSubItem>();
}

ResultCode AFolderSubItem::save() {
    // Read before the base class saves, because a stored record no longer has the number 0. Later
    // saves thus keep the icon's id, to which users' layouts refer. A failed save uses up no id.
    const bool isNew = recNum == 0;
    const ResultCode result = ZEBSubItem::save();
    auto* folder = dynamic_cast<AFolder*>(ownerRec());
    if (result == RC_OK && isNew && folder) iconId = folder->nextIconId();
    return result;
}

void AFolder::setWindowRect(const QRect& rect) {
    x = rect.x();
    y = rect.y();
    width = rect.width();
    height = rect.height();
}

AFolderSubItem* AFolder::addIcon(const IconData& icon, QPoint position) {
    if (isFull()) {
        ZEBMsg::userMsg(ZEBString("This folder is full.  A folder can hold at most %1 icons.")
                            .arg(ZEBRecArray::maxCount));
        return nullptr;
    }
    AFolderSubItem* sub = icons.addNew();
    if (!sub) return nullptr;
    sub->iconData() = icon;
    sub->setPosition(position);
    return sub;
}

IconId AFolder::nextIconId() {
    // Counts up before giving the number out, so a counter at 7 gives 8. The id of a removed icon
    // is not given out again, and a layout entry cannot come to mean another icon.
    iconCounter = iconCounter.asRecNum() + 1;
    return iconCounter.asRecNum();
}

AFolderSubItem* AFolder::findIcon(IconId id) const {
    // 0 means no icon, so it must not match an icon that has no id yet.
    return id ? icons.findIf([&](const AFolderSubItem& icon) { return icon.id() == id; }) : nullptr;
}

AFolderSubItem* AFolder::findFolderSubItemGivenName(const ZEBString& iconName) const {
    return icons.findIf([&](const IconData& icon) { return SameText(icon.name, iconName); });
}

// The comparison sees each icon as IconData only, so its position and id play no part.
AFolderSubItem* AFolder::findMatchingFolderSubItem(const IconData& other) const {
    return icons.findIf([&](const IconData& icon) { return icon == other; });
}

RecPtr<> AFolder::newInstance() const {
    return MakeRec<AFolder>();
}

// Both finishLoad and save take their values from here, so a coordinate missing from this list
// would not be converted in either direction. The list is built anew each time because icons come
// and go in between.
GeometryValues AFolder::geometryValues() {
    GeometryValues values;
    AddGeometryPair(values, x, y);
    AddGeometryPair(values, width, height);
    for (AFolderSubItem& icon : icons) AddGeometryPair(values, icon.x, icon.y);
    return values;
}

void AFolder::finishLoad() {
    geometry_.toPixels(geometryValues());
}

ResultCode AFolder::save() {
    ZEBTransaction transaction(*db());
    const ResultCode result = geometry_.save(geometryValues(), [this] { return ZEBItem::save(); });
    if (result != RC_OK) return result;
    // ChangeFolder calls save within a transaction of its own, so the notice may come after this
    // object is gone. The lambda therefore holds the number, not the folder, and takes it after
    // saving, when a new folder has one.
    transaction.onCommit([number = recNum] {
        if (savedFPtr) savedFPtr(number);
    });
    return transaction.commit();
}

AFolderSubItem* FindFolderEntry(const AFolder& parent, RecType type, RecNum recNum) {
    return parent.icons.findIf(
        [&](const IconData& icon) { return icon.shows(type) && icon.targetNum() == recNum; });
}

ZEBString FolderHelpKeyword(RecNum folderNum) {
    static constexpr std::pair<RecNum, const char*> keywords[] = {
        {mainFolderNum, "MainFolderHelp"},
        {maintenanceFolderNum, "MaintFolderHelp"},
        {advancedMaintFolderNum, "AdvMaintFolderHelp"},
        {newItemFolderNum, "TemplateFolderHelp"},
        {newItemSystemItemsFolderNum, "SystemItemsFolderHelp"},
        {newItemSubItemsFolderNum, "SubItemsFolderHelp"},
        {findItemFolderNum, "FindItemFolderHelp"},
        {searchResultsFolderNum, "SearchResultsFolderHelp"},
        {designFolderNum, "DesignViewsFolderHelp"},
        {designSearchWindowsFolderNum, "DesignSearchWinFolderHelp"},
        {designSystemItemsFolderNum, "DesignSystemItemsFolderHelp"},
        {designSubItemsFolderNum, "DesignSubItemsFolderHelp"},
        {designReportsFolderNum, "DesignReportsFolderHelp"},
        {designPrintWindowsFolderNum, "DesignPrintWinFolderHelp"},
        {reportsFolderNum, "ReportsFolderHelp"},
        {dataFolderNum, "DataFolderHelp"},
        {startupFolderNum, "StartUpFolderHelp"},
        {jumpListFolderNum, "JumpListFolderHelp"},
    };
    for (const auto& [number, keyword] : keywords) {
        if (number == folderNum) return keyword;
    }
    // Reached by folders outside the table, such as those that users make.
    return "GeneralFolderHelp";
}
