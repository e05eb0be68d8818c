#pragma once
// Whether two file names name the same file. File names on this system differ by letter
// case (a.html and A.HTML are two files), while one file can be reached by several names
// through symbolic links. So names are compared exactly, after resolving symbolic links,
// "." and ".." (the canonical path); a file that does not exist yet has no canonical path
// and is compared by its cleaned absolute path.

#include <QString>

// The name by which a file is compared: its canonical path, or for a file that does not
// exist its cleaned absolute path; empty for an empty name.
// Two names name the same file exactly when their identities are equal.
QString fileIdentity(const QString &fileName);
