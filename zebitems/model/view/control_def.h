#pragma once

#include <QRect>

#include "zebitems/model/function/function_options.h"
#include "zebitems/model/item/item_def.h"
#include "zebitems/model/view/control_ids.h"

class ZEBComboBox;

/// An entry of a control's value list.
class AValueSubItem : public ZEBSubItem {
public:
    enum Field : FieldNum { textField = 1, handleField };

    ZEBString text;
    /// What the bound field holds for this entry; 0 means the sub-record's own number.
    ZEBInt handle;

    /// The handle that a combo box gives this entry.
    ZEBInt effectiveHandle() const { return handle == 0 ? ZEBInt(recNum) : handle; }

    RecPtr<> newInstance() const override;
};

/// A column of a select list.
class AFieldColumnInfoSubItem : public ZEBSubItem {
public:
    enum Field : FieldNum { widthField = 1, headingField, fieldNumField, dataStringIdField };

    ZEBInt width;
    ZEBString heading;
    /// The field to show, or 0 to show the data string of `dataStringId`.
    ZEBInt fieldNum;
    ZEBInt dataStringId;

    RecPtr<> newInstance() const override;
};

/// One control of a view or report. Several values mean different things to different control types.
class AControlDefSubItem : public ZEBSubItem {
public:
    enum Field : FieldNum {
        controlTypeField = 1,
        nameField,
        xField,
        yField,
        widthField,
        heightField,
        fieldNumField,
        textField,
        functionOptionsField,
        listSourceField,
        linkedTypeField,
        controlOptionField,
        specialControlIdField,
        valuesField,
        boundTypeField,
        boundNameField,
        boundSetting1Field,
        boundSetting2Field,
        boundSpecialIdField,
        fontNameField,
        pointSizeField,
        extraNameField,
        columnsField,
        extraText1Field,
        extraText2Field,
        sectionDefaultTypeField,
    };

    ZEBInt controlType;
    ZEBString name;
    /// Pixels in memory, with y growing upward from the form's bottom edge.
    ZEBInt x, y, width, height;
    /// The bound field, or 0.
    ZEBInt fieldNum;
    ZEBString text;
    ZEBFunctionOptions functionOptions;
    /// Where a combo box's list comes from; option bits for other controls.
    ZEBInt listSource;
    /// The item type that a list shows; for a check box its bit in the field that it shares.
    ZEBInt linkedType;
    ZEBInt controlOption;
    ZEBInt specialControlId;
    SubRecArray<AValueSubItem> values{this};

    // Copies of the bound field's definition, which the view keeps in step.
    ZEBInt boundType;
    ZEBString boundName;
    ZEBInt boundSetting1;
    ZEBInt boundSetting2;
    ZEBInt boundSpecialId;

    ZEBString fontName;
    ZEBInt pointSize;
    /// A second text, such as the caption of a list's button.
    ZEBString extraName;
    SubRecArray<AFieldColumnInfoSubItem> columns{this};
    ZEBString extraText1;
    ZEBString extraText2;
    /// For a report's section box, the type of the records that the section shows.
    ZEBInt sectionDefaultType;

    QRect rect() const { return {x, y, width, height}; }

    RecPtr<> newInstance() const override;

    /// The fields of the listed sub-record type that the value list names, by number or by name.
    ZEBIntArray loadValuesIntoFieldArray() const;
    /// Defined with the controls, in zebitems/ui/controls.
    void loadValuesIntoComboBox(ZEBComboBox& combo, bool selectDefault) const;
};

/// The control definition whose columns are being edited, or null. The design module sets it.
extern AControlDefSubItem* CurControlDefSubItem;

ZEBString MakeDataStringForControlDefinition(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form);

// The definitions without their forms, which the module's Construct...Def functions add.
std::unique_ptr<ZEBSubRecDef> MakeControlSubItemDef(ZEBModule* module, RecType type);
std::unique_ptr<ZEBSubRecDef> MakeValueSubItemDef(ZEBModule* module, RecType type);
std::unique_ptr<ZEBSubRecDef> MakeFieldColumnInfoDef(ZEBModule* module, RecType type);
