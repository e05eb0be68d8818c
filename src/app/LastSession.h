#pragma once
// The documents open at the last normal exit: their files in tab order, each with its caret
// and first line in view, and which was active. Kept in section "LastSession" of the
// settings file as File1, Caret1, TopLine1, File2, ... and Active (1 for the first file, 0
// for none).

#include "app/IniFile.h"

#include <QList>
#include <QString>

struct SessionDocument {
    QString fileName;
    qint64 caret = 0;  // characters from the start of the text
    int firstLine = 0; // 0-based line of the text at the top of the view
    bool operator==(const SessionDocument &) const = default;
};

struct LastSession {
    QList<SessionDocument> documents;
    int active = -1; // index into documents, -1 for none
    bool operator==(const LastSession &) const = default;
};

// Reads the session; entries are read from File1 on until a number has no file. Numbers
// that do not parse, or lie outside their range, read as 0; an Active that names no entry
// reads as -1.
LastSession readLastSession(const IniFile &ini);
// Writes the session in place of the one stored (which may have been longer).
void writeLastSession(IniFile &ini, const LastSession &session);
