#pragma once
// The reasons shown to the user for a file that could not be read or written, in Polish.
// The system's own texts (strerror) follow the system's language, not the program's.

#include <QString>

enum class FileAccess { Reading, Writing };

// The reason for a failed file operation with the system's error number; where reading
// and writing differ (no right to read or to write) the access decides. An error number
// without a text of its own is named by its symbolic name and number; 0 (a failure the
// system gave no number for) gives a general text.
QString fileErrorText(int errorNumber, FileAccess access);
