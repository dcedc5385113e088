#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "zebprog/core/fetch.h"
#include "zebprog/core/field_info.h"
#include "zebprog/core/rec_ptr.h"

class ZEBRecDef;
class ZEBSearch;
class ZEBSubRec;

/// Bits of ZEBRec::ramFlags, which are never stored.
enum RecFlag : std::uint16_t {
    RECFLAG_CHANGED = 0x01,
    RECFLAG_SUBREC = 0x04,
    RECFLAG_READ_ONLY = 0x08,  ///< Shown while another user has it in use.
    RECFLAG_IN_USE = 0x10,
    RECFLAG_MAKE_DEFAULT = 0x20,  ///< The next save makes this sub-record its array's default.
};

/// Bits of ZEBRec::status, which is stored.
enum RecStatus : std::uint8_t {
    STATUS_DELETED = 0x01,
    STATUS_HIDDEN = 0x04,    ///< Passed over by searches with SEARCH_SKIP_HIDDEN.
    STATUS_UNLISTED = 0x20,  ///< Left out of lists to choose from.
};

/// Whether a field's text is its stored value or what the user sees, such as a value list's entry.
enum class FieldText { stored, display };

/// The flag word of data strings: the whole line, or the short form used as a title.
enum class DataForm { full = 0, brief = 1 };

/// A record: numbered fields as its definition declares them. A derived class may bind fields to its own
/// members (ZEBRecDef::setField); the others are held here. One thread changes a record at a time, and
/// any number may read one that nobody changes.
class ZEBRec {
public:
    ZEBRec();
    ZEBRec(const ZEBRec&) = delete;
    ZEBRec& operator=(const ZEBRec&) = delete;
    virtual ~ZEBRec();

    RecNum recNum = 0;
    std::uint16_t ramFlags = 0;
    std::uint8_t status = 0;

    ZEBRecDef* recDef() const { return recDef_; }
    /// The definition's type, or 0 without one.
    RecType recType() const;
    int numFields() const;

    bool isSubRec() const { return ramFlags & RECFLAG_SUBREC; }
    bool isItem() const { return recDef_ && !isSubRec(); }
    bool isDeleted() const { return status & STATUS_DELETED; }
    bool isInUse() const { return ramFlags & RECFLAG_IN_USE; }
    bool isChanged() const { return ramFlags & RECFLAG_CHANGED; }
    void setChanged(bool changed = true);

    // Making records

    /// An object of this record's class, without a definition.
    virtual RecPtr<> newInstance() const = 0;
    /// Takes the definition, makes the fields and gives each array its element definition; then init().
    virtual void setItemDefAndInitItem(ZEBRecDef* def);
    /// Gives a fresh record its default values.
    virtual void init() {}
    /// A new unsaved record of `type` (0: this record's own), or null when the type has no definition.
    virtual RecPtr<> constructRec(RecType type = 0) const;
    /// A new unsaved record with the same values and sub-records, neither deleted nor in use.
    virtual RecPtr<> copyRec() const;
    /// Takes the values and sub-records of `source`, keeping this record's number and status.
    virtual void copyRecData(const ZEBRec& source);

    // Fetching. Each gives null when there is no such record; number 0 gives a new one.

    /// The record that `cmd` reaches from this one, among those of its type or array.
    virtual RecPtr<> getItem(ItemCmd cmd, Fetch how = {}) const = 0;
    virtual RecPtr<> getItem(RecNum number, Fetch how = {}) const = 0;
    /// The general form, on this record's database or array. DB_NEXT and DB_PREV move from `current`.
    /// A fetch by number gives the record whatever its type and whether or not it passes `search`.
    virtual RecPtr<> newRec(DbCmd cmd, RecNum number, const ZEBRec* current, std::uint32_t flags,
                            ZEBSearch* search) const = 0;
    /// Reads stored record `number` into this object, dropping its unsaved changes.
    virtual ResultCode load(RecNum number) = 0;
    /// How many records its database or array has.
    virtual RecNum numRecs() const = 0;

    // Storing. A failure has been explained to the user when its code comes back.

    [[nodiscard]] virtual ResultCode save() = 0;
    void markDeleted() { status |= STATUS_DELETED; }
    /// Marks the record and saves it. When the save fails the mark is as it was.
    [[nodiscard]] virtual ResultCode deleteRec();
    [[nodiscard]] virtual ResultCode undeleteRec();
    /// Keeps other processes from changing the record until unuse() or the object's end.
    [[nodiscard]] virtual ResultCode use();
    virtual void unuse();

    /// Appends the status and every value, tagged with its field's number and type. Deleted sub-records are
    /// left out; stored values that the definition no longer shows are written back.
    virtual ResultCode pack(ZEBPackBuffer& buffer) const;
    /// Replaces every value. Answers RC_DAMAGED, without a message or check, for bytes that are no record.
    [[nodiscard]] virtual ResultCode unpack(ZEBPackBuffer& buffer);
    /// Drops the deleted sub-records of all array fields, at every depth. Called once a save is on disk.
    void purgeDeletedSubRecs();

    // Fields

    /// FIELD_TYPE_HEADER when there is no such field. Knows the bookkeeping field numbers.
    FieldType fieldType(FieldNum number) const;
    /// Empty when there is no such field.
    FieldRef fieldRef(FieldNum number);
    /// A copy of a plain field's value, or of a bookkeeping field's as a ZEBInt.
    std::optional<ZEBFieldInfo> getFieldInfo(FieldNum number) const;

    /// The field when it exists and holds a `Value` (ZEBInt, ZEBString, ZEBRecArray, ...), else null.
    template <class Value>
    Value* findField(FieldNum number) {
        return fieldRef(number).as<Value>();
    }
    template <class Value>
    const Value* findField(FieldNum number) const {
        return const_cast<ZEBRec*>(this)->findField<Value>(number);
    }
    /// The value of a field that must hold a `Value`; otherwise a check fails and the blank value results.
    template <class Value>
    Value field(FieldNum number) const {
        if (const auto* value = findField<Value>(number)) return *value;
        Value blank{};
        reportWrongField(number, FieldRef(blank).type());
        return blank;
    }
    /// Like field(), for the field with a special id; blank, without a check, when no field has the id.
    template <class Value>
    Value specialField(int specialId) const {
        const FieldNum number = findSpecialFieldNum(specialId);
        return number ? field<Value>(number) : Value{};
    }
    /// The array of a field that must be one; otherwise a check fails and null results.
    ZEBRecArray* arrayField(FieldNum number);

    /// Stores a value and marks the record changed. A text is parsed for a field of another type, and an
    /// integer reaches the bookkeeping fields too. A value that does not suit the field changes nothing.
    bool setField(FieldNum number, const ZEBFieldInfo::Value& value);

    /// The field as text, no longer than `width` characters unless that is 0.
    virtual ZEBString getField(FieldNum number, FieldText form = FieldText::display, int width = 0) const;
    /// The display text of the field with a special id, or an empty text.
    ZEBString getSpecialField(int specialId) const;
    ZEBInt getSpecialFieldAsInt(int specialId) const { return specialField<ZEBInt>(specialId); }

    // These give 0 or null when there is none.
    FieldNum findSpecialFieldNum(int specialId) const;
    FieldNum findFirstFieldOfType(FieldType type) const;
    ZEBRecArray* findRecArray(RecType subRecType);
    const ZEBRecArray* findRecArray(RecType subRecType) const;
    const ZEBSubRec* findDefaultSubRec(RecType subRecType) const;

    /// The record's one-line text, made by its definition's data-string function.
    ZEBString dataString(const ZEBIntArray* fields = nullptr, DataForm form = DataForm::full) const;
    /// What to call the record in an icon, a link or a window's title. With `neverEmpty`, a record that has
    /// nothing to be called by gives its type's name and its number.
    ZEBString titleString(bool neverEmpty = false) const;

    /// For Hold().
    void addHold() const { ++holds_; }

private:
    friend struct ReleaseRec;

    void reportWrongField(FieldNum number, FieldType expected) const;
    void clearStoredFields();
    ResultCode unpackValue(FieldNum number, FieldType type, QByteArrayView bytes);

    struct OwnValue;
    struct HiddenValue;

    ZEBRecDef* recDef_ = nullptr;
    std::vector<OwnValue> ownValues_;
    std::vector<HiddenValue> hiddenValues_;
    mutable std::atomic<int> holds_ = 1;
};
