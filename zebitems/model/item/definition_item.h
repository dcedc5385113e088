#pragma once

#include "zebitems/model/item/item_def.h"

/// One field of a stored definition. The sub-record's number is the field's number.
class AFieldDefSubItem : public ZEBSubItem {
public:
    enum Field : FieldNum {
        typeField = 1,
        nameField,
        setting1Field,
        setting2Field,
        specialIdField,
        markedField
    };

    ZEBInt type;
    ZEBString name;
    ZEBInt setting1;
    ZEBInt setting2;  ///< For an array, the type of its sub-records.
    ZEBInt specialId;
    ZEBInt markedForDeletion;

    FieldDef fieldDef() const;

    RecPtr<> newInstance() const override;
};

/// A stored definition. Its record number is the type that it defines.
class AItemDefItem : public ZEBItem {
public:
    enum Field : FieldNum {
        nameField = 2,
        viewNumField,
        iconFileField,
        dataStringIdField,
        fieldDefsField,
        extraField
    };

    ZEBString name;
    ZEBInt viewNum;
    ZEBString iconFile;
    ZEBInt dataStringId;
    SubRecArray<AFieldDefSubItem> fieldDefs{this};
    ZEBInt extra;

    /// Whether the record only holds the number of a type that the program defines.
    bool isBuiltIn() const { return recNum != 0 && IsBuiltInType(recNum); }
    /// Appends a field. Null, with a message, when there is no room for it.
    AFieldDefSubItem* addField(const FieldDef& field);

    RecPtr<> newInstance() const override;
    /// Names an unnamed definition, and makes the next request for its type load it again.
    [[nodiscard]] ResultCode save() override;
};

/// Holds a record number that the system keeps for itself.
class AReservedItem : public ZEBItem {
public:
    RecPtr<> newInstance() const override;
};

// The definitions without their forms, which the module's Construct...Def functions add.
std::unique_ptr<ZEBItemDef> MakeMasterItemDef(ZEBModule* module, RecType type, ZEBDb* db,
                                              int noIndexControl = 0);
std::unique_ptr<ZEBItemDef> MakeReservedItemDef(ZEBModule* module, RecType type, ZEBDb* db);

/// Builds the definition of a user's type from its record, even a deleted one, since records of the type
/// must stay readable. Null, after a failed check, when the record is missing or no definition.
std::unique_ptr<ZEBRecDef> LoadItemDef(RecType type, bool isSub);

ZEBString MakeDataStringForFieldDefinition(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form);
