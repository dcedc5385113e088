#pragma once

#include "zebdb/index_tag.h"

class ZEBDb;

// A failure of any of these has been explained to the user.

/// Opens a registered index, rebuilding it when it or its file is missing, damaged, redefined or behind the
/// records. The time that this takes for a sound index does not grow with the records.
ResultCode IndexControl(ZEBDb& db, const INDEX_TAG& tag);
/// Opens every registered index, and gives the first failure.
ResultCode IndexControl(ZEBDb& db);

/// Makes the entries or lines of an index and its file anew, in one transaction.
ResultCode RebuildIndex(ZEBDb& db, const INDEX_TAG& tag);
/// Removes the entries of the index with that id, if the file has any.
ResultCode DropIndex(ZEBDb& db, RecNum id);

/// The whole text of a quick list, rebuilt first unless it is just what the latest save left.
[[nodiscard]] ResultCode LoadQuickListText(ZEBDb& db, const INDEX_TAG& tag, QByteArray& text);
