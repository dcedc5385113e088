#pragma once

#include <optional>

#include "zebdb/index_tag.h"

class ZEBDb;
struct StoredRec;

// These throw a DbError when the database fails them.

/// The text of a quick list with the saves of this thread's open transaction in it. Nothing when the list is
/// behind or its file is not the one last written.
std::optional<QByteArray> ReadQuickList(ZEBDb& db, const INDEX_TAG& tag);

/// Writes each quick list that the open transaction has changed, just before its commit. Should that not
/// come, the file no longer has the digest that the database knows, and is rebuilt. A list that cannot be
/// read or written is marked as behind.
void WriteQuickLists(ZEBDb& db);

/// Appends the record's line, unless it is deleted. False when it is damaged.
bool AppendStoredRec(ZEBDb& db, const INDEX_TAG& tag, const StoredRec& stored, QByteArray& text);
