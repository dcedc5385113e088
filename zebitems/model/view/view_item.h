#pragma once

#include <QPoint>

#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/view/control_def.h"

/// A stored form. In memory its geometry is in pixels; on disk it is in screen-independent units. Saving it
/// also makes the fields of its type follow its bound controls.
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

    /// The definition record that a save keeps in step. A new view of a new type is given a new one.
    RecPtr<AItemDefItem> defItem;
    /// That definition's icon file.
    ZEBString iconFile;

    /// While set, this thread saves and loads views without touching definitions.
    static thread_local bool disableAutoLink;

    virtual bool isReport() const { return false; }
    RecType findDefaultRecTypeForPointInSection(QPoint point) const;

    RecPtr<> newInstance() const override;
    [[nodiscard]] ResultCode save() override;

protected:
    void finishLoad() override;
};

/// A stored report: a view that is printed, and defines no fields.
class AReportItem : public AItemViewItem {
public:
    static constexpr FieldNum extraField = 8;

    ZEBInt extra;

    bool isReport() const override { return true; }
    RecPtr<> newInstance() const override;
};
