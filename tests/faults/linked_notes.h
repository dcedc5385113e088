/*
 * Gives the fault tests a small database of linked notes and a way to check it as a whole. SetUp
 * defines the type, its text index and its quick list; expectConsistent() then reads the records
 * themselves and derives from them what the links, indexes and quick list must contain.
 * HeardMessages collects messages in place of the handlers in force, so a test can inspect them
 * afterwards.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "tests/support/data_fixture.h"
#include "tests/support/index_helpers.h"
#include "zebdb/database.h"
#include "zebdb/quick_list_text.h"
#include "zebitems/model/index/quick_list.h"
#include "zebitems/module/module.h"

/// Takes the place of the strict log while it lives, for faults whose messages cannot be foretold.
class HeardMessages : public QStringList {
public:
    // The handler keeps `this`, so the object must stay where it is. It answers every message with
    // MSG_OK, and failed checks are ignored meanwhile.
    HeardMessages()
        : messagesBefore_(ZEBMsg::setHandler([this](const Message& message) {
              append(message.text);
              return MSG_OK;
          })),
          checksBefore_(SetCheckHandler([](const FailedCheck&) {})) {}
    // Objects that overlap must end in reverse order, or a handler of one already gone would be
    // put back.
    ~HeardMessages() {
        ZEBMsg::setHandler(messagesBefore_);
        SetCheckHandler(checksBefore_);
    }

private:
    ZEBMsg::Handler messagesBefore_;
    CheckHandler checksBefore_;
};

/// Notes with an index on their texts and a quick list.
class LinkedNotes : public DataTest {
protected:
    // The numbers follow the order of the fields in defineType() below.
    enum Field : FieldNum { textField = 1, savesField };

    void SetUp() override {
        DataTest::SetUp();
        noteType = defineType("Note", {{FIELD_TYPE_STRING, "Text"}, {FIELD_TYPE_INT, "Saves"}});
        byText = AddIndex("text", noteType, {textField});
        AddQuickList("list", noteType);
    }

    static RecPtr<ZEBItem> stored(RecNum number) { return FetchItem(number, {.includeDeleted = true}); }

    /// Holds both indexes, the quick list and the links against the records themselves.
    void expectConsistent() const {
        std::map<RecNum, ZEBString> texts;
        std::multiset<std::pair<RecNum, RecNum>> links;
        std::multiset<std::pair<RecNum, RecNum>> backLinks;
        // Every number from the type's own record on must load, deleted or not; a gap means a lost
        // record.
        for (RecNum number = noteType; number <= ItemDb()->numRecs(); ++number) {
            const auto rec = stored(number);
            ASSERT_TRUE(rec) << number;
            if (rec->recType() != noteType || rec->isDeleted()) continue;
            texts[number] = rec->field<ZEBString>(textField);
            for (const ZEBLinkSubItem& link : rec->linkList) {
                // Only links between live notes are compared.
                if (link.suspendedRelationship || !FetchItem(link.linkedRecNum.asRecNum())) continue;
                links.emplace(number, link.linkedRecNum.asRecNum());
                backLinks.emplace(link.linkedRecNum.asRecNum(), number);
            }
        }
        // If 5 and 8 are linked, 5 adds (5, 8) to links and 8 adds the same pair to backLinks.
        // Multisets also catch a link that is doubled on one side only.
        EXPECT_EQ(links, backLinks);

        RecNums numbers;
        for (const auto& [number, text] : texts) numbers.push_back(number);
        EXPECT_EQ(Walked(itemTypeIndexNum, noteType), numbers);
        // The numbers start in ascending order, and a stable sort keeps that order among equal
        // texts, as the index must.
        std::ranges::stable_sort(numbers, {}, [&](RecNum number) { return texts[number]; });
        EXPECT_EQ(Walked(byText, noteType), numbers);

        QByteArray quickList;
        ASSERT_EQ(LoadQuickList(noteType, quickList), RC_OK);
        std::vector<std::pair<RecNum, ZEBString>> lines;
        for (QuickListReader reader(quickList); const auto line = reader.next();)
            lines.emplace_back(line->recNum, line->text());
        // Sorted by number, because only the list's content is checked here, not its order.
        std::ranges::sort(lines);
        EXPECT_EQ(lines, decltype(lines)(texts.begin(), texts.end()));
    }

    RecType noteType = 0;
    int byText = 0;
};
