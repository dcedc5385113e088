/*
 * Checks the packed form of a function's options in both directions: the words are written to a
 * buffer, rewound and read back, and a block cut short is unpacked over an object that already
 * holds values.
 */
#include "zebitems/model/function/function_options.h"

#include "tests/support/message_log.h"

namespace {

TEST(FunctionOptions, AreStoredAsEightLittleEndianWords) {
    const ZEBFunctionOptions options(printReportFunction, {1, 2, 0x7ffffffe, 4, -1, 6, 0x0102});
    ZEBPackBuffer buffer;
    ASSERT_EQ(options.pack(buffer), RC_OK);
    EXPECT_EQ(buffer.data(),
              QByteArray::fromHex("0c000000 01000000 02000000 feffff7f 04000000 ffffffff 06000000 02010000"));

    buffer.rewind();
    ZEBFunctionOptions read;
    EXPECT_EQ(read.unpack(buffer), RC_OK);
    EXPECT_TRUE(read == options);
}

TEST(FunctionOptions, ABlockThatEndsEarlyLeavesTheRestZero) {
    MessageLog messages;
    const auto bytes = QByteArray::fromHex("0c000000 05000000");
    ZEBPackBuffer buffer(bytes);
    // The nines would show any word that the failed read left untouched.
    ZEBFunctionOptions read(viewItemFunction, {9, 9, 9, 9, 9, 9, 9});

    messages.expectCheck("curOffset + Size <= bufferSize");
    EXPECT_EQ(read.unpack(buffer), RC_DAMAGED);
    EXPECT_TRUE(read == ZEBFunctionOptions(printReportFunction, {.recType = 5}));
}

}  // namespace
