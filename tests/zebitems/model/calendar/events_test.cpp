/*
 * Checks how calendar events are stored, found for a day and put into words. An event is a record
 * whose first link is its associated record, and its text is drawn from there. Events can be read
 * from the database or, once an index with a quick list exists, from that list's short lines;
 * several tests compare the two ways. The fixture defines the types from scratch, store writes
 * events, and calling addQuickList switches all later reading to the list.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

#include <random>

#include "tests/support/data_fixture.h"
#include "zebdb/transaction.h"
#include "zebitems/model/calendar/day_events.h"
#include "zebitems/model/calendar/event_link.h"
#include "zebitems/model/calendar/event_text.h"
#include "zebitems/model/index/index_item.h"
#include "zebitems/model/index/quick_list.h"
#include "zebitems/model/text/data_strings.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const ZEBDate march5(5, 3, 1998);
const ZEBTime halfPastTwo(14, 30);
const FieldDef text{FIELD_TYPE_STRING}, number{FIELD_TYPE_INT}, date{FIELD_TYPE_DATE}, hour{FIELD_TYPE_TIME};

class Events : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // ZEBCalendarEvent finds its fields by number, so the order of these eight matters: date,
        // time, person, recurrence, from, until, frequency, lead. A field added later becomes
        // number 9.
        eventType = defineType("Event Details", {date, hour, number, number, date, date, number, text});
        noteType = defineType("Note", {text});
        changeDefinition(eventType,
                         [](AItemDefItem& def) { def.dataStringId = makeDataStringForEventDetailsFunction; });
    }

    // Loads the definition, lets the caller alter it and stores it, so that later lookups see the
    // change. A failed assertion ends only this helper and not the calling test.
    void changeDefinition(RecType type, const std::function<void(AItemDefItem&)>& change) {
        const auto def = FetchItem<AItemDefItem>(type);
        change(*def);
        ASSERT_EQ(def->save(), RC_OK);
    }

    // Gives the event type an index with a quick list. Its name also names the file, EVENTS.dbi,
    // which one test tampers with.
    void addQuickList() {
        const auto index = NewItem<AIndexItem>(indexType);
        index->name = "EVENTS";
        index->indexedType = eventType;
        index->quickList = 1;
        ASSERT_EQ(index->save(), RC_OK);
    }

    /// Stores `event`, linked to `associated` unless that is null.
    RecPtr<ZEBItem> store(const ZEBCalendarEvent& event, const RecPtr<ZEBItem>& associated) {
        // Passing the event's own date makes the record hold that date and not the date of some
        // later occurrence.
        auto rec = event.makeShownRec(event.date);
        if (associated) rec->addLink(associated->recNum);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(rec->save(), RC_OK);
        return rec;
    }

    RecPtr<ZEBItem> note(const ZEBString& title) { return addRecord(noteType, {title}); }

    RecType eventType = 0;
    RecType noteType = 0;
};

QStringList Titles(const std::vector<ListedEvent>& events) {
    QStringList titles;
    for (const auto& [event, occurrence] : events) {
        titles << event.makeDataStringUsingAssociatedRec(EventText::brief) + ' ' + occurrence.text();
    }
    return titles;
}

TEST(EventLines, HoldNineWordsAndSurviveGarbling) {
    const ZEBCalendarEvent event{.associatedRecNum = 17,
                                 .date = march5,
                                 .time = halfPastTwo,
                                 .recurrence = Period::weekly,
                                 .frequency = ReminderFrequency::daily,
                                 .lead = "1 D 30\r\n2 w"};
    // The associated record comes first, then the event's eight fields in order. Blanks part the
    // words, so the lead must lose its own: \"1 D 30\\r\\n2 w\" becomes \"1D30M2w\", the 30
    // without a unit getting an M.
    EXPECT_EQ(event.makeQuickListLine(), "17 36532 880 0 3 1 1 9 1D30M2w");
    // A short line with a doubled blank is still good; the words that are absent take their
    // defaults. The event's own number, 42, is not in the line and is passed separately.
    EXPECT_TRUE(ZEBCalendarEvent::readQuickListLine(42, u"17  36532").isCurrentEvent(march5));
    // A line that cannot be read must yield an event that never occurs. 102068 is 36532 + 65536,
    // so keeping only 16 bits would turn it into the right date; the run of nines does not fit
    // into 32 bits.
    for (const ZEBString line : {"", "0 36532 880 0 3 1 1 9 ", "17 36532 noon", "17 102068", "-17 36532",
                                 "17 36532 880 0 3 1 1 99999999999", "17 36532 880 0 2 5 1 1"}) {
        EXPECT_FALSE(ZEBCalendarEvent::readQuickListLine(42, line).isCurrentEvent(march5))
            << line.toStdString();
    }
}

TEST_F(Events, ReadTheSameThroughTheQuickListAsThroughTheDatabase) {
    // The seed is fixed and the draws inside the braces are made in order, so each run stores the
    // same events and a failure can be repeated.
    std::mt19937 random(7);
    // A third of the dates are empty, which also yields events without a date of their own or with
    // an open start or end.
    const auto someDate = [&] { return random() % 3 ? ZEBDate(1 + random() % 28, 3, 1998) : ZEBDate(); };
    // Mixes well-formed leads with a missing unit, odd spacing, a line break and words that are no
    // lead at all, since both ways of reading must agree on these too.
    const char* leads[] = {"", "30 2d", "1 w", "48 H", " 1\n2 days", "1 month", "zwölf 5"};
    ZEBTransaction transaction(*ItemDb());
    for (int count = 0; count < 150; ++count) {
        const auto event = store({.date = someDate(),
                                  .time = random() % 2 ? ZEBTime(random() % 24, 0) : ZEBTime(),
                                  .person = RecNum(random() % 3),
                                  .recurrence = Period(random() % 7),
                                  .from = someDate(),
                                  .until = someDate(),
                                  .frequency = ReminderFrequency(random() % 15),
                                  .lead = leads[random() % std::size(leads)]},
                                 count % 10 ? note(QString::number(count)) : nullptr);
        // Counts 0, 7, 14 and so on are deleted again, so neither way may list an event that is
        // gone. Every tenth event has no associated record.
        if (count % 7 == 0) {
            ASSERT_EQ(event->deleteRec(), RC_OK);
        }
    }
    ASSERT_EQ(transaction.commit(), RC_OK);

    // The separators keep current and other events apart, so an event that moves from one list to
    // the other shows up as a difference.
    const auto describeMarch = [] {
        QStringList lines;
        for (int day = 1; day <= 31; day += 3) {
            for (const auto& listing :
                 {FindDayEvents({day, 3, 1998}, 1), FindReminders({day, 3, 1998}, {9, 0})}) {
                lines << Titles(listing.current) << "--" << Titles(listing.other) << "==";
            }
        }
        return lines;
    };
    // Has to come before the list is added, as no later call would read the database records.
    const QStringList throughDatabase = describeMarch();
    addQuickList();
    QByteArray quickList;
    // Loaded directly first, so that an unreadable list fails here and not as a puzzling
    // difference below.
    ASSERT_EQ(LoadQuickList(eventType, quickList), RC_OK);
    // Guards against comparing next to nothing. Days 1, 4, up to 31 are eleven days with two
    // listings of two separators each, 44 lines, so more than 300 leaves over 250 listed events.
    EXPECT_GT(throughDatabase.size(), 300);
    EXPECT_EQ(describeMarch(), throughDatabase);
}

TEST_F(Events, ShowTheirWholeRecordThroughTheDatabaseAndTheLineThroughTheQuickList) {
    changeDefinition(eventType, [](AItemDefItem& def) { def.addField({FIELD_TYPE_STRING, "Title"}); });
    const auto rec = store({.date = {26, 2, 1998}, .recurrence = Period::weekly}, note("Weekly"));
    rec->setField(9, "Dentist");
    rec->addLink(note("Second")->recNum);
    ASSERT_EQ(rec->save(), RC_OK);

    // The order matters: the list stays once it is added, so the database has to be read in the
    // first round.
    for (const bool hasQuickList : {false, true}) {
        if (hasQuickList) addQuickList();
        const auto events = GetCalendarEvents();
        ASSERT_EQ(events.size(), 1U);
        // 26 February plus seven days is 5 March, so this is the second occurrence, and the shown
        // record must carry its date instead of the stored one.
        const auto shown = events.front().makeShownRec(march5);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->recNum, rec->recNum);
        EXPECT_EQ(shown->field<ZEBDate>(ZEBCalendarEvent::dateField), march5);
        // A line of the quick list has room for the eight fields and the first link only. The
        // ninth field and the second link are therefore missing from a record made from it.
        EXPECT_EQ(shown->getField(9), hasQuickList ? "" : "Dentist");
        EXPECT_EQ(shown->linkList.count(), hasQuickList ? 1 : 2);
        // The date was replaced only for showing. If that counted as a change, a save could write
        // the occurrence's date over the start of the series.
        EXPECT_FALSE(shown->isChanged());
    }
    EXPECT_EQ(FetchItem(rec->recNum)->field<ZEBDate>(ZEBCalendarEvent::dateField), ZEBDate(26, 2, 1998));
}

TEST_F(Events, OfADayAreThoseOfThePersonAndOfEverybody) {
    addQuickList();
    store({.date = {26, 2, 1998}, .recurrence = Period::weekly}, note("Weekly"));
    store({.date = march5, .person = 5}, note("Mine"));
    store({.date = march5, .person = 7}, note("Theirs"));
    // Due a day later with a lead of one day, so it is listed under other. The next event has the
    // same lead but no frequency, and is not listed.
    store({.date = {6, 3, 1998}, .frequency = ReminderFrequency::daily, .lead = "1 D"}, note("Tomorrow"));
    store({.date = {6, 3, 1998}, .lead = "1 D"}, note("No reminder"));
    const RecNum cancelled = note("Cancelled")->recNum;
    store({.date = march5}, FetchItem(cancelled));
    // Deleting the associated record is enough to take its event off the day, though the event
    // record itself is left alone.
    ASSERT_EQ(FetchItem(cancelled)->deleteRec(), RC_OK);

    const EventListing listing = FindDayEvents(march5, 5);
    EXPECT_THAT(Titles(listing.current), ElementsAre("Weekly 03/05/1998", "Mine 03/05/1998"));
    EXPECT_THAT(Titles(listing.other), ElementsAre("Tomorrow 03/06/1998"));

    const auto page = NewItem(noteType);
    EXPECT_EQ(LoadDailyEventListAsLinks(*page, march5, 5), RC_OK);
    EXPECT_EQ(LoadDailyEventListAsLinks(*page, march5), RC_OK);
    // Weekly, Mine, Tomorrow and, from the call without a person, Theirs. What the first call
    // linked is not linked again by the second.
    EXPECT_EQ(page->linkList.count(), 4);
}

TEST_F(Events, OfADayAreLinkedUntilTheFirstLinkIsRefused) {
    for (const char* title : {"First", "Second", "Third"}) store({.date = march5}, note(title));
    // The links that fill the page are plain numbers; no such records need to exist.
    const auto page = NewItem(noteType);
    // Room for one more link; the full list says so once, and the rest are not tried.
    for (RecNum other = 1000; page->linkList.count() < ZEBRecArray::maxCount - 1; ++other)
        ASSERT_EQ(page->addLink(other), RC_OK);
    messages.expectMessage("This list is full");
    // The first event takes the last place and the second is refused. Trying the third as well
    // would bring up the message again.
    EXPECT_EQ(LoadDailyEventListAsLinks(*page, march5), RC_ARRAY_FULL);
    EXPECT_EQ(page->linkList.count(), ZEBRecArray::maxCount);
}

TEST_F(Events, WithoutATextHideNoOthersInTheMonth) {
    for (const char* title : {"First", "", "Two\n\nlines"}) store({.date = march5}, note(title));
    const auto texts = LoadMonthTexts(march5);
    ASSERT_EQ(texts.size(), 31U);
    // Index 0 is the first of the month, so March 5 is at index 4.
    EXPECT_THAT(texts[4].mid(0, 1), ElementsAre("First"));
    EXPECT_TRUE(texts[4].back().endsWith("lines"));
    // Neither the event without a title nor the blank line inside the third title may produce an
    // empty entry.
    EXPECT_FALSE(texts[4].contains(""));
    EXPECT_THAT(texts[5], IsEmpty());
}

TEST_F(Events, AreDescribedThroughTheirAssociatedRecord) {
    const RecType actions = defineType("Action", {text, number, date, hour, number, number, text, text});
    // Written in lower case, yet described as \"Appt\" below: the type is recognised whatever the
    // case of its name.
    const RecType appointments =
        defineType("appointment", {number, date, hour, hour, text, text, text, text});
    // Differs from the event's date and time, so the expected texts show which of the two was
    // used.
    const ZEBDate own(1, 1, 2001);
    const ZEBTime nine(9, 0);
    const ZEBInt none;
    const auto action = [&](ZEBString subject) {
        return addRecord(actions,
                         {subject, none, own, nine, none, none, ZEBString("Bank"), ZEBString("Loan")});
    };
    const auto appointment = [&](ZEBString place) {
        return addRecord(appointments, {none, own, nine, nine, place, ZEBString("Lunch"), ZEBString("Bo"),
                                        ZEBString("Cash")});
    };
    const ZEBCalendarEvent timed{.date = march5, .time = halfPastTwo};
    const ZEBString when = "03/05/1998 " + halfPastTwo.text();
    const ZEBString ownWhen = "01/01/2001 " + nine.text();
    const ZEBString details = when + ", Recurs 1, Remind 1";

    using enum EventText;
    // The event's own date and time win, and an event without them takes the record's. An empty
    // part vanishes together with its dash or its \"at\", the place and the notes appear only in
    // withNotes, and a person comes first as a number. Without an associated record the event's
    // bare details are given.
    const struct {
        ZEBCalendarEvent event;
        RecPtr<ZEBItem> associated;
        EventText form;
        ZEBString expected;
    } cases[] = {
        {timed, action("Call"), brief, "Call - Bank"},
        {timed, action(""), brief, "Bank"},
        {timed, action("Call"), full, "Action " + when + ": Call - Bank"},
        {{.person = 5}, action("Call"), withNotes, "5 Action " + ownWhen + ": Call - Bank\nNOTES: Loan"},
        {timed, appointment("Inn"), brief, "Lunch - Bo"},
        {timed, appointment(""), full, "Appt " + when + ": Lunch - Bo"},
        {{}, appointment("Inn"), withNotes, "Appt " + ownWhen + ": Lunch at Inn - Bo\nNOTES: Cash"},
        {timed, note("Bins"), brief, "Bins"},
        {{.date = march5, .person = 5}, note("Bins"), full, "5 Note 03/05/1998: Bins"},
        {timed, nullptr, full, details},
        // Two events that are each other's first link.
        {timed, store(timed, nullptr), full, "Event Details " + when + ": " + details},
    };
    for (const auto& [event, associated, form, expected] : cases) {
        // Each event is stored and read back from its record, so the cases also cover what
        // survives storing.
        EXPECT_EQ(ZEBCalendarEvent::of(*store(event, associated)).makeDataStringUsingAssociatedRec(form),
                  expected);
    }

    const auto bins = note("Bins");
    const auto event = store(timed, bins);
    // Goes through the function that SetUp put into the event type's definition, and that one
    // describes the associated record.
    EXPECT_EQ(event->dataString(), "Note " + when + ": Bins");
    EXPECT_EQ(MakeDataStringForFunctionId(makeDataStringUsingEventDetailsOnlyFunction, *event), details);
    // The same function on a record that is not an event gives an empty text.
    EXPECT_EQ(MakeDataStringForFunctionId(makeDataStringForEventDetailsFunction, *bins), "");
}

TEST_F(Events, OfATypeThatWasChangedOrRenamedDoNotOccurAndAreReportedOnce) {
    // Three events, so that a report for each of them would show as two too many.
    for (int count = 0; count < 3; ++count) store({.date = march5}, note("Bins"));
    ASSERT_EQ(GetCalendarEvents().size(), 3U);

    changeDefinition(eventType, [](AItemDefItem& def) { def.fieldDefs.find(2)->type = FIELD_TYPE_STRING; });
    messages.expectCheck("Field 2 of");
    EXPECT_THAT(GetCalendarEvents(), IsEmpty());

    changeDefinition(eventType, [](AItemDefItem& def) { def.name = "Old Events"; });
    // The type is found by its name. An optional lookup returns 0 silently, while reading the
    // events needs the type and reports that it is absent.
    EXPECT_EQ(ZEBCalendarEvent::findRecType(TypeNeed::optional), 0U);
    messages.expectCheck("Type != 0");
    EXPECT_THAT(GetCalendarEvents(), IsEmpty());
}

TEST_F(Events, ThroughAnActionOrAppointmentWhoseFieldsWereRetypedAreReportedAndStillDescribed) {
    const RecType actions = defineType("Action", {text, number, date, hour, number, number, text, text});
    const RecType appointments =
        defineType("Appointment", {number, date, hour, hour, text, text, text, text});
    // Turns one text field of each type into a number. The description must leave that field out
    // and keep the others.
    changeDefinition(actions, [](AItemDefItem& def) { def.fieldDefs.find(7)->type = FIELD_TYPE_INT; });
    changeDefinition(appointments, [](AItemDefItem& def) { def.fieldDefs.find(6)->type = FIELD_TYPE_INT; });
    const auto call = addRecord(actions, {ZEBString("Call"), {}, {}, {}, {}, {}, ZEBInt(3)});
    const auto lunch = addRecord(
        appointments, {{}, {}, {}, {}, ZEBString("Inn"), ZEBInt(4), ZEBString("Bo"), ZEBString("Cash")});
    const ZEBCalendarEvent timed{.date = march5, .time = halfPastTwo};
    const ZEBString when = "03/05/1998 " + halfPastTwo.text();

    messages.expectCheck("Field 7 of");
    EXPECT_EQ(ZEBCalendarEvent::of(*store(timed, call)).makeDataStringUsingAssociatedRec(EventText::full),
              "Action " + when + ": Call");
    messages.expectCheck("Field 6 of");
    // The retyped field is simply empty, so the blank after the colon is followed by the one
    // before \"at\".
    EXPECT_EQ(
        ZEBCalendarEvent::of(*store(timed, lunch)).makeDataStringUsingAssociatedRec(EventText::withNotes),
        "Appt " + when + ":  at Inn - Bo\nNOTES: Cash");
}

TEST_F(Events, AreNoneWhenTheirQuickListCannotBeRead) {
    store({.date = march5}, note("Bins"));
    addQuickList();
    QFile::remove(folder.filePath("EVENTS.dbi"));
    // A folder under the file's name makes opening it fail, even for a user with full rights.
    QDir(folder.path()).mkdir("EVENTS.dbi");
    // Stored while the index file cannot be opened. The save still succeeds, so the list now lacks
    // an event that the database has.
    store({.date = march5}, note("Bins"));

    messages.expectMessage("Unable to open index file");
    messages.expectMessage("Unable to load the Event Detail's quick list.");
    // An unreadable list gives no events at all; the records are not searched in its place.
    EXPECT_THAT(GetCalendarEvents(), IsEmpty());
    QDir(folder.path()).rmdir("EVENTS.dbi");
    // With the obstacle gone both events are there, so the list was made anew from the records.
    EXPECT_EQ(GetCalendarEvents().size(), 2U);
}

TEST_F(Events, AreNeitherLeftBehindNorLostWhenTheirRecordsSaveFails) {
    const auto rec = note("Bins");
    // Saves the record through a second copy, so that rec is out of date. Putting words in front
    // of the old text makes every call a real change.
    const auto makeStale = [&] {
        const auto other = FetchItem(rec->recNum);
        other->setField(1, ZEBString("Changed elsewhere") + other->field<ZEBString>(1));
        ASSERT_EQ(other->save(), RC_OK);
    };
    messages.allow("changed");
    // Serves three rounds. Each prepares before the record is saved, then calls undo if the save
    // failed or finish if it succeeded.
    EventLinkChange change;

    makeStale();
    ASSERT_EQ(change.prepareAdding(*rec, march5), RC_OK);
    ASSERT_EQ(rec->save(), RC_STALE);
    change.undo();
    EXPECT_THAT(GetCalendarEvents(), IsEmpty());
    // undo must take back the link in the unsaved record as well as the event that was already
    // stored.
    EXPECT_TRUE(rec->linkList.isEmpty());

    for (int count = 0; count < 2; ++count) store({.date = march5}, rec);
    // rec is still stale from the first round. It has to be current before it is made stale again,
    // and before the final removal, or that save would fail too.
    ASSERT_EQ(rec->load(rec->recNum), RC_OK);
    makeStale();
    change.prepareRemoving(*rec);
    ASSERT_EQ(rec->save(), RC_STALE);
    change.undo();
    // Both events must be back after the failed removal, in the record's links and on the day.
    EXPECT_TRUE(EventLinkChange::isOnCalendar(*rec));
    EXPECT_EQ(FindDayEvents(march5).current.size(), 2U);

    ASSERT_EQ(rec->load(rec->recNum), RC_OK);
    change.prepareRemoving(*rec);
    ASSERT_EQ(rec->save(), RC_OK);
    change.finish();
    EXPECT_THAT(GetCalendarEvents(), IsEmpty());
}

}  // namespace
