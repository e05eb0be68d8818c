#pragma once
// Checking a page's mark-up with libtidy: its errors and warnings, each with its line and
// column, in Polish where the message table has the message. The text is only read.

#include <QByteArray>
#include <QList>
#include <QString>

struct PageProblem {
    enum class Kind { Error, Warning, Information, Accessibility };
    int line = 0;   // from 1
    int column = 0; // from 1, with tabs expanded to the tab width given to the check
    Kind kind = Kind::Warning;
    QByteArray code; // the checker's name of the message
    QString message;
    bool operator==(const PageProblem &) const = default;
};

struct PageCheckResult {
    QList<PageProblem> problems; // in the order found, at most the limit given
    int errors = 0;              // all counted, also those beyond the limit
    int warnings = 0;
    int others = 0;
};

// Checks UTF-8 text as an HTML page. Runs on any thread: every call has a checker of its
// own. Keeps at most `limit` problems (a broken page of megabytes has hundreds of
// thousands) and counts them all.
PageCheckResult checkPageMarkup(const QByteArray &utf8, int tabWidth, int limit = 10000);

// "Błąd", "Ostrzeżenie", "Informacja", "Dostępność".
QString pageProblemKindName(PageProblem::Kind kind);
