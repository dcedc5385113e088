#include "zebprog/core/text.h"

namespace {

/// How many UTF-16 units the character at `at` takes.
qsizetype CharSize(QStringView text, qsizetype at) {
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

QStringView CharAt(QStringView text, qsizetype at) {
    return text.sliced(at, CharSize(text, at));
}

/// Where the pattern goes on when its element at `at` takes `character`, else -1.
qsizetype MatchOne(QStringView pattern, qsizetype at, QStringView character) {
    if (at == pattern.size()) return -1;
    if (pattern[at] == '?') return at + 1;
    if (pattern[at] == '\\' && at + 1 < pattern.size()) ++at;
    const QStringView wanted = CharAt(pattern, at);
    return SameText(wanted, character) ? at + wanted.size() : -1;
}

}  // namespace

int CompareText(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive);
}

bool SameText(QStringView a, QStringView b) {
    return a.size() == b.size() && CompareText(a, b) == 0;
}

bool TextStartsWith(QStringView text, QStringView prefix) {
    return SameText(text.left(prefix.size()), prefix);
}

bool TextContains(QStringView text, QStringView part) {
    return part.isEmpty() || text.contains(part, Qt::CaseInsensitive);
}

bool IsMatch(QStringView pattern, QStringView text) {
    // Only the latest "*" ever needs to take more, so no pattern makes this slower than quadratic.
    qsizetype afterStar = -1;
    qsizetype starEnd = 0;
    qsizetype p = 0;
    for (qsizetype t = 0; t < text.size();) {
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            starEnd = t;
        } else if (const qsizetype next = MatchOne(pattern, p, CharAt(text, t)); next >= 0) {
            p = next;
            t += CharSize(text, t);
        } else if (afterStar >= 0) {
            p = afterStar;
            starEnd += CharSize(text, starEnd);
            t = starEnd;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

ZEBString LeftChars(QStringView text, qsizetype count) {
    qsizetype end = 0;
    for (; count > 0 && end < text.size(); --count) end += CharSize(text, end);
    return text.first(end).toString();
}

qsizetype CharCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); at += CharSize(text, at)) ++count;
    return count;
}

ZEBString WithoutBlanks(ZEBString text) {
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

void AppendPart(ZEBString& text, const ZEBString& separator, const ZEBString& part) {
    if (part.isEmpty()) return;
    if (!text.isEmpty()) text += separator;
    text += part;
}

ZEBString FormatName(const ZEBString& title, const ZEBString& first, const ZEBString& middle,
                     const ZEBString& last, const ZEBString& suffix) {
    ZEBString name;
    for (const ZEBString* part : {&title, &first, &middle, &last})
        AppendPart(name, QStringLiteral(" "), part->trimmed());
    AppendPart(name, QStringLiteral(", "), suffix.trimmed());
    return name;
}
