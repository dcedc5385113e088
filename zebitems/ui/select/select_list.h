#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "zebitems/model/view/control_def.h"
#include "zebitems/ui/select/select_list_object.h"
#include "zebprog/ui/commands.h"
#include "zebprog/ui/control.h"
#include "zebprog/ui/rec_container.h"

class ZEBBrowseHandler;

class ZEBCalendarEvent;

/// The bits of a select list's list source. Stored.
enum SelectListOption : std::uint32_t {
    LIST_RELOAD_WITH_RECORD = 0x01,
    LIST_ADVANCED_SEARCH = 0x02,  ///< Lists the form's advanced search.
    LIST_BROWSE_SEARCH = 0x04,    ///< The window of an opened row steps through the list's records.
    LIST_REFRESH_ROW = 0x08,      ///< A row follows the saves made in the window that it opened.
    LIST_BACKGROUND_LOAD = 0x10,
    LIST_CONTENTS = 0x20,  ///< A reload asks the form's search controls.
};

inline constexpr int SELECT_LIST_MENU_ID = 5390;
inline constexpr int LINK_LIST_MENU_ID = 5391;

struct SelectListSetup {
    std::uint32_t options = 0;
    /// The type to list, or 0 for any.
    RecType itemType = 0;
    /// The special control id, which decides what the list shows.
    int kind = 0;
    /// Read while the list is made. An empty array is given the default columns.
    SubRecArray<AFieldColumnInfoSubItem>* columns = nullptr;
    /// The type of the sub-records to show below each record, or 0.
    RecType subItemType = 0;

    static SelectListSetup from(AControlDefSubItem& definition);
};

/// The control that lists records: those linked to the form's record (linkListControlId), the same and a
/// day's events (dayEventListControlId), the folder tree (contentsControlId), a type's views
/// (viewListControlId), a business with its addresses (businessAddressListControlId), what the form's search
/// controls find (contentsListControlId), or else the records of one type.
class ZEBItemSelectList : public ZEBRecContainer, public ZEBControl, public ZEBCommandHandler {
public:
    /// What a column shows: a field, or without one a data string.
    struct ColumnSource {
        FieldNum field = 0;
        /// Null for the record's own.
        DataStringFunction dataString = nullptr;
    };

    ZEBItemSelectList(const Place& where, const SelectListSetup& setup);
    ~ZEBItemSelectList() override;

    int listKind() const { return kind_; }
    void setListKind(int kind);
    /// Whether it is the list of a day planner.
    bool listsDay();
    RecType itemType() const { return itemType_; }
    RecType subItemType() const { return subItemType_; }
    const std::vector<ColumnSource>& columnSources() const { return columnSources_; }
    /// Lists of links are sorted by date after loading.
    bool sortByDate = false;

    /// RC_NOT_OPEN in a window whose business-address list found no business.
    ResultCode loadItems() override;
    /// Loads the list again, in the background when it has that option and lists a search.
    ResultCode reload();
    /// Lists what the form's search controls find; without `force`, only if that is another search.
    ResultCode reloadForViewSearch(bool force = false);

    /// Adds a heading at the top level. It shows the rows that are added below it.
    ZEBSelectListObject* addHeading(const ZEBString& text, RecType type = 0);
    /// Adds the row of `rec`, with the texts that it has now, below `parent` or at the top level.
    ZEBSelectListObject* addRecord(const ZEBRec& rec, ZEBContainerObject* parent = nullptr);
    /// Null when nothing is selected.
    const ZEBSelectListObject* selectedObject() const;

    /// In a folder tree, makes a "New Folder" in the folder of `parent` (null: the main folder) and has the
    /// user name it.
    ResultCode addNewFolder(ZEBContainerObject* parent);
    /// Links the form's record to a stored record and lists it. RC_REFUSED unless this is a list of links.
    ResultCode addLinkTo(RecNum number);

    /// CMD_RELOAD_LIST, CMD_RENAME_FOLDER_HEADING, and CMD_DELETE, which removes the selected link.
    bool command(CommandId id) override;

    QWidget* controlWindow() override { return this; }
    Binding binding() const override;
    void setGeneralValue(FieldRef value) override;
    void getValue(FieldRef value) override;
    bool hasValueChanged(FieldRef value) override;
    /// It edits no field, and its rows can still be opened. A list of links then neither adds nor removes
    /// one.
    void lockInput(bool locked) override { linksLocked_ = locked; }
    bool changesRecord() const override { return showsLinks(); }

protected:
    std::unique_ptr<ZEBContainerObject> newRecObject(const ZEBRec& rec) const override;
    std::unique_ptr<ZEBSearch> copySearch(const ZEBSearch& search) const override;
    std::vector<ZEBContainerObject*> findRecObjects(RecNum number) const override;
    void addRecObject(const ZEBRec& rec) override;
    void removeRecObject(ZEBContainerObject& object) override;
    void loadProgressed() override;
    void openObject(ZEBContainerObject& object) override;
    QIcon iconOf(const ZEBContainerObject& object) const override;

    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool showsLinks() const { return kind_ == linkListControlId || kind_ == dayEventListControlId; }
    bool showsSearch() const {
        return !showsLinks() && kind_ != contentsControlId && kind_ != viewListControlId;
    }
    bool mayLoad() const;
    bool isFolderRow(const ZEBContainerObject* object) const;
    /// The links of the form's record, in a list of links that has been given the record; else null.
    ZEBLinkList* linkList() const;

    QIcon iconOfType(RecType type) const;
    void setUpColumns(SubRecArray<AFieldColumnInfoSubItem>* columns);
    void setUpSearch();
    void setUpBusinessSearch();
    void refuseLoading(const ZEBString& reason);

    void loadFolderTree();
    void loadLinks();
    void loadLink(RecNum number);
    void loadDayEvents();
    void loadViews();
    ZEBContainerObject* addLinkedRecord(const ZEBRec& rec);
    ZEBContainerObject* findLinkTypeHeading(const ZEBRecDef& def);

    std::shared_ptr<ZEBBrowseHandler> rowRefresher();
    void openLink(RecNum number);
    void openDayEntry(RecNum number);
    void refreshDayEntry(RecNum number);
    void openRecord(RecNum number);
    ZEBDate dayShownFor(const ZEBCalendarEvent& event);
    bool isInReminderView();

    bool isLinkedTo(RecNum number) const;
    ResultCode removeSelectedLink();
    void renameSelectedFolder();
    bool acceptsDrop(const QDropEvent& event) const;

    std::uint32_t options_;
    RecType itemType_;
    RecType subItemType_;
    int kind_;
    std::vector<ColumnSource> columnSources_;
    /// The array that the form gave the list, and a hold on the record that it lies in.
    ZEBRecArray* valueArray_ = nullptr;
    RecPtr<> valueOwner_;
    bool linksLocked_ = false;
    mutable std::unordered_map<RecType, QIcon> icons_;
};

/// The form's first select list, or null.
ZEBItemSelectList* FindFirstSelectList(const ZEBRecView* view);
/// Reloads that list if it shows the links of the form's record.
void ReloadFirstSelectList(const ZEBRecView* view);
