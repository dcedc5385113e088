#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/support/message_log.h"
#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/item/system_info.h"

/// A test with the items module started on a database in a temporary folder. Records 1 to 56 exist: a
/// definition for each system type, empty folders for the built-in ones, and reserved records for the rest.
class DataTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Closes the database and starts again on the same folder. No record may be held across it.
    void reopen();

    /// Stores a definition record with these fields and gives its type.
    RecType defineType(const ZEBString& name, std::initializer_list<FieldDef> fields);
    /// Stores a record with these values in fields 1, 2, ...
    RecPtr<ZEBItem> addRecord(RecType type, std::initializer_list<ZEBFieldInfo::Value> values = {});

    QTemporaryDir folder;
    MessageLog messages;
    ZEBProgram program;
};
