/*
 * Runs libtidy over a page held in memory and gathers its messages through a callback instead of a
 * printed report. Each call makes its own checker and its own collector, which the callback
 * reaches through the checker's application data. The callback drops messages without a wanted
 * level or a line, counts the rest and stores them up to the limit. Their wording comes from the
 * Polish table, or from the checker itself when the table gives nothing.
 */
#include "integration/PageMarkupCheck.h"

#include "integration/TidyMessageTexts.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <memory>

namespace {

struct Collector {
    PageCheckResult result;
    int limit = 0;
};

std::optional<PageProblem::Kind> kindOf(TidyReportLevel level)
{
    switch (level) {
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        return PageProblem::Kind::Error;
    case TidyWarning:
        return PageProblem::Kind::Warning;
    case TidyInfo:
        return PageProblem::Kind::Information;
    case TidyAccess:
        return PageProblem::Kind::Accessibility;
    default: // configuration and the checker's own summaries
        return std::nullopt;
    }
}

QStringList argumentsOf(TidyMessage message)
{
    QStringList arguments;
    TidyIterator position = tidyGetMessageArguments(message);
    while (position) {
        TidyMessageArgument argument = tidyGetNextMessageArgument(message, &position);
        switch (tidyGetArgType(message, &argument)) {
        case tidyFormatType_STRING:
            arguments << QString::fromUtf8(tidyGetArgValueString(message, &argument));
            break;
        case tidyFormatType_INT:
            arguments << QString::number(tidyGetArgValueInt(message, &argument));
            break;
        case tidyFormatType_UINT:
            arguments << QString::number(tidyGetArgValueUInt(message, &argument));
            break;
        default:
            // An empty text holds the place, so the arguments after it keep their positions.
            arguments << QString();
            break;
        }
    }
    return arguments;
}

Bool TIDY_CALL collect(TidyMessage message)
{
    auto *collector = static_cast<Collector *>(tidyGetAppData(tidyGetMessageDoc(message)));
    const auto kind = kindOf(tidyGetMessageLevel(message));
    // Messages about the whole document (what it looks like) have no place to go to.
    if (!kind || tidyGetMessageLine(message) < 1)
        return no;
    PageCheckResult &result = collector->result;
    // Counting comes before the limit is checked: with a limit of 2 and five errors, errors ends
    // at 5 while problems holds 2. Information and accessibility messages share one count.
    if (*kind == PageProblem::Kind::Error)
        ++result.errors;
    else if (*kind == PageProblem::Kind::Warning)
        ++result.warnings;
    else
        ++result.others;
    if (result.problems.size() >= collector->limit)
        return no;
    PageProblem problem;
    problem.line = tidyGetMessageLine(message);
    problem.column = qMax(1, tidyGetMessageColumn(message));
    problem.kind = *kind;
    problem.code = QByteArray(tidyGetMessageKey(message));
    problem.message = polishTidyMessage(problem.code, argumentsOf(message));
    if (problem.message.isEmpty())
        problem.message = QString::fromUtf8(tidyGetMessageDefault(message)).trimmed();
    result.problems.append(problem);
    return no; // nothing is printed
}

} // namespace

PageCheckResult checkPageMarkup(const QByteArray &utf8, int tabWidth, int limit)
{
    // Declared before the checker and so destroyed after it, which keeps the pointer given to the
    // callback valid for as long as the checker lives.
    Collector collector;
    collector.limit = limit;
    const std::unique_ptr<std::remove_pointer_t<TidyDoc>, void (*)(TidyDoc)> document(tidyCreate(), tidyRelease);
    TidyDoc tidy = document.get();
    tidySetAppData(tidy, &collector);
    tidySetMessageCallback(tidy, collect);
    tidyOptSetBool(tidy, TidyQuiet, yes);
    tidyOptSetBool(tidy, TidyShowWarnings, yes);
    tidyOptSetBool(tidy, TidyShowInfo, yes);
    // The checker's own cap on reported errors is raised out of the way; otherwise it would hold
    // messages back from the callback and the counts would fall short.
    tidyOptSetInt(tidy, TidyShowErrors, 1 << 30);
    tidyOptSetInt(tidy, TidyTabSize, qMax(1, tabWidth));
    // The editor's text is UTF-8, whatever the page declares for its file.
    tidySetInCharEncoding(tidy, "utf8");
    // The report goes nowhere but to the callback.
    TidyBuffer report;
    tidyBufInit(&report);
    tidySetErrorBuffer(tidy, &report);
    TidyBuffer input;
    tidyBufInit(&input);
    // The buffer borrows the bytes of utf8 without copying them, hence the cast. It has to be
    // detached after parsing and not freed, because the memory belongs to the QByteArray.
    tidyBufAttach(&input, reinterpret_cast<byte *>(const_cast<char *>(utf8.constData())), uint(utf8.size()));
    // Parsing reports the mark-up's faults; the clean-up pass (on the checker's own tree,
    // never on the text) adds what concerns the document as a whole, as obsolete elements.
    if (tidyParseBuffer(tidy, &input) >= 0)
        tidyCleanAndRepair(tidy);
    tidyBufDetach(&input);
    tidyBufFree(&report);
    return std::move(collector.result);
}

// The switch has no default, so a compiler can warn about a Kind added without a name.
QString pageProblemKindName(PageProblem::Kind kind)
{
    switch (kind) {
    case PageProblem::Kind::Error:
        return QStringLiteral("Błąd");
    case PageProblem::Kind::Warning:
        return QStringLiteral("Ostrzeżenie");
    case PageProblem::Kind::Information:
        return QStringLiteral("Informacja");
    case PageProblem::Kind::Accessibility:
        return QStringLiteral("Dostępność");
    }
    return {};
}
