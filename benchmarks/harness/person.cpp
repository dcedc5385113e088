/*
 * Makes up a whole person from nothing but an index. The index is added to a fixed seed, so each
 * person has an engine of their own and can be made alone or in any order with the same result.
 * MakePerson draws from that engine field by field, choosing from the word lists by position.
 * Adding, removing or moving a word, or adding a draw, therefore changes the people that come out.
 */
#include "benchmarks/harness/person.h"

#include <QStringList>

#include <random>

namespace {

constexpr std::uint64_t seed = 0x7a11b0c5;

// Splits at each comma and trims nothing, so a space after a comma would become part of the next
// word.
QStringList Words(const char* words) {
    return ZEBString(words).split(',');
}

const QStringList titles = Words("Mr.,Ms.,Mrs.,Dr.,Prof.");
const QStringList firstNames = Words(
    "Ada,Ben,Clara,David,Elena,Frank,Grace,Henry,Iris,Jonas,Karen,Liam,Maya,Noah,Olive,Peter,Quinn,Rosa,"
    "Samuel,"
    "Tara,Umar,Vera,Walter,Xenia,Yusuf,Zoe");
const QStringList nameStarts = Words(
    "Ab,Al,Bar,Bel,Car,Cor,Dal,Dun,El,Fair,Gar,Hal,Hol,Ing,Jar,Kel,Lan,Mar,Mor,Nor,Os,Pen,Ran,Sal,Tor,Ul,Van,"
    "Wes,Yar,Zel");
const QStringList nameMiddles =
    Words("a,an,ar,ba,bri,ca,den,di,e,el,en,fi,ga,i,il,in,ka,ken,la,ling,ma,mi,ne,o,ol,ra,ri,sen,ter,va");
const QStringList nameEnds = Words(
    "berg,bourne,by,cott,dale,don,field,ford,gate,ham,hart,holm,kins,land,ley,low,man,mere,more,ner,ridge,"
    "rose,"
    "shaw,son,stead,ton,well,wick,wood,worth");
const QStringList suffixes = Words("Jr.,Sr.,III,Ph.D.,M.D.");
const QStringList jobTitles =
    Words("Accountant,Architect,Buyer,Designer,Editor,Engineer,Manager,Nurse,Surveyor,Teacher");
const QStringList departments =
    Words("Accounts,Legal,Marketing,Operations,Purchasing,Research,Sales,Support");
const QStringList occasions =
    Words("trade fair,book club,school reunion,garden show,chess evening,boat trip");
const QStringList streetKinds = Words("Street,Road,Avenue,Lane,Way");
const QStringList states = Words("AZ,CA,CO,FL,IL,MA,MN,NY,OH,OR,TX,WA");

}  // namespace

Person MakePerson(int index) {
    // The standard fixes this engine's output, but not that of its distributions.
    std::mt19937_64 random(seed + index);
    // Both ends are included: number(1985, 2025) takes a remainder from 0 to 40. high must not be
    // below low, since low - 1 would make the divisor zero.
    const auto number = [&](int low, int high) {
        return ZEBString::number(low + random() % (high - low + 1));
    };
    const auto pick = [&](const QStringList& words) { return words[random() % words.size()]; };
    // A braced list is evaluated in order, which the operands of + are not.
    const auto join = [](const QStringList& parts) { return parts.join(""); };
    const auto phoneNumber = [&] { return join({"(", number(201, 989), ") 555-", number(1000, 9999)}); };

    // Designated initialisers run in the order written, which fixes the order of the draws. A new
    // field that draws in the middle would change those after it. The record number is left at 0
    // for the caller to set.
    return {
        .title = pick(titles),
        .first = pick(firstNames),
        .middle = pick(firstNames),
        .last = join({pick(nameStarts), pick(nameMiddles), pick(nameEnds)}),
        .suffix = pick(suffixes),
        .jobTitle = pick(jobTitles),
        .department = pick(departments),
        .note = join({"Met at the ", pick(occasions), " in ", number(1985, 2025)}),
        .phones = {{"Work", phoneNumber()}, {"Home", phoneNumber()}},
        .addresses = {{"Home",
                       join({number(1, 999), " ", pick(nameStarts), pick(nameEnds), " ", pick(streetKinds)}),
                       join({pick(nameStarts), pick(nameEnds)}), pick(states), number(10000, 99999)}},
    };
}
