#pragma once
// The program's command line: the files to open and a few options, in Polish.

#include <QString>
#include <QStringList>

struct CommandLineRequest {
    enum Kind { Run, ShowHelp, ShowVersion, Error };
    Kind kind = Run;
    QStringList files;        // as given, in order
    bool newInstance = false; // open a window of its own even when Vyn runs already
    QString errorText;        // for Error: what to print on the error output
};

// Reads the arguments (the first one is the program's own name). "--" ends the options, so
// a file whose name starts with a dash can be named after it. Help wins over the version,
// and both over errors.
CommandLineRequest parseCommandLine(const QStringList &arguments);

// What --help and --version print.
QString commandLineHelpText();
QString commandLineVersionText();
