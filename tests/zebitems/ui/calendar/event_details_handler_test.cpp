/*
 * Checks how the form of an action or appointment creates, changes and removes the calendar event
 * linked to it. A test passes a step to `edit`, which opens the record's form and runs the step
 * inside it, and afterwards the stored records are compared. The sub-view tests add a second form
 * on top, whose changes reach storage only through the form that called it. Further tests cover
 * completing a recurring action, working out a duration and the defaults a new record takes from
 * its parent forms. Questions are answered by expectations set before the action that raises them.
 */
#include "tests/zebitems/ui/calendar/calendar_fixture.h"
#include "zebitems/model/item/field_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventDetails : public CalendarTest {
protected:
    /// Opens a record of `type`, a new one unless its number is given, and runs `step` in its window.
    void edit(RecType type, const std::function<void(ZEBRecBrowse&)>& step, RecNum number = 0) {
        // Registered first, since `ViewItem` opens the window in which the step is to run.
        ui.when<ZEBRecBrowse>("View Item", step);
        EXPECT_EQ(ViewItem(*ZEBItemDef::find(type), number), RC_OK);
    }

    // Gives one line for each stored action, its date followed by " done" when it is completed, as
    // in "03/10/1999 done".
    static QStringList actions() {
        QStringList lines;
        for (const auto& action : ZEBItemDef::find(ZEBAction::findRecType())->records()) {
            lines << action->getSpecialField(dateFieldId) +
                         (action->getSpecialFieldAsInt(completedFieldId) ? " done" : "");
        }
        return lines;
    }
};

TEST_F(EventDetails, PutARecordOnTheCalendarOnceAndTakeItOffWhenConfirmed) {
    edit(ZEBAction::findRecType(), [&](ZEBRecBrowse& window) {
        auto& box = Special<ZEBCheckBox>(window, showOnCalendarControlId);
        EXPECT_FALSE(box.isChecked());
        // The preset date must not count as a change, or leaving an untouched new form would ask
        // about saving.
        EXPECT_FALSE(window.hasRecChanged());
        EXPECT_EQ(Special<ZEBEntryField>(window, dateControlId).text(), today.text());
        // Emptied before the box is ticked: the event is still found on today, so a blank date
        // does not keep the record off the calendar.
        Type(Special<ZEBEntryField>(window, dateControlId), "");
        Click(box);
        ASSERT_EQ(window.save(), RC_OK);
        // The second save finds the event already made and must not add another.
        ASSERT_EQ(window.save(), RC_OK);
        ASSERT_EQ(FindDayEvents(today).current.size(), 1U);
        EXPECT_EQ(GetCalendarEvents().front().associatedRecNum, window.curRec()->recNum);

        Click(box);
        // Refusing keeps the event but does not tick the box again. Box and event then still
        // disagree, so the next save repeats the question.
        messages.expectMessage("delete the associated event details", MSG_NO);
        Click(window, CMD_SAVE);
        EXPECT_FALSE(box.isChecked());
        EXPECT_EQ(GetCalendarEvents().size(), 1U);
        messages.expectMessage("delete the associated event details", MSG_YES);
        ASSERT_EQ(window.save(), RC_OK);
        EXPECT_THAT(GetCalendarEvents(), IsEmpty());
        // The link has to go along with the event, or the record would point to one that is
        // deleted.
        EXPECT_TRUE(FetchItem(window.curRec()->recNum)->linkList.isEmpty());
    });
}

TEST_F(EventDetails, AreMadeForEachOfSeveralRecordsEnteredInARow) {
    edit(ZEBAction::findRecType(), [&](ZEBRecBrowse& window) {
        Click(Special<ZEBCheckBox>(window, showOnCalendarControlId));
        ASSERT_EQ(window.save(), RC_OK);
        // The tick carries over to the new record without marking it as changed. Saving that
        // record untouched therefore makes the second event.
        ASSERT_EQ(window.newRec(), RC_OK);
        EXPECT_FALSE(window.hasRecChanged());
        ASSERT_EQ(window.save(), RC_OK);
        EXPECT_EQ(FindDayEvents(today).current.size(), 2U);
    });
}

TEST_F(EventDetails, AreMadeForAnUnsavedRecordAndListedWhenThereAreSeveral) {
    edit(ZEBAppointment::findRecType(), [&](ZEBRecBrowse& window) {
        // The text puts the month first and `ZEBDate` the day, so "4/1/1999" is the {1, 4, 1999}
        // checked below.
        Type(Special<ZEBEntryField>(window, dateControlId), "4/1/1999");
        // The details are accepted while the appointment itself is still unsaved. The save that
        // follows must join the two and leave one event, not two.
        ui.when<ZEBRecBrowse>("Browse Items", [](ZEBRecBrowse& details) { Click(details, CMD_SAVE); });
        ClickButton(window, "Repeat and Remind...");
        ASSERT_EQ(window.save(), RC_OK);
        ASSERT_EQ(GetCalendarEvents().size(), 1U);
        EXPECT_TRUE(GetCalendarEvents().front().isCurrentEvent({1, 4, 1999}));

        const auto second = ZEBCalendarEvent::newEvent();
        second->addLink(window.curRec()->recNum);
        ASSERT_EQ(second->save(), RC_OK);
        // With two events linked, the button opens a list of links in place of the details of a
        // single event.
        ui.when<ZEBRecBrowse>("View Item", [](ZEBRecBrowse& links) {
            const auto& list = Special<ZEBItemSelectList>(links, linkListControlId);
            EXPECT_EQ(list.findObjects([](const auto& row) { return !row.isHeading(); }).size(), 2U);
        });
        ClickButton(window, "Repeat and Remind...");
    });
}

TEST_F(EventDetails, LeaveNoEventBehindWhenTheRecordIsNotSaved) {
    const RecNum number = addRecord(ZEBAction::findRecType())->recNum;
    const auto failToSave = [&](ZEBRecBrowse& window) {
        // Saving a second copy while the window is open makes the window's copy out of date, so
        // its own save is refused.
        const auto other = FetchItem(number);
        other->setField(ZEBAction::notesField, ZEBString("Changed elsewhere"));
        ASSERT_EQ(other->save(), RC_OK);
        Click(Special<ZEBCheckBox>(window, showOnCalendarControlId));
        messages.expectMessage("changed");
        EXPECT_EQ(window.save(), RC_NOT_LOADED);
    };
    edit(ZEBAction::findRecType(), failToSave, number);
    // The box was ticked before the refused save, and no event may remain without the record it
    // was meant for.
    EXPECT_THAT(GetCalendarEvents(), IsEmpty());
}

/// A sub-view stores nothing: its change to the calendar stands or falls with what its caller does with the
/// record.
class EventDetailsInASubView : public EventDetails {
protected:
    /// Opens the action in a sub-view of `caller` and runs `step` there.
    void inSubView(ZEBRecBrowse& caller, const std::function<void(ZEBRecBrowse&)>& step) {
        ui.when<ZEBRecBrowse>("View Item", step);
        // Uses the action type's own form, so the sub-view has the same controls as the caller.
        const RecNum form = ZEBItemDef::find(ZEBAction::findRecType())->viewNum();
        ZEBFunctionOptions(showSubViewFunction, {.viewNum = form})
            .executeFunction(caller.curView(), nullptr, nullptr);
        Settle();
    }
    /// Gives the action a description in a sub-view of `caller`, clicks the show-on-calendar box there and
    /// accepts.
    void clickInSubView(ZEBRecBrowse& caller) {
        inSubView(caller, [](ZEBRecBrowse& sub) {
            Type(sub, IdOfField(sub, ZEBAction::descriptionField), "Call the plumber");
            Click(Special<ZEBCheckBox>(sub, showOnCalendarControlId));
            // Accepting hands the changes to the caller and closes the sub-view; the caller still
            // has to save.
            SendCommand(&sub, CMD_OK);
        });
    }
    /// Ticks the box from the keyboard, the only change in the window.
    static void tickBox(ZEBRecBrowse& window) {
        // Space toggles the check box that has the focus, so a second call would clear it again.
        Special<ZEBCheckBox>(window, showOnCalendarControlId).setFocus();
        PressKey(window, Qt::Key_Space);
    }
    /// The events that are stored and not deleted, linked to a record or not.
    static int storedEvents() {
        int count = 0;
        for ([[maybe_unused]] const auto& each : ZEBItemDef::find(ZEBCalendarEvent::findRecType())->records())
            ++count;
        return count;
    }
};

TEST_F(EventDetailsInASubView, LeaveNoEventBehindWhenTheCallerDropsTheRecord) {
    const RecNum number = addRecord(ZEBAction::findRecType())->recNum;
    edit(
        ZEBAction::findRecType(),
        [&](ZEBRecBrowse& window) {
            clickInSubView(window);
            // The caller already shows the tick although nothing is stored yet.
            EXPECT_TRUE(Special<ZEBCheckBox>(window, showOnCalendarControlId).isChecked());
            messages.expectMessage("Do you want to save your changes", MSG_NO);
            SendCommand(&window, CMD_CANCEL);
        },
        number);
    // Counts unlinked events too, so one left behind without its record would be noticed.
    EXPECT_EQ(storedEvents(), 0);
    EXPECT_TRUE(FetchItem(number)->linkList.isEmpty());

    // The same steps on the same record, this time saved: exactly one event shows that the dropped
    // round left nothing over.
    edit(
        ZEBAction::findRecType(),
        [&](ZEBRecBrowse& window) {
            clickInSubView(window);
            ASSERT_EQ(window.save(), RC_OK);
        },
        number);
    ASSERT_EQ(storedEvents(), 1);
    EXPECT_EQ(GetCalendarEvents().front().associatedRecNum, number);
}

TEST_F(EventDetailsInASubView, AreMadeForATickOfTheBoxAloneAndForNothingElse) {
    const RecNum number = addRecord(ZEBAction::findRecType())->recNum;
    edit(
        ZEBAction::findRecType(),
        [&](ZEBRecBrowse& window) {
            // Accepting or leaving a sub-view where nothing was changed asks nothing.
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
                inSubView(window, [key](ZEBRecBrowse& sub) {
                    PressKey(sub, key);
                    EXPECT_TRUE(sub.isDismissed());
                });
                EXPECT_FALSE(window.hasRecChanged()) << key;
            }
            inSubView(window, [](ZEBRecBrowse& sub) {
                tickBox(sub);
                // The tick is the only change here, so it alone must be enough for the sub-view to
                // hand something on.
                PressKey(sub, Qt::Key_Return);
                EXPECT_TRUE(sub.isDismissed());
            });
            EXPECT_TRUE(Special<ZEBCheckBox>(window, showOnCalendarControlId).isChecked());
            Click(window, CMD_SAVE);
            // Escape meets no question because the save just before left nothing unsaved.
            PressKey(window, Qt::Key_Escape);
        },
        number);
    ASSERT_EQ(storedEvents(), 1);
    EXPECT_EQ(GetCalendarEvents().front().associatedRecNum, number);
    EXPECT_FALSE(FetchItem(number)->linkList.isEmpty());

    // A sub-view between them hands the change on.
    const RecNum nested = addRecord(ZEBAction::findRecType())->recNum;
    edit(
        ZEBAction::findRecType(),
        [&](ZEBRecBrowse& window) {
            // Three forms deep: the innermost makes the change, the middle one is accepted with no
            // change of its own, and the outermost saves.
            inSubView(window, [&](ZEBRecBrowse& middle) {
                inSubView(middle, [](ZEBRecBrowse& sub) {
                    tickBox(sub);
                    PressKey(sub, Qt::Key_Return);
                });
                PressKey(middle, Qt::Key_Return);
                EXPECT_TRUE(middle.isDismissed());
            });
            Click(window, CMD_SAVE);
        },
        nested);
    // The count runs on through the test: one event from the first record and one from this.
    ASSERT_EQ(storedEvents(), 2);
    EXPECT_FALSE(FetchItem(nested)->linkList.isEmpty());

    // In a window of its own, the box alone is a change that leaving asks about.
    const RecNum other = addRecord(ZEBAction::findRecType())->recNum;
    edit(
        ZEBAction::findRecType(),
        [&](ZEBRecBrowse& window) {
            tickBox(window);
            messages.expectMessage("Do you want to save your changes", MSG_YES);
            // Unlike the sub-views, this window stores its record itself, so answering yes saves
            // the tick and creates the third event.
            PressKey(window, Qt::Key_Escape);
            EXPECT_TRUE(window.isDismissed());
        },
        other);
    EXPECT_EQ(storedEvents(), 3);
    EXPECT_FALSE(FetchItem(other)->linkList.isEmpty());
}

TEST_F(EventDetailsInASubView, LeaveTheCallersUnsavedTickAsItIs) {
    const RecNum number = addRecord(ZEBAction::findRecType())->recNum;
    edit(
        ZEBAction::findRecType(),
        [&](ZEBRecBrowse& window) {
            tickBox(window);
            // Return accepts an unchanged sub-view and Escape abandons it. Neither may overwrite
            // the tick that exists only in the caller so far.
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
                inSubView(window, [key](ZEBRecBrowse& sub) { PressKey(sub, key); });
                EXPECT_TRUE(Special<ZEBCheckBox>(window, showOnCalendarControlId).isChecked()) << key;
            }
            Click(window, CMD_SAVE);
        },
        number);
    // One event, although the ticked form was passed through two sub-views before it was saved.
    ASSERT_EQ(storedEvents(), 1);
    EXPECT_EQ(GetCalendarEvents().front().associatedRecNum, number);
}

TEST_F(EventDetailsInASubView, DeleteTheEventsTakenOffWhenTheCallerSavesTheRecord) {
    edit(ZEBAction::findRecType(), [&](ZEBRecBrowse& window) {
        // Leaves the box ticked, so the click in the sub-view further down clears it.
        Click(Special<ZEBCheckBox>(window, showOnCalendarControlId));
        ASSERT_EQ(window.save(), RC_OK);
        ASSERT_EQ(storedEvents(), 1);

        messages.expectMessage("delete the associated event details", MSG_YES);
        clickInSubView(window);
        // The deletion is confirmed but still waits for the caller, which could yet drop the
        // record.
        EXPECT_EQ(storedEvents(), 1);
        ASSERT_EQ(window.save(), RC_OK);
        EXPECT_EQ(storedEvents(), 0);
        EXPECT_TRUE(FetchItem(window.curRec()->recNum)->linkList.isEmpty());
    });
}

TEST_F(EventDetails, RollACompletedRecurringActionOverAsAnswered) {
    edit(ZEBAction::findRecType(), [&](ZEBRecBrowse& window) {
        auto& completed = Special<ZEBCheckBox>(window, completedControlId);
        // Sets the answer to the question about keeping the completed record, then saves. The save
        // succeeds whichever answer is given, cancel included.
        const auto save = [&](MsgAnswer answer) {
            messages.expectMessage(ZEBMsg::text(MsgId::keepCompletedRecord), answer);
            EXPECT_EQ(window.save(), RC_OK);
        };
        Click(completed);
        // Without a frequency there is no next date, so completing the action raises no question.
        ASSERT_EQ(window.save(), RC_OK);

        Choose(window, Special<ZEBControl>(window, frequencyControlId).controlId(), "Weekly");
        // Cancelling leaves the stored action as it was, completed on the 10th.
        save(MSG_CANCEL);
        EXPECT_THAT(actions(), ElementsAre("03/10/1999 done"));

        // With no, the completed action is not kept: the same record moves on by a week, from the
        // 10th to the 17th, and is open again.
        save(MSG_NO);
        EXPECT_THAT(actions(), ElementsAre("03/17/1999"));
        EXPECT_FALSE(completed.isChecked());
        EXPECT_EQ(Special<ZEBEntryField>(window, dateControlId).text(), "03/17/1999");

        Click(completed);
        // With yes, the completed action stays on the 17th and a further record is made for the
        // 24th.
        save(MSG_YES);
        EXPECT_THAT(actions(), ElementsAre("03/17/1999 done", "03/24/1999"));

        // The window has stayed on the completed action, so the deletion removes the 17th and
        // leaves the 24th.
        messages.expectMessage("delete this record", MSG_YES);
        EXPECT_EQ(window.deleteRec(), RC_OK);
    });
    EXPECT_THAT(actions(), ElementsAre("03/24/1999"));
}

TEST_F(EventDetails, AskNothingWhenARecordWhoseRepeatWasNeverChosenIsCompleted) {
    // Such a record, stored before its form offered the choice, has no next date to be rolled over to.
    const auto action = NewItem(ZEBAction::findRecType());
    // Written directly to the record and not through the form, so that no frequency gets filled
    // in.
    action->setField(ZEBAction::dateField, today);
    ASSERT_EQ(action->save(), RC_OK);
    ASSERT_EQ(action->getSpecialFieldAsInt(frequencyFieldId), 0);
    edit(
        ZEBAction::findRecType(),
        [](ZEBRecBrowse& window) {
            Click(Special<ZEBCheckBox>(window, completedControlId));
            // No message is expected here, in contrast to the recurring action above.
            EXPECT_EQ(window.save(), RC_OK);
        },
        action->recNum);
    EXPECT_THAT(actions(), ElementsAre("03/10/1999 done"));
}

TEST_F(EventDetails, ReportARollOverThatCannotBeSaved) {
    edit(ZEBAction::findRecType(), [&](ZEBRecBrowse& window) {
        Choose(window, Special<ZEBControl>(window, frequencyControlId).controlId(), "Daily");
        Click(Special<ZEBCheckBox>(window, completedControlId));
        QStringList told;
        // The first message is the question about the completed record. While it is up, another
        // copy of the record is saved, and the answer no then starts a roll-over on a copy that is
        // out of date. Its failure is the second message, which is only acknowledged.
        const auto previous = ZEBMsg::setHandler([&](const Message& message) {
            told << message.text;
            if (told.size() > 1) return MSG_OK;
            const auto other = FetchItem(window.curRec()->recNum);
            other->setField(ZEBAction::notesField, ZEBString("Changed while the question was up"));
            EXPECT_EQ(other->save(), RC_OK);
            return MSG_NO;
        });
        // Succeeds because the completed action itself was stored before the question; only the
        // step to the next date fails.
        EXPECT_EQ(window.save(), RC_OK);
        // The handler refers to local variables of this step, so it must be gone before the step
        // returns.
        ZEBMsg::setHandler(previous);
        EXPECT_TRUE(told.back().contains("next occurrence could not be saved"));
        // The form must not keep the next date when that could not be stored.
        EXPECT_EQ(Special<ZEBEntryField>(window, dateControlId).text(), today.text());
    });
    EXPECT_THAT(actions(), ElementsAre("03/10/1999 done"));
}

TEST_F(EventDetails, WorkOutTheDurationOnlyWhenTheFormHasAllThreeFields) {
    const auto enterTimes = [](ZEBRecBrowse& window) {
        Type(Special<ZEBEntryField>(window, startTimeControlId), "9:30");
        Type(Special<ZEBEntryField>(window, endTimeControlId), "11:15");
        ASSERT_EQ(window.save(), RC_OK);
    };
    edit(ZEBAppointment::findRecType(), [&](ZEBRecBrowse& window) {
        enterTimes(window);
        // From 9:30 to 11:15 is one hour and 45 minutes, so 105.
        EXPECT_EQ(window.curRec()->specialField<ZEBDuration>(durationFieldId).minutes(), 105);
    });

    const auto view = FetchItem<AItemViewItem>(ZEBItemDef::find(ZEBAppointment::findRecType())->viewNum());
    // Takes the duration control's special id away in the stored form. The start and end times are
    // still there, but the third field can no longer be found.
    view->controls.findIf([](const auto& def) { return def.specialControlId == durationControlId; })
        ->specialControlId = 0;
    // Saved before the next `edit`, which opens the form as it is stored.
    ASSERT_EQ(view->save(), RC_OK);
    edit(ZEBAppointment::findRecType(), [&](ZEBRecBrowse& window) {
        enterTimes(window);
        // The same times as before now leave the duration at 0.
        EXPECT_EQ(window.curRec()->specialField<ZEBDuration>(durationFieldId).minutes(), 0);
    });
}

TEST_F(EventDetails, TakeDefaultsFromTheFormsThatLedHere) {
    const auto openAction = [&](ZEBRecBrowse& parent, const std::function<void(ZEBRecBrowse&)>& step) {
        ui.when<ZEBRecBrowse>("View Item", step);
        // The parent view is what a new record takes its defaults from; each call passes the form
        // that is open at that level.
        ViewItem(*ZEBItemDef::find(ZEBAction::findRecType()), newItem, {.parentView = parent.curView()});
    };
    ui.when<ZEBRecBrowse>("Show Window", [&](ZEBRecBrowse& day) {
        // Moves to 11 March, so that the date taken over differs from the default of today.
        Click(day, CMD_NEXT_DAY);
        openAction(day, [&](ZEBRecBrowse& action) {
            // Coming from a day of the calendar, the new action starts out ticked.
            EXPECT_TRUE(Special<ZEBCheckBox>(action, showOnCalendarControlId).isChecked());
            EXPECT_EQ(Special<ZEBEntryField>(action, dateControlId).text(), "03/11/1999");
            // The nearest form with a date is the source, even when that is blank.
            Type(Special<ZEBEntryField>(action, dateControlId), "");
            openAction(action, [](ZEBRecBrowse& inner) {
                // Had the search gone past the blank date to the day window, the box would be
                // ticked and the date would be 11 March.
                EXPECT_FALSE(Special<ZEBCheckBox>(inner, showOnCalendarControlId).isChecked());
                EXPECT_EQ(Special<ZEBEntryField>(inner, dateControlId).text(), "");
            });
        });
    });
    ShowView(ZEBCalendarDay::findRecType(), {.style = BROWSE_DAY_STEPS});
}

}  // namespace
