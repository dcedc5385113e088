#pragma once

#include "host/starter/starter_data.h"
#include "tests/support/data_fixture.h"

/// `Base` (DataTest, or a fixture derived from it) on what a new user's database holds.
template <class Base>
class WithStarterData : public Base {
protected:
    void writeFirstRecords() override { ASSERT_EQ(WriteStarterDataIfNew(), RC_OK); }

    static RecType typeNamed(const ZEBString& name) { return ZEBItemDef::getDefType(name); }
};

using StarterTest = WithStarterData<DataTest>;
