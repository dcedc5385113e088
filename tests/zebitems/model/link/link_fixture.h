/*
 * Sets up three saved notes and a map of records that plays the part of open windows. Link code
 * asks for an open record through a static function pointer, which is set once the database is up
 * and cleared before it goes down.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "tests/support/data_fixture.h"

class Links : public DataTest {
protected:
    using Numbers = std::vector<RecNum>;

    void SetUp() override {
        DataTest::SetUp();
        noteType = defineType("Note", {{FIELD_TYPE_STRING, "Text"}});
        for (RecNum* number : {&a, &b, &c}) *number = addRecord(noteType)->recNum;
        // A plain function pointer can hold only a lambda without captures, which is why the map
        // is static.
        ZEBLinkList::findOpenRecFPtr = [](RecNum number) -> ZEBRec* {
            const auto window = windows.find(number);
            return window == windows.end() ? nullptr : window->second.get();
        };
    }
    void TearDown() override {
        // The map outlives each test, so its records must be let go here.
        windows.clear();
        ZEBLinkList::findOpenRecFPtr = nullptr;
        DataTest::TearDown();
    }

    static RecPtr<ZEBItem> stored(RecNum number) { return FetchItem(number, {.includeDeleted = true}); }
    /// The record as an open window would hold it.
    static ZEBItem& openWindow(RecNum number) { return *(windows[number] = stored(number)); }

    static void link(RecNum from, RecNum to, const ZEBString& relationship = {}) {
        // Changes the stored record and not the copy in a window.
        const auto item = stored(from);
        ASSERT_EQ(item->addLink(to, LinkKind::user, relationship), RC_OK);
        ASSERT_EQ(item->save(), RC_OK);
    }
    static Numbers linksOf(const ZEBItem& item) {
        Numbers numbers;
        for (const ZEBLinkSubItem& link : item.linkList) numbers.push_back(link.linkedRecNum.asRecNum());
        return numbers;
    }
    static Numbers linksOf(RecNum number) { return linksOf(*stored(number)); }

    static inline std::map<RecNum, RecPtr<ZEBItem>> windows;
    RecType noteType = 0;
    RecNum a = 0, b = 0, c = 0;
};
