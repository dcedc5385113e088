#pragma once

#include <QString>
#include <QStringView>

/// Text in memory. On disk it is always UTF-8.
using ZEBString = QString;

// Searches, indexes and name lookups all ignore case through these four, so they always agree.
// The texts that start with a given prefix form one unbroken run in the order of CompareText.

/// Negative, zero or positive as `a` sorts before, with or after `b`.
int CompareText(QStringView a, QStringView b);
bool SameText(QStringView a, QStringView b);
bool TextStartsWith(QStringView text, QStringView prefix);
bool TextContains(QStringView text, QStringView part);

/// Whether all of `text` fits `pattern`, ignoring case. "*" stands for any run of characters, "?" for
/// one, and "\" takes the next character as it is.
bool IsMatch(QStringView pattern, QStringView text);

/// The first `count` characters of `text`. Never splits a character.
ZEBString LeftChars(QStringView text, qsizetype count);
qsizetype CharCount(QStringView text);

ZEBString WithoutBlanks(ZEBString text);

/// Appends `part` unless it is empty, after `separator` unless `text` is still empty.
void AppendPart(ZEBString& text, const ZEBString& separator, const ZEBString& part);

/// "Dr. Ada M Lovelace, Jr." Missing parts leave no stray blank or comma.
ZEBString FormatName(const ZEBString& title, const ZEBString& first, const ZEBString& middle,
                     const ZEBString& last, const ZEBString& suffix);
