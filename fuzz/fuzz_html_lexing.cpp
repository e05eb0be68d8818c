// The editor control colouring a document with the program's HTML, PHP and XML highlighters,
// offscreen: the whole text at once, or in slices as the background colouring goes, with
// the view now and then coloured far ahead of it (EditorWidget::colourViewAhead). The HTML lexer
// is built with the fuzzer's coverage, so the fuzzer steers into it.
//
// Input: a byte choosing the highlighter, a byte seeding the slice lengths (0: all at once),
// then the document's bytes.
#include "FuzzSupport.h"

#include "editor/EmbeddedLexer.h"
#include "editor/Highlighters.h"
#include "editor/EditorWidget.h"
#include "editor/HighlighterInfo.h"

#include <QApplication>
#include <Qsci/qscilexer.h>

namespace {

using Sci = QsciScintillaBase;

QApplication *g_application = nullptr;

EditorWidget &editor()
{
    static EditorWidget *control = [] {
        auto *made = new EditorWidget;
        // Each input replaces the text: no undo history to grow from one to the next.
        made->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
        return made;
    }();
    return *control;
}

QsciLexer *lexerFor(uint8_t choice)
{
    static QsciLexer *const lexers[] = {createLexer(Highlighter::html(), &editor()),
                                        createLexer(Highlighter::php(), &editor()),
                                        createLexer(Highlighter::xml(), &editor())};
    return lexers[choice % 3];
}

long send(unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return editor().SendScintilla(message, wParam, lParam);
}

long lineStartOf(long position)
{
    return send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(send(Sci::SCI_LINEFROMPOSITION, position)));
}

// Small, varied slice lengths and jump targets from the seed.
struct Slices {
    uint32_t state;
    uint32_t next()
    {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    }
};

void colourInSlices(uint8_t seed, long length)
{
    Slices slices{seed};
    const long longest = 1 + long(seed % 64) * 37;
    int jumpsLeft = 8;
    long budget = 64 * length;
    while (send(Sci::SCI_GETENDSTYLED) < length) {
        const long coloured = send(Sci::SCI_GETENDSTYLED);
        if (jumpsLeft > 0 && slices.next() % 8 == 0) {
            // The view far ahead, coloured from the start of its first line, as if the text
            // before it ended in plain mark-up; the colouring then goes on where it stopped.
            --jumpsLeft;
            const long viewStart = lineStartOf(coloured + long(slices.next() % uint32_t(length - coloured)));
            const long viewEnd = qMin(length, viewStart + 1 + long(slices.next() % uint32_t(4 * longest)));
            dynamic_cast<EmbeddedLexer *>(editor().lexer())->colourRange(&editor(), viewStart, viewEnd);
            send(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(coloured), 0);
            continue;
        }
        // The control colours from the start of the line where the colouring ended. Tiny
        // slices of a long line colour it again and again: past a budget the rest goes at once.
        const long start = lineStartOf(coloured);
        const long end = budget > 0 ? qMin(length, coloured + 1 + long(slices.next() % uint32_t(longest))) : length;
        budget -= end - start;
        send(Sci::SCI_COLOURISE, static_cast<unsigned long>(start), end);
    }
}

} // namespace

// Fontconfig keeps what it allocates while it loads its configuration for the whole process,
// out of the sanitizer's sight: a finding in that library, not in ours.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_application = new QApplication(*argc, *argv);
    // The control, its fonts and the lexers are made once, before the first input: what they
    // keep for the whole process is no leak of an input's.
    for (uint8_t choice = 0; choice < 3; ++choice) {
        editor().setLexer(lexerFor(choice));
        editor().setText(QStringLiteral("<p>\r\n"));
        send(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    QsciLexer *lexer = lexerFor(data[0]);
    if (editor().lexer() != lexer)
        editor().setLexer(lexer);
    fuzz::check(send(Sci::SCI_GETLEXER) != Sci::SCLEX_NULL, "the highlighter's lexer is loaded");

    editor().SendScintilla(Sci::SCI_ADDTEXT, static_cast<unsigned long>(size - 2),
                           reinterpret_cast<const char *>(data + 2));
    const long length = send(Sci::SCI_GETLENGTH);
    if (data[1] == 0)
        send(Sci::SCI_COLOURISE, 0, -1);
    else
        colourInSlices(data[1], length);
    fuzz::check(send(Sci::SCI_GETENDSTYLED) == length, "the whole text is coloured");
    // What the text took is given back within the input (the fuzzer looks for leaks in an
    // input whose allocations and releases do not match).
    send(Sci::SCI_CLEARALL);
    return 0;
}
