// Keys of names in letters of several bytes: the order of walks, and indexes from before keys kept
// characters.
#include <QDir>

#include <algorithm>
#include <map>

#include "tests/zebitems/model/index/people_fixture.h"
#include "zebitems/module/module.h"

namespace {

// When a key kept a text's first 22 bytes, these names were cut after 11 or 7 letters. The data folder
// `earlier_keys` holds them as that program stored and indexed them, by last name, in this order.
const QStringList storedNames = {
    "ჯავახიშვილის",
    "アレクサンドロヴィッチ",
    "Константинопольская-Петрова",
    "ΠΑΠΑΔΟΠΟΎΛΟΥ",
    "Константинопольский",
    "ჯავახიშვილი",
    "Константинов",
    "アレクサンドロフスカヤ",
    "Константинопольская-Павлова",
    "Παπαδοπούλος",
    "Константинопольская",
    "Константинова",
    "Константинопольская-Петренко",
};

/// By text ignoring case, and by record number where the first 22 characters are the same, as the first 22 of
/// "-Петрова" and "-Петренко" are.
const QStringList namesInOrder = {
    "Παπαδοπούλος",
    "ΠΑΠΑΔΟΠΟΎΛΟΥ",
    "Константинов",
    "Константинова",
    "Константинопольская",
    "Константинопольская-Павлова",
    "Константинопольская-Петрова",
    "Константинопольская-Петренко",
    "Константинопольский",
    "ჯავახიშვილი",
    "ჯავახიშვილის",
    "アレクサンドロフスカヤ",
    "アレクサンドロヴィッチ",
};

using Names = std::pair<QStringList, QStringList>;

/// The names forwards, and backwards.
Names BothWays(const QStringList& forwards) {
    QStringList backwards = forwards;
    std::ranges::reverse(backwards);
    return {forwards, backwards};
}

class TextKeys : public PeopleTest {
protected:
    void storeNames() {
        for (const QString& name : storedNames) names[addPerson(name)] = name;
    }
    Names walk(ZEBItemSearch& search) { return {named(Walked(search)), named(Walked(search, lastItem))}; }
    QStringList named(const RecNums& numbers) {
        QStringList list;
        for (const RecNum number : numbers) list << names[number];
        return list;
    }

    std::map<RecNum, QString> names;
};

TEST_F(TextKeys, WalkNamesOfLettersOfSeveralBytesInTextOrder) {
    const int number = AddIndex("last", personType, {lastField});
    storeNames();
    ZEBItemSearch all(number, personType);
    EXPECT_EQ(walk(all), BothWays(namesInOrder));

    // Bounds count as far as a key keeps a text: its first 22 characters.
    const struct {
        SearchOp op;
        const char* text;
        std::vector<int> places;
    } cases[] = {
        {SearchOp::StartsWith, "Константинопольская", {4, 5, 6, 7}},
        {SearchOp::StartsWith, "Константинопольская-Пе", {6, 7}},
        {SearchOp::Equal, "Константинопольская-Петренко", {7}},
        {SearchOp::Greater, "Константинопольская-Павлова", {6, 7, 8, 9, 10, 11, 12}},
        {SearchOp::LessOrEqual, "Константинопольская-Петренко", {0, 1, 2, 3, 4, 5, 7}},
        {SearchOp::GreaterOrEqual, "アレクサンドロフスカヤ", {11, 12}},
        {SearchOp::Less, "ΠΑΠΑΔΟΠΟΎΛΟΥ", {0}},
    };
    for (const auto& [op, text, places] : cases) {
        ZEBItemSearch search(0, personType);
        search.addAndFieldMatch(personType, lastField, op, ZEBString::fromUtf8(text));
        search.setBestIndex();
        EXPECT_EQ(search.indexNum, number) << text;
        QStringList expected;
        for (const int place : places) expected << namesInOrder[place];
        EXPECT_EQ(walk(search), BothWays(expected)) << text;
    }
}

TEST_F(TextKeys, AnIndexOfKeysCutTo22BytesIsRebuiltAtTheNextStart) {
    CloseItemDatabase();
    const QDir earlier(TALLYBOX_EARLIER_KEYS);
    const QStringList files = earlier.entryList(QDir::Files);
    ASSERT_THAT(files, ElementsAre("item.db", "item.dbi", "last.dbi"));
    for (const QString& file : files) {
        QFile::remove(folder.filePath(file));
        ASSERT_TRUE(QFile::copy(earlier.filePath(file), folder.filePath(file)));
        ASSERT_TRUE(QFile::setPermissions(folder.filePath(file), QFile::ReadOwner | QFile::WriteOwner));
    }
    const QByteArray earlierStamp = contentsOf("last.dbi");

    ASSERT_EQ(OpenItemDatabase(&module), RC_OK);
    EXPECT_NE(contentsOf("last.dbi"), earlierStamp);
    for (const RecNum number : Walked(itemTypeIndexNum, personType))
        names[number] = *FetchItem(number)->getFieldInfo(lastField)->as<ZEBString>();
    EXPECT_EQ(names.size(), storedNames.size());
    ZEBItemSearch all(FindIndexNumGivenRecNum(nullptr, FindIndexItemGivenName("last")->recNum), personType);
    EXPECT_EQ(walk(all), BothWays(namesInOrder));
}

}  // namespace
