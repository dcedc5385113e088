#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "zebprog/core/rec.h"

class ZEBModule;
class ZEBRecView;
class ZEBSubRecDef;

/// One field of a definition.
struct FieldDef {
    FieldType type = FIELD_TYPE_HEADER;
    ZEBString name;
    /// False for a value that is only worked out or copied from elsewhere, which packing leaves out.
    bool stored = true;
    std::int32_t setting1 = 0;
    /// For an array of a user's type, the type of its sub-records.
    std::int32_t setting2 = 0;
    int specialId = 0;
    /// Marked for deletion: no longer offered to the user, though its values are kept.
    bool retired = false;
};

using DataStringFunction = ZEBString (*)(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form);
using ViewFactory = std::unique_ptr<ZEBRecView> (*)(ZEBModule* module, int resourceId, ZEBRecDef* def);

/// What every definition is made from.
struct RecDefInfo {
    ZEBModule* module = nullptr;
    RecType type = 0;
    ZEBString name;
    RecPtr<> prototype;
    /// The stored view that shows the records, or 0 when a fixed form does.
    RecNum viewNum = 0;
    /// The dialog resource of that fixed form.
    int viewResId = 0;
    ZEBString iconFile;
};

/// A record type. It does not change after finishInit(), so any thread may read it.
class ZEBRecDef {
public:
    explicit ZEBRecDef(RecDefInfo info);
    virtual ~ZEBRecDef();

    ZEBModule* module() const { return info_.module; }
    RecType type() const { return info_.type; }
    const ZEBString& name() const { return info_.name; }
    const ZEBString& iconFile() const { return info_.iconFile; }
    RecNum viewNum() const { return info_.viewNum; }
    int viewResId() const { return info_.viewResId; }
    /// The record whose newInstance() makes this type's objects and whose newRec() fetches them.
    const ZEBRec& prototype() const { return *info_.prototype; }
    virtual bool isSubDef() const { return false; }

    ViewFactory viewFactory = nullptr;
    DataStringFunction dataStringFunction = nullptr;

    /// Declares a field whose value the record holds itself. Numbers left out are fields of no type.
    void setField(FieldNum number, FieldDef field);
    /// Declares a field that `access` finds inside a record of the prototype's class.
    void setField(FieldNum number, FieldDef field, std::function<FieldRef(ZEBRec&)> access);
    /// Declares a field that is a member of the prototype's class.
    template <class Rec, class Value>
    void setField(FieldNum number, FieldDef field, Value Rec::*member) {
        setField(number, std::move(field),
                 [member](ZEBRec& rec) { return FieldRef(static_cast<Rec&>(rec).*member); });
    }
    /// Gives an array field an element definition of its own, in place of the type its setting names.
    void setElementDef(FieldNum number, std::unique_ptr<ZEBSubRecDef> def);
    void setPseudoFieldName(FieldNum number, const ZEBString& name);
    /// Ends the declarations and gives the prototype its definition.
    virtual ResultCode finishInit();

    int numFields() const { return static_cast<int>(fields_.size()); }
    /// Null when the number is out of range.
    const FieldDef* fieldDef(FieldNum number) const {
        return number >= 1 && number <= numFields() ? &fields_[number - 1].def : nullptr;
    }
    /// The definition given by setElementDef(), or null.
    ZEBSubRecDef* ownElementDef(FieldNum number) const;
    /// The name of a field, named pseudo-field or the record number; an unnamed field is "Field#3".
    std::optional<ZEBString> getFieldName(FieldNum number) const;
    FieldNum findSpecialFieldNum(int specialId) const;

    /// A new unsaved record of this type.
    RecPtr<> constructRec();

    // The definitions in force, for any thread. A definition lives until clearItemDefList(), even when it
    // is replaced, so a pointer to one never dangles while records use it.

    /// The definition of `type`, loaded through loadItemDefFPtr when it is not held; null when there is none.
    /// A loaded type has one definition as an item and one as a sub-record. One that was set serves both.
    static ZEBRecDef* getItemDef(RecType type, bool isSub = false);
    /// Holds `def` under `type`. Null drops what is held, so that the next request loads it again.
    static void setItemDefList(RecType type, std::unique_ptr<ZEBRecDef> def);
    /// The type of the held definition with that name, ignoring case, or 0.
    static RecType getDefTypeIfSet(const ZEBString& name);
    /// Changes whenever a definition is set, dropped or cleared, so that caches know when to look again.
    static std::uint64_t generation();
    /// Deletes every definition, the newest first. No record may be left.
    static void clearItemDefList();

    static inline std::unique_ptr<ZEBRecDef> (*loadItemDefFPtr)(RecType type, bool isSub) = nullptr;

private:
    friend class ZEBRec;

    struct Field {
        FieldDef def;
        /// Empty when the record holds the value itself.
        std::function<FieldRef(ZEBRec&)> access;
        std::unique_ptr<ZEBSubRecDef> elementDef;
    };

    std::vector<Field> fields_;
    std::map<FieldNum, ZEBString> pseudoFieldNames_;
    /// Last, so that the prototype goes before the element definitions that it uses.
    RecDefInfo info_;
};

/// The definition of a sub-record type.
class ZEBSubRecDef : public ZEBRecDef {
public:
    using ZEBRecDef::ZEBRecDef;

    bool isSubDef() const override { return true; }
    /// getItemDef() for a sub-record type.
    static ZEBSubRecDef* find(RecType type);

    /// The array has no default element to choose: every element counts alike.
    bool withoutDefault = false;
};
