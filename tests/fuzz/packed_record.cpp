/*
 * Feeds arbitrary bytes to the unpacking of records and checks that whatever loads can be saved
 * and loaded again unchanged. Each run registers two made-up type definitions, unpacks the bytes
 * as a Sample, and stops if they are refused. An accepted record is read field by field and sent
 * through the round trip as it is, as a copy, and after its lists have grown.
 */
#include <QScopeGuard>

#include "tests/fuzz/targets.h"
#include "zebitems/model/function/function_options.h"
#include "zebitems/model/item/required_items.h"
#include "zebitems/model/link/link_list.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"
#include "zebprog/core/rec_def.h"

namespace {

constexpr RecType sampleType = 100;
constexpr RecType undefinedType = 101;

/// Has a field of every type: links, more of its own kind, and sub-records of a type without a definition.
struct Sample : ZEBSubRec {
    enum Field : FieldNum { samplesField = FIELD_TYPE_ARRAY, linksField = 13, strangersField };

    ZEBFunctionOptions options;
    RecPtr<> newInstance() const override { return MakeRec<Sample>(); }
};

std::unique_ptr<ZEBSubRecDef> MakeSampleDef() {
    auto def = std::make_unique<ZEBSubRecDef>(RecDefInfo{.type = sampleType, .prototype = MakeRec<Sample>()});
    // Each field's number equals its type's number. With sampleType as setting2, the array field
    // holds further Samples, so the input can nest them.
    for (FieldNum number = FIELD_TYPE_INT; number <= FIELD_TYPE_SUBRECNUM; ++number)
        def->setField(number, {.type = static_cast<FieldType>(number), .setting2 = sampleType});
    def->setField(FIELD_TYPE_CUSTOM, {FIELD_TYPE_CUSTOM}, &Sample::options);
    def->setField(Sample::linksField, {.type = FIELD_TYPE_ARRAY, .setting2 = linkType});
    // No definition is registered for this type, so the input can also hold sub-records that
    // nothing describes.
    def->setField(Sample::strangersField, {.type = FIELD_TYPE_ARRAY, .setting2 = undefinedType});
    def->finishInit();
    return def;
}

std::unique_ptr<ZEBSubRecDef> MakeLinkDef() {
    using Link = ZEBLinkSubItem;
    auto def = std::make_unique<ZEBSubRecDef>(RecDefInfo{.type = linkType, .prototype = MakeRec<Link>()});
    def->setField(Link::linkedRecNumField, {FIELD_TYPE_RECNUM}, &Link::linkedRecNum);
    def->setField(Link::relationshipField, {FIELD_TYPE_STRING}, &Link::relationship);
    def->finishInit();
    return def;
}

// Gives null when the bytes are refused.
RecPtr<> Unpacked(QByteArrayView bytes) {
    auto rec = ZEBSubRecDef::find(sampleType)->constructRec();
    ZEBPackBuffer buffer(bytes);
    return rec->unpack(buffer) == RC_OK ? std::move(rec) : nullptr;
}

QByteArray Packed(const ZEBRec& rec) {
    ZEBPackBuffer buffer;
    Require(rec.pack(buffer) == RC_OK, "a record that loaded can be saved");
    return buffer.data().toByteArray();
}

// Compares two packed forms, not the fuzzed input, since bytes that load need not be in the form
// that packing writes.
void RequireRoundTrip(const ZEBRec& rec) {
    const QByteArray saved = Packed(rec);
    const auto loaded = Unpacked(saved);
    Require(loaded != nullptr, "a saved record loads");
    Require(Packed(*loaded) == saved, "a saved record loads with the values that it had");
}

}  // namespace

void FuzzPackedRecord(QByteArrayView bytes) {
    ZEBRecDef::setItemDefList(linkType, MakeLinkDef());
    ZEBRecDef::setItemDefList(sampleType, MakeSampleDef());
    // The definitions sit in a list that outlives this call, so they are cleared on every way out,
    // including the early return.
    const auto forgetTypes = qScopeGuard(ZEBRecDef::clearItemDefList);

    // Function options that end early fail a check on purpose, and the record then counts as damaged.
    bool checkFailed = false;
    const CheckHandler handler = SetCheckHandler([&](const FailedCheck&) { checkFailed = true; });
    const auto rec = Unpacked(bytes);
    // Put back at once, so that a check failing in the steps below reaches the usual handler and
    // is not just noted.
    SetCheckHandler(handler);
    if (!rec) return;
    Require(!checkFailed, "a record that loads fails no check");
    // The values are dropped; the point is that every field of a loaded record can be read.
    for (FieldNum number = 1; number <= rec->numFields(); ++number) rec->getField(number);
    RequireRoundTrip(*rec);
    RequireRoundTrip(*rec->copyRec());

    const MuteMessages aListMayBeFull;
    // Packing must also cope with a list that mixes loaded entries and a new one.
    for (const FieldNum number : {Sample::samplesField, Sample::linksField})
        rec->arrayField(number)->addNew();
    RequireRoundTrip(*rec);
}
