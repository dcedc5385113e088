#pragma once

class Connection;

/// Makes sure that the file is one of ours, creating the tables in an empty one, and configures the
/// connection. Throws a DbError, with nothing written, for a foreign, newer, damaged or read-only file.
void PrepareFile(Connection& sql);
