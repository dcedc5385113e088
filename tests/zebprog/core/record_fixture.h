#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/message_log.h"
#include "zebprog/core/rec_array.h"
#include "zebprog/core/rec_def.h"

/// Records without a database. An outermost record is a sub-record that no array holds.
class Records : public testing::Test {
protected:
    struct Rec : ZEBSubRec {
        RecPtr<> newInstance() const override { return MakeRec<Rec>(); }
    };

    static constexpr RecType personType = 300;
    static constexpr RecType phoneType = 301;

    void TearDown() override {
        ZEBRecDef::loadItemDefFPtr = nullptr;
        ZEBRecDef::clearItemDefList();
    }

    static std::unique_ptr<ZEBRecDef> makeDef(RecType type, const std::vector<FieldDef>& fields) {
        auto def = std::make_unique<ZEBSubRecDef>(
            RecDefInfo{.type = type, .name = "Thing", .prototype = MakeRec<Rec>()});
        for (const FieldDef& field : fields) def->setField(def->numFields() + 1, field);
        def->finishInit();
        return def;
    }
    /// Sets or replaces the type's definition, and gives a new record of it.
    static RecPtr<> define(RecType type, const std::vector<FieldDef>& fields) {
        ZEBRecDef::setItemDefList(type, makeDef(type, fields));
        return ZEBRecDef::getItemDef(type)->constructRec();
    }
    static FieldDef arrayOf(RecType type) { return {.type = FIELD_TYPE_ARRAY, .setting2 = ZEBInt(type)}; }
    /// A person whose first field holds phones with these texts.
    static RecPtr<> withPhones(const QStringList& texts) {
        define(phoneType, {{FIELD_TYPE_STRING}});
        auto person = define(personType, {arrayOf(phoneType)});
        for (const ZEBString& text : texts) person->arrayField(1)->addNew()->setField(1, text);
        return person;
    }

    static QByteArray packed(const ZEBRec& rec) {
        ZEBPackBuffer buffer;
        EXPECT_EQ(rec.pack(buffer), RC_OK);
        return buffer.data().toByteArray();
    }
    static ResultCode unpack(ZEBRec& rec, const QByteArray& bytes) {
        ZEBPackBuffer buffer(bytes);
        return rec.unpack(buffer);
    }
    /// The record as it loads once its type has these fields.
    static RecPtr<> reloaded(const ZEBRec& rec, const std::vector<FieldDef>& fields) {
        auto loaded = define(rec.recType(), fields);
        EXPECT_EQ(unpack(*loaded, packed(rec)), RC_OK);
        return loaded;
    }
    /// "1:a 3:c": each sub-record's number and first field.
    static ZEBString listing(const ZEBRecArray& array) {
        ZEBString text;
        for (const ZEBSubRec& sub : array)
            AppendPart(text, " ", ZEBString::number(sub.recNum) + ':' + sub.getField(1));
        return text;
    }

    MessageLog messages;
};
