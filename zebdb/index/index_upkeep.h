#pragma once

class ZEBDb;
class ZEBTransaction;
struct StoredRec;

/// Brings every index in step with a record that `transaction` has just written; `old` is what was stored
/// before, if anything. An index of the file that this process does not have is marked as behind instead.
/// Throws a DbError.
void UpdateIndexes(ZEBDb& db, ZEBTransaction& transaction, const StoredRec& updated, const StoredRec* old);
