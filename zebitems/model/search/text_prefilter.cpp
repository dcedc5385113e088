#include "zebitems/model/search/text_prefilter.h"

#include <algorithm>
#include <array>
#include <string>

#include "zebitems/model/index/key_part.h"
#include "zebitems/model/item/required_items.h"

namespace {

/// Within ASCII, this bit is all that tells a letter's cases apart.
constexpr unsigned char caseBit = 0x20;
constexpr std::size_t byteValues = 256;

/// The longest run of characters that are one byte in every case, with their case bit set.
std::string LongestPlainRun(QStringView text) {
    std::string longest;
    std::string run;
    for (const QChar c : text) {
        run = IsOneByteInEveryCase(c) ? run + static_cast<char>(c.unicode() | caseBit) : std::string();
        if (run.size() > longest.size()) longest = run;
    }
    return longest;
}

/// Looks for a run whatever the case bits are, skipping ahead by what the last byte of each try allows.
class RunFinder {
public:
    explicit RunFinder(std::string run) : run_(std::move(run)) {
        const auto size = std::ssize(run_);
        skips_.fill(size);
        for (qsizetype at = 0; at + 1 < size; ++at)
            skips_[static_cast<unsigned char>(run_[at])] = size - 1 - at;
    }

    bool isIn(QByteArrayView bytes) const {
        const auto size = std::ssize(run_);
        const auto fits = [](char wanted, char byte) { return wanted == static_cast<char>(byte | caseBit); };
        for (qsizetype last = size - 1; last < bytes.size();) {
            const unsigned char byte = bytes[last] | caseBit;
            if (fits(run_.back(), bytes[last]) &&
                std::equal(run_.begin(), run_.end(), bytes.data() + last - size + 1, fits))
                return true;
            last += skips_[byte];
        }
        return false;
    }

private:
    std::string run_;
    std::array<qsizetype, byteValues> skips_;
};

bool RequiresItsText(const ZEBFieldMatch& match) {
    const bool looksWithin = match.op == SearchOp::Equal || match.op == SearchOp::StartsWith ||
                             match.op == SearchOp::Contains || match.fieldNum == 0;
    return looksWithin && match.as<ZEBString>();
}

}  // namespace

std::function<bool(RecType, QByteArrayView)> TextPrefilter(const ZEBItemSearch& search) {
    std::string run = LongestPlainRun(search.text);
    // A user's index has narrowed the records by the conditions already.
    const bool usesConditions = search.indexNum <= itemTypeIndexNum;
    for (const ZEBFieldMatch& match : search.andList) {
        if (!usesConditions || !RequiresItsText(match)) continue;
        std::string own = LongestPlainRun(*match.as<ZEBString>());
        if (own.size() > run.size()) run = std::move(own);
    }
    if (run.empty()) return {};
    // The system's own records may have texts that are worked out when they are loaded.
    return [finder = RunFinder(std::move(run))](RecType type, QByteArrayView packed) {
        return IsBuiltInType(type) || finder.isIn(packed);
    };
}
