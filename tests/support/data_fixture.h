#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <vector>

#include "tests/support/message_log.h"
#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/item/system_info.h"
#include "zebitems/model/view/view_item.h"

/// A test with the items module started on a database in a temporary folder. Records 1 to 56 exist: a
/// definition for each system type, empty folders for the built-in ones, and reserved records for the rest.
class DataTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual void writeFirstRecords();

    /// Closes the database and starts again on the same folder. No record may be held across it.
    void reopen();

    /// Stores a definition record with these fields and gives its type.
    RecType defineType(const ZEBString& name, std::initializer_list<FieldDef> fields);
    /// Stores a record with these values in fields 1, 2, ...; `{}` leaves a field as it is.
    RecPtr<ZEBItem> addRecord(RecType type, std::initializer_list<ZEBFieldInfo::Value> values = {});
    /// Appends a sub-record with these values to the array field of `rec`, without saving `rec`.
    static ZEBSubRec* addSubRecord(ZEBRec& rec, FieldNum arrayField,
                                   std::initializer_list<ZEBFieldInfo::Value> values = {});

    /// A control, and the texts of its value list.
    struct ViewControl {
        ControlSettings settings;
        QStringList values;
    };
    /// Stores a view of `type` as a designer would: a control that holds data and has no field number gets a
    /// new field, and the type's first view retires the fields that it leaves out. Type 0 makes a new type,
    /// which is then the view's defNum.
    RecPtr<AItemViewItem> addView(RecType type, const std::vector<ViewControl>& controls,
                                  const ZEBString& name = {});

    QTemporaryDir folder;
    MessageLog messages;
    ZEBProgram program;
    ZEBModule module{&program, "ZEBWKI01"};
};
