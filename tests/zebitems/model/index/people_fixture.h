/*
 * Gives the index tests a Person type with two names and an age, and helpers that add persons and
 * read or overwrite files in the data folder. A derived fixture must call this SetUp() before it
 * adds persons or indexes, because personType is 0 until then.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/data_fixture.h"
#include "tests/support/index_helpers.h"
#include "zebdb/database.h"
#include "zebprog/core/file.h"

using testing::ElementsAre;

class PeopleTest : public DataTest {
protected:
    /* Numbered from 1, in the order in which SetUp() defines the fields. */
    enum Field : FieldNum { lastField = 1, firstField, ageField };

    void SetUp() override {
        DataTest::SetUp();
        personType = defineType(
            "Person", {{FIELD_TYPE_STRING, "Last"}, {FIELD_TYPE_STRING, "First"}, {FIELD_TYPE_INT, "Age"}});
    }

    RecNum addPerson(const ZEBString& last, const ZEBString& first = {}, int age = 0) {
        return addRecord(personType, {last, first, ZEBInt(age)})->recNum;
    }

    QByteArray contentsOf(const ZEBString& fileName) const {
        QByteArray contents = "(none)";
        static_cast<void>(ZEBFile(folder.filePath(fileName)).load(contents));
        return contents;
    }
    void overwrite(const ZEBString& fileName, const QByteArray& contents) const {
        ASSERT_EQ(ZEBFile(folder.filePath(fileName)).save(contents), RC_OK);
    }

    RecType personType = 0;
};
