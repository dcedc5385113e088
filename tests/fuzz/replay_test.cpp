/*
 * Feeds the files kept in each target's folder to that target as an ordinary test, so that an
 * exception from a broken promise becomes a failure naming the file.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "tests/fuzz/targets.h"
#include "tests/support/message_log.h"
#include "zebprog/core/file.h"

TEST(FuzzCases, StillKeepEveryPromise) {
    const MessageLog noMessageOrFailedCheck;
    const struct {
        const char* folder;
        void (*target)(QByteArrayView);
    } targets[] = {
        {"packed_record", FuzzPackedRecord}, {"quick_list", FuzzQuickList},
        {"drag_contents", FuzzDragContents}, {"value_text", FuzzValueText},
        {"lead_text", FuzzLeadText},
    };
    for (const auto& [folder, target] : targets) {
        const QFileInfoList cases =
            QDir(QDir(TALLYBOX_FUZZ_CASES).filePath(folder)).entryInfoList(QDir::Files);
        // A folder that is missing also lists as empty, so a wrong path cannot pass by testing
        // nothing.
        EXPECT_FALSE(cases.isEmpty()) << folder;
        for (const QFileInfo& file : cases) {
            QByteArray bytes;
            ASSERT_EQ(ZEBFile(file.filePath()).load(bytes), RC_OK);
            EXPECT_NO_THROW(target(bytes)) << qPrintable(file.filePath());
        }
    }
}
