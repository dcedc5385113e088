#pragma once

#include <QPoint>

#include <utility>

#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/item/stored_geometry.h"
#include "zebitems/model/view/control_def.h"

/// What AItemViewItem::setSubItem() gives a control definition; see the members of the same names there.
struct ControlSettings {
    ControlType controlType = CONTROL_TYPE_NONE;
    /// Also the name of the field that is made for the control.
    ZEBString name;
    QRect rect;
    FieldNum fieldNum = 0;
    ZEBString text;
    ZEBInt listSource;
    ZEBInt linkedType;
    ZEBInt controlOption;
    ZEBInt specialControlId;
    FieldType boundType = FIELD_TYPE_HEADER;
    ZEBInt boundSetting1;
    ZEBInt boundSetting2;
    ZEBInt boundSpecialId;
    ZEBString extraText1;
    ZEBString extraText2;
    ZEBInt sectionDefaultType;
};

/// A stored form. In memory its geometry is in pixels; on disk it is in screen-independent units. Saving it
/// also makes the fields of its type follow its bound controls, in the same transaction.
///
/// Only a type's own view (the first one saved for it) gives the type its name and icon, and retires fields.
/// Any other view can only add fields, and no view changes a built-in type.
class AItemViewItem : public ZEBItem {
public:
    enum Field : FieldNum {
        nameField = 2,
        widthField,
        heightField,
        defNumField,
        controlsField,
        optionsField
    };

    ZEBString name;
    ZEBInt width, height;
    /// The type whose records it shows.
    ZEBInt defNum;
    SubRecArray<AControlDefSubItem> controls{this};
    /// A view's options word; a report's default record type.
    ZEBInt options;

    /// The definition record that a save keeps in step; null until definition() or a load fetches it.
    RecPtr<AItemDefItem> defItem;
    /// That definition's icon file.
    ZEBString iconFile;

    /// While set, this thread saves and loads views without touching definitions.
    static thread_local bool disableAutoLink;

    /// `defItem`, fetched first when it is not the record that `defNum` names. With `defNum` 0 it is a new
    /// one, which the next save stores. Null when `defNum` names no definition.
    AItemDefItem* definition();

    /// Sets up the control that `cmd` reaches (`newItem` adds one), or gives null when there is none.
    AControlDefSubItem* setSubItem(ItemCmd cmd, const ControlSettings& settings);

    virtual bool isReport() const { return false; }
    RecType findDefaultRecTypeForPointInSection(QPoint point) const;

    RecPtr<> newInstance() const override;
    [[nodiscard]] ResultCode save() override;
    /// RC_REFUSED, with a message, while a stored type names it as the form of its records.
    [[nodiscard]] ResultCode deleteRec() override;

protected:
    void finishLoad() override;

private:
    bool isLinked() const;
    GeometryValues geometryValues();
    ResultCode store();
    ResultCode storeWithDefinition();
    ResultCode storeAlone();

    StoredGeometry geometry_;
};

/// Sets AItemViewItem::disableAutoLink for a scope.
class WithoutAutoLink {
public:
    WithoutAutoLink() : before_(std::exchange(AItemViewItem::disableAutoLink, true)) {}
    WithoutAutoLink(const WithoutAutoLink&) = delete;
    WithoutAutoLink& operator=(const WithoutAutoLink&) = delete;
    ~WithoutAutoLink() { AItemViewItem::disableAutoLink = before_; }

private:
    bool before_;
};

/// A stored report: a view that is printed, and defines no fields.
class AReportItem : public AItemViewItem {
public:
    static constexpr FieldNum extraField = 8;

    ZEBInt extra;

    bool isReport() const override { return true; }
    RecPtr<> newInstance() const override;
};

// The definitions without their forms, which the module's Construct...Def functions add.
std::unique_ptr<ZEBItemDef> MakeItemViewItemDef(ZEBModule* module, RecType type, ZEBDb* db);
std::unique_ptr<ZEBItemDef> MakeReportItemDef(ZEBModule* module, RecType type, ZEBDb* db);
