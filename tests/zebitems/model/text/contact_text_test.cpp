// The texts of people, their phones and addresses, and their actions.
#include "tests/support/data_fixture.h"
#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/text/address_text.h"
#include "zebitems/model/text/data_strings.h"

namespace {

// The order matters: a phone stores its kind as the position in this list counted from 1, so
// Fax-Work is 3. The pseudo-field numbers follow the same order.
const QStringList phoneKinds{"Work",     "Home",  "Fax-Work", "Fax-Home", "Cellular", "Pager",
                             "Vacation", "Modem", "School",   "Temp",     "Other"};
const QStringList addressKinds{"Work", "Home", "EMail", "Vacation", "School", "Temp", "Other"};

class ContactTexts : public DataTest {
protected:
    // Fields 1 to 5 are the name, business, department and job title entries that addAda puts
    // first in the view; the three lists come after them.
    enum PersonField : FieldNum { phonesField = 6, addressesField, codesField };

    static ViewControl entry(int specialId, FieldType type = FIELD_TYPE_STRING) {
        return {{.controlType = CONTROL_TYPE_ENTRY_FIELD, .boundType = type, .boundSpecialId = specialId}};
    }
    // The bound field is an integer, so a record stores the number of the chosen value and not its
    // text.
    static ViewControl choice(int specialId, const QStringList& values) {
        return {
            {.controlType = CONTROL_TYPE_COMBOBOX, .boundType = FIELD_TYPE_INT, .boundSpecialId = specialId},
            values};
    }
    // The rows of a list have a view of their own, created here, and the control refers to it by
    // its definition number.
    ViewControl listOf(const ZEBString& name, const std::vector<ViewControl>& controls) {
        return {{.controlType = CONTROL_TYPE_SUBITEMLIST,
                 .boundType = FIELD_TYPE_ARRAY,
                 .boundSetting2 = addView(0, controls, name)->defNum}};
    }

    // The type takes its name from the view, and that name decides whether the pseudo-fields
    // exist, so a test can pass another one to go without them.
    RecPtr<ZEBItem> addAda(const ZEBString& typeName = "Individual") {
        const auto view = addView(
            0,
            {entry(firstNameFieldId), entry(lastNameFieldId), entry(businessNameFieldId),
             entry(departmentFieldId), entry(jobTitleFieldId),
             listOf("Phone", {choice(typeFieldId, phoneKinds), entry(iconTextFieldId), entry(noteFieldId)}),
             listOf("Address",
                    {choice(addressTypeFieldId, addressKinds), entry(iconTextFieldId), entry(noteFieldId),
                     entry(cityFieldId), entry(addressOptionsFieldId, FIELD_TYPE_INT)}),
             listOf("Code", {choice(0, {"Friend", "Client"})})},
            typeName);
        return addRecord(view->defNum.asRecNum(), {"Ada", "Lovelace", "Engines Ltd", "Research", "Analyst"});
    }
};

TEST_F(ContactTexts, EachPseudoFieldGivesItsKindInItsForm) {
    const auto ada = addAda();
    const struct {
        FieldNum array;
        const QStringList& kinds;
        // Each is the first number of a run: the default entry, then one number per kind. With 11
        // phone kinds, brief covers -10 to -21, and the addresses go on from -22 to -29, where the
        // phone notes begin at -30. A kind added to either list would run into the next range.
        FieldNum brief, note, full;
    } runs[] = {{phonesField, phoneKinds, -10, -30, -50}, {addressesField, addressKinds, -22, -42, -62}};

    for (const auto& run : runs) {
        EXPECT_EQ(ada->getField(run.brief) + ada->getField(run.note) + ada->getField(run.full - 1), "");
        for (int kind = 1; kind <= run.kinds.size(); ++kind)
            addSubRecord(*ada, run.array,
                         {ZEBInt(kind), ZEBString("text %1").arg(kind), ZEBString("note %1").arg(kind)});
        constexpr int defaultKind = 3;
        // Entries were added in the order of their kinds, so the third one also has kind 3.
        ada->arrayField(run.array)->setDefaultRecNum(defaultKind);

        // Step 0 reads the default entry and must give kind 3; after that the step is the kind, so
        // -14 gives the fourth phone's text.
        for (int step = 0; step <= run.kinds.size(); ++step) {
            const int kind = step == 0 ? defaultKind : step;
            EXPECT_EQ(ada->getField(run.brief - step), ZEBString("text %1").arg(kind));
            EXPECT_EQ(ada->getField(run.note - step), ZEBString("note %1").arg(kind));
            EXPECT_EQ(ada->getField(run.full - step),
                      run.kinds[kind - 1] + ZEBString(": text %1, note %1").arg(kind));
        }
    }
    // A code without a label, as a list entry left unchosen, leaves no empty place between the others.
    for (const int code : {0, 2, 0, 1, 0}) addSubRecord(*ada, codesField, {ZEBInt(code)});
    // Codes keep the order in which they were added, 2 before 1, and are not sorted.
    EXPECT_EQ(ada->getField(-70), "Client, Friend");
    EXPECT_EQ(ada->getField(-9) + ada->getField(-71), "");

    // A list of field names stops at the first number without one.
    for (FieldNum number = -10; number >= -71; --number)
        EXPECT_EQ(ada->recDef()->getFieldName(number).has_value(), number >= -70) << number;
}

// The type's name differs only in its first letter's case, which is enough to lose the
// pseudo-fields. The text functions themselves still work, since they go by the fields of the
// view.
TEST_F(ContactTexts, OtherTypesHaveNoPseudoFields) {
    const auto ada = addAda("individual");
    addSubRecord(*ada, phonesField, {ZEBInt(1), "555"});
    EXPECT_EQ(MakeDataStringDefaultPhone(*ada, nullptr, DataForm::full), "Work: 555");
    EXPECT_EQ(ada->getField(-10), "");
    EXPECT_FALSE(ada->recDef()->getFieldName(-10));
    EXPECT_EQ(MakeDataStringCodeList(*addRecord(reservedType), nullptr, DataForm::full), "");
}

TEST_F(ContactTexts, AnAddressIsALabelWithTheChosenLinesOrOneLine) {
    const auto ada = addAda();
    // On one line, each line break in the text becomes a comma, and the blank and break at its end
    // must leave nothing behind.
    ZEBSubRec& address =
        *addSubRecord(*ada, addressesField, {ZEBInt(2), "Flat 2\r\n12 Square \n", {}, "London"});
    EXPECT_EQ(MakeDataStringForAddress(address, nullptr, DataForm::full), "Home: Flat 2, 12 Square, London");

    address.setField(2, "12 Square");
    // 0x0a adds name and department. 0x1e sets the bits 0x04 and 0x10 as well and adds job title
    // and business name. The lines keep one order: name, job title, department, business.
    const std::pair<int, const char*> cases[] = {
        {0, "12 Square\nLondon"},
        {0x0a, "Ada Lovelace\nResearch\n12 Square\nLondon"},
        {0x1e, "Ada Lovelace\nAnalyst\nResearch\nEngines Ltd\n12 Square\nLondon"},
    };
    for (const auto& [options, label] : cases) {
        address.setField(5, ZEBInt(options));
        EXPECT_EQ(MakeAddressText(address), label);
    }
    // A phone has no options field, and so shows what an address without one gets.
    EXPECT_EQ(MakeAddressText(*addSubRecord(*ada, phonesField, {{}, "1 Lane"})),
              "Ada Lovelace\nEngines Ltd\n1 Lane");

    // An address that is a record of its own has no owner to take lines from, whatever it asks for.
    const auto place = addView(
        0, {entry(iconTextFieldId), entry(cityFieldId), entry(addressOptionsFieldId, FIELD_TYPE_INT)});
    EXPECT_EQ(MakeAddressText(*addRecord(place->defNum.asRecNum(), {"1 Lane", "Bath", ZEBInt(0x1e)})),
              "1 Lane\nBath");
}

// FormatAddress needs nothing but the parts, so this test does without the database fixture.
TEST(AddressBlock, MissingPartsLeaveNoStraySeparators) {
    // The comma follows the city whenever a state or postal code comes after it, so a missing
    // state gives "Salem, 97301". The name heads the block although it is a later member of the
    // struct.
    const std::pair<AddressParts, const char*> cases[] = {
        {{"1 Main St", "Salem", "OR", "97301", "USA"}, "1 Main St\nSalem, OR 97301\nUSA"},
        {{.state = "OR", .postalCode = "97301"}, "OR 97301"},
        {{.city = "Salem", .postalCode = "97301", .name = "Ada"}, "Ada\nSalem, 97301"},
        {{.name = "Ada"}, "Ada"},
        {{.country = "USA"}, "USA"},
    };
    for (const auto& [parts, expected] : cases) EXPECT_EQ(FormatAddress(parts), expected);
}

TEST_F(ContactTexts, AnActionGivesItsKindMomentStateAndText) {
    const auto view = addView(0, {choice(typeFieldId, {"Call"}), entry(dateFieldId, FIELD_TYPE_DATE),
                                  entry(timeFieldId, FIELD_TYPE_TIME),
                                  entry(completedFieldId, FIELD_TYPE_INT), entry(iconTextFieldId)});
    // Values fill the fields from the first on, so a shorter list leaves the later ones empty.
    const auto line = [&](std::initializer_list<ZEBFieldInfo::Value> values) {
        return MakeDataStringForAction(*addRecord(view->defNum.asRecNum(), values), nullptr, DataForm::brief);
    };
    const ZEBDate day(5, 3, 1998);
    const ZEBTime time(14, 30);
    // Without a completed value the action counts as incomplete, and the missing time and text
    // leave no separators. The date's own text is used so that the test does not depend on its
    // format.
    EXPECT_EQ(line({ZEBInt(1), day}), "Call: " + day.text() + ", Incomplete");
    EXPECT_EQ(line({ZEBInt(1), day, time, ZEBInt(1), "Thank her"}),
              "Call: " + day.text() + " " + time.text() + ", Completed, Thank her");
}

}  // namespace
