#include "editor/SearchEngine.h"

#include "editor/ControlCharacterIndex.h"
#include "editor/FoldedTextSearch.h"

#include <Qsci/qsciscintilla.h>
#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <optional>

namespace {

using Sci = QsciScintillaBase;

// Everything done while it lives is one undoable step, also when the run is cut short.
class UndoGroup {
public:
    explicit UndoGroup(QsciScintillaBase &editor) : editor(editor) { editor.SendScintilla(Sci::SCI_BEGINUNDOACTION); }
    ~UndoGroup() { editor.SendScintilla(Sci::SCI_ENDUNDOACTION); }
    UndoGroup(const UndoGroup &) = delete;
    UndoGroup &operator=(const UndoGroup &) = delete;

private:
    QsciScintillaBase &editor;
};

struct Match {
    long start = -1;
    long end = -1;
    bool found() const { return start >= 0; }
};

// Finds occurrences in a control's text. With letter case the control's own search in the
// target does the work; without, the control would fold ASCII letters only, so the text is
// compared with Unicode case folding here. Whole words are judged by the control in both
// cases.
class TargetSearch {
public:
    TargetSearch(QsciScintillaBase &control, const QString &searchText, const QString &replacement,
                 bool matchCase, bool wholeWord)
        : control(control), needle(searchText.toUtf8()), substitute(replacement.toUtf8()), wholeWord(wholeWord)
    {
        int flags = 0;
        if (matchCase)
            flags |= Sci::SCFIND_MATCHCASE;
        if (wholeWord)
            flags |= Sci::SCFIND_WHOLEWORD;
        control.SendScintilla(Sci::SCI_SETSEARCHFLAGS, flags);
        if (!matchCase)
            folded.emplace(searchText);
    }

    // The first occurrence lying wholly between `from` and `limit`; a limit before `from`
    // searches backwards, giving the occurrence nearest to `from`.
    Match find(long from, long limit) const
    {
        if (folded)
            return findFolded(from, limit);
        control.SendScintilla(Sci::SCI_SETTARGETRANGE, from, limit);
        const long start = control.SendScintilla(Sci::SCI_SEARCHINTARGET, static_cast<unsigned long>(needle.size()),
                                                 needle.constData());
        if (start < 0)
            return {};
        return {start, control.SendScintilla(Sci::SCI_GETTARGETEND)};
    }

    // Replaces `match`; returns the length of what took its place.
    long replace(const Match &match) const
    {
        control.SendScintilla(Sci::SCI_SETTARGETRANGE, match.start, match.end);
        return control.SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(substitute.size()),
                                     substitute.constData());
    }

private:
    Match findFolded(long from, long limit) const
    {
        const long low = std::min(from, limit);
        const long high = std::max(from, limit);
        if (high <= low)
            return {};
        // The range is read in place. After a replacement the buffer's gap lies where the
        // run goes on, so this moves no text.
        const auto *bytes = reinterpret_cast<const char *>(
            control.SendScintilla(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(low), high - low));
        if (!bytes)
            return {};
        FoldedTextSearch::Accept accept;
        if (wholeWord) {
            accept = [this, low](qsizetype start, qsizetype end) {
                return control.SendScintilla(Sci::SCI_ISRANGEWORD, static_cast<unsigned long>(low + start),
                                             long(low + end)) != 0;
            };
        }
        const FoldedTextSearch::Hit hit = limit >= from ? folded->findForward(bytes, high - low, accept)
                                                        : folded->findBackward(bytes, high - low, accept);
        if (!hit.found())
            return {};
        return {long(low + hit.start), long(low + hit.end)};
    }

    QsciScintillaBase &control;
    QByteArray needle;
    QByteArray substitute;
    bool wholeWord;
    std::optional<FoldedTextSearch> folded;
};

void selectMatch(QsciScintillaBase &editor, const Match &match, bool backwards)
{
    // The caret goes to the side the search moves on from.
    if (backwards)
        editor.SendScintilla(Sci::SCI_SETSEL, match.end, match.start);
    else
        editor.SendScintilla(Sci::SCI_SETSEL, match.start, match.end);
}

void placeCaret(QsciScintillaBase &editor, long position)
{
    editor.SendScintilla(Sci::SCI_GOTOPOS, position);
}

QByteArray characterClass(QsciScintillaBase &control, unsigned int message)
{
    QByteArray chars(int(control.SendScintilla(message, 0UL, static_cast<const char *>(nullptr))), '\0');
    control.SendScintilla(message, 0UL, chars.data());
    return chars;
}

// What one pass of replacing every occurrence changed.
struct Batch {
    int count = 0;
    long changeStart = -1;   // start of the first changed byte
    long oldChangeEnd = -1;  // end of the changed stretch before the pass
    long newChangeEnd = -1;  // and after it
};

// Replaces every occurrence between `position` and `limit` in `control`, one after the
// other, each search going on right after the previous replacement (or before it,
// backwards), so that a replacement is part of the text the next occurrence is judged in.
Batch replaceOneByOne(const TargetSearch &search, bool backwards, long position, long limit)
{
    Batch batch;
    long delta = 0;
    long firstStart = -1, firstEnd = -1;   // the first occurrence replaced, as it was found
    long lastStart = -1, lastNewEnd = -1;  // the last one, and the end of its replacement
    for (;;) {
        const Match match = search.find(position, limit);
        if (!match.found())
            break;
        const long replaced = search.replace(match);
        if (batch.count++ == 0) {
            firstStart = match.start;
            firstEnd = match.end;
        }
        delta += replaced - (match.end - match.start);
        lastStart = match.start;
        lastNewEnd = match.start + replaced;
        if (backwards) {
            position = match.start;
        } else {
            limit += replaced - (match.end - match.start);
            position = lastNewEnd;
        }
    }
    if (batch.count == 0)
        return batch;
    // Forwards every later change lies after the earlier ones, backwards before them.
    if (backwards) {
        batch.changeStart = lastStart;
        batch.oldChangeEnd = firstEnd;
        batch.newChangeEnd = firstEnd + delta;
    } else {
        batch.changeStart = firstStart;
        batch.newChangeEnd = lastNewEnd;
        batch.oldChangeEnd = lastNewEnd - delta;
    }
    return batch;
}

// Replaces every occurrence between `position` and `limit` without asking, as one change of
// the document. The occurrences are replaced one by one in a private copy of that stretch
// (with one character of context on each side, so that word boundaries are judged as in
// the document), where a replacement costs no notification, no undo record and no
// painting; the document then receives the result in a single replacement. Returns the
// number of occurrences replaced and sets `caret` after the last one (before it, backwards).
int replaceRemaining(QsciScintilla &editor, const QString &searchText, const QString &replacement,
                     bool matchCase, bool wholeWord, bool backwards, long position, long limit, long &caret)
{
    const long low = std::min(position, limit);
    const long high = std::max(position, limit);
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    const long copyStart = low > 0 ? editor.SendScintilla(Sci::SCI_POSITIONBEFORE, low) : 0;
    const long copyEnd = high < length ? editor.SendScintilla(Sci::SCI_POSITIONAFTER, high) : length;

    // A document of text alone: no styles, no undo, no notifications.
    QsciScintillaBase scratch;
    const long copyLength = copyEnd - copyStart;
    auto *document = reinterpret_cast<void *>(scratch.SendScintilla(
        Sci::SCI_CREATEDOCUMENT, static_cast<unsigned long>(copyLength + copyLength / 8 + 4096),
        long(Sci::SC_DOCUMENTOPTION_STYLES_NONE)));
    scratch.SendScintilla(Sci::SCI_SETDOCPOINTER, 0UL, document);
    scratch.SendScintilla(Sci::SCI_RELEASEDOCUMENT, 0UL, document);
    scratch.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    scratch.SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 0L);
    scratch.SendScintilla(Sci::SCI_SETMODEVENTMASK, 0L);
    // The same notion of words as the document's control.
    scratch.SendScintilla(Sci::SCI_SETWORDCHARS, 0UL, characterClass(editor, Sci::SCI_GETWORDCHARS).constData());
    scratch.SendScintilla(Sci::SCI_SETWHITESPACECHARS, 0UL,
                          characterClass(editor, Sci::SCI_GETWHITESPACECHARS).constData());
    scratch.SendScintilla(Sci::SCI_SETPUNCTUATIONCHARS, 0UL,
                          characterClass(editor, Sci::SCI_GETPUNCTUATIONCHARS).constData());
    if (copyLength > 0) {
        const auto *source = reinterpret_cast<const char *>(
            editor.SendScintilla(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(copyStart), copyLength));
        scratch.SendScintilla(Sci::SCI_APPENDTEXT, static_cast<unsigned long>(copyLength), source);
    }

    const TargetSearch search(scratch, searchText, replacement, matchCase, wholeWord);
    const Batch batch = replaceOneByOne(search, backwards, position - copyStart, limit - copyStart);
    if (batch.count == 0)
        return 0;

    const long newLength = batch.newChangeEnd - batch.changeStart;
    const char *result = newLength > 0 ? reinterpret_cast<const char *>(scratch.SendScintilla(
                                             Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(batch.changeStart), newLength))
                                       : "";
    const long linesBefore = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
    // The control's per-change notifications would copy the whole changed stretch (twice
    // over, for its accessibility support too) and count characters from the start of the
    // document; the one change is announced through textChanged() below instead.
    const long eventMask = editor.SendScintilla(Sci::SCI_GETMODEVENTMASK);
    editor.SendScintilla(Sci::SCI_SETMODEVENTMASK, 0L);
    // Room for the result first, so that the control does not grow its buffers by half as
    // much again as they hold when the new text arrives.
    const long oldLength = batch.oldChangeEnd - batch.changeStart;
    if (newLength > oldLength)
        editor.SendScintilla(Sci::SCI_ALLOCATE, static_cast<unsigned long>(length + (newLength - oldLength) + 4096));
    ControlCharacterIndex::beforeQuietReplace(&editor, copyStart + batch.changeStart, copyStart + batch.oldChangeEnd,
                                              QByteArrayView(result, newLength));
    editor.SendScintilla(Sci::SCI_SETTARGETRANGE, copyStart + batch.changeStart, copyStart + batch.oldChangeEnd);
    editor.SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(newLength), result);
    editor.SendScintilla(Sci::SCI_SETMODEVENTMASK, eventMask);
    emit editor.textChanged();
    if (editor.SendScintilla(Sci::SCI_GETLINECOUNT) != linesBefore)
        emit editor.linesChanged();

    caret = copyStart + (backwards ? batch.changeStart : batch.newChangeEnd);
    return batch.count;
}

} // namespace

int searchReplace(QsciScintilla &editor, const QString &searchText, const QString &replacement,
                  SearchOptions options, const ReplaceConfirmation &confirm)
{
    if (searchText.isEmpty())
        return 0;

    const bool backwards = options.testFlag(SearchOption::Backwards);
    const bool matchCase = options.testFlag(SearchOption::MatchCase);
    const bool wholeWord = options.testFlag(SearchOption::WholeWord);
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    const long selectionStart = editor.SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long selectionEnd = editor.SendScintilla(Sci::SCI_GETSELECTIONEND);
    const long caret = editor.SendScintilla(Sci::SCI_GETCURRENTPOS);

    const bool inSelection = options.testFlag(SearchOption::SelectionOnly) && selectionStart < selectionEnd;
    const long scopeStart = inSelection ? selectionStart : 0;
    const long scopeEnd = inSelection ? selectionEnd : length;

    long from;
    if (options.testFlag(SearchOption::EntireScope))
        from = backwards ? scopeEnd : scopeStart;
    else if (inSelection)
        from = std::clamp(caret, scopeStart, scopeEnd);
    else
        from = backwards ? selectionStart : selectionEnd;

    const TargetSearch search(editor, searchText, replacement, matchCase, wholeWord);

    if (!options.testFlag(SearchOption::Replace)) {
        const Match match = search.find(from, backwards ? scopeStart : scopeEnd);
        if (!match.found())
            return 0;
        selectMatch(editor, match, backwards);
        return 1;
    }

    UndoGroup undoGroup(editor);
    const bool everyOccurrence = options.testFlag(SearchOption::ReplaceAll);
    const bool ask = options.testFlag(SearchOption::Prompt) && confirm;
    long position = from;                            // where the next search begins
    long limit = backwards ? scopeStart : scopeEnd;  // where the scope ends
    int count = 0;

    if (everyOccurrence && !ask) {
        long caretAfter = -1;
        count = replaceRemaining(editor, searchText, replacement, matchCase, wholeWord, backwards, position, limit,
                                 caretAfter);
        if (count > 0)
            placeCaret(editor, caretAfter);
        return count;
    }

    for (;;) {
        const Match match = search.find(position, limit);
        if (!match.found())
            break;

        ReplaceAnswer answer = ReplaceAnswer::Replace;
        if (ask) {
            selectMatch(editor, match, backwards);
            const long line = editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, match.start);
            const long lineStart = editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
            const long column = editor.SendScintilla(Sci::SCI_COUNTCHARACTERS, lineStart, match.start);
            answer = confirm(searchText, replacement, int(line) + 1, int(column) + 1);
        }

        if (answer == ReplaceAnswer::Cancel) {
            ++count;
            break;
        }
        if (answer == ReplaceAnswer::ReplaceAll) {
            // This occurrence and every further one, without asking, going on from here.
            long caretAfter = -1;
            count += replaceRemaining(editor, searchText, replacement, matchCase, wholeWord, backwards,
                                      backwards ? match.end : match.start, limit, caretAfter);
            placeCaret(editor, caretAfter);
            break;
        }
        ++count;
        if (answer == ReplaceAnswer::Skip) {
            position = backwards ? match.start : match.end;
        } else {
            const long replaced = search.replace(match);
            if (backwards) {
                position = match.start;
            } else {
                limit += replaced - (match.end - match.start);
                position = match.start + replaced;
            }
            placeCaret(editor, position);
        }
        if (!everyOccurrence)
            break;
    }
    return count;
}

void collapseSelection(QsciScintilla &editor, bool ontoStart)
{
    const long point = editor.SendScintilla(ontoStart ? Sci::SCI_GETSELECTIONSTART : Sci::SCI_GETSELECTIONEND);
    placeCaret(editor, point);
}
