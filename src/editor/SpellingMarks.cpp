#include "editor/SpellingMarks.h"

#include "editor/EditorWidget.h"
#include "editor/HtmlLexer.h"
#include "editor/Spelling.h"
#include "html/PageLanguage.h"
#include "html/SpellCheckedText.h"

#include <QEvent>

namespace {

using html::MarkupContext;

// Where the text after a character of the given HTML style goes on: in a tag, a comment,
// a script, ... (the styles of the control's HTML lexer).
MarkupContext contextAfterStyle(int style)
{
    using Lexer = QsciLexerHTML;
    switch (style) {
    case Lexer::Tag:
    case Lexer::UnknownTag:
    case Lexer::Attribute:
    case Lexer::UnknownAttribute:
    case Lexer::HTMLNumber:
    case Lexer::OtherInTag:
    case Lexer::XMLTagEnd:
    case Lexer::HTMLValue:
        return MarkupContext::Tag;
    case Lexer::HTMLDoubleQuotedString:
        return MarkupContext::DoubleQuotedValue;
    case Lexer::HTMLSingleQuotedString:
        return MarkupContext::SingleQuotedValue;
    case Lexer::HTMLComment:
        return MarkupContext::Comment;
    case Lexer::CDATA:
        return MarkupContext::CData;
    case Lexer::XMLStart:
    case Lexer::XMLEnd:
    case Lexer::ASPAtStart:
    case Lexer::ASPStart:
    case Lexer::PHPStart:
        return MarkupContext::ServerCode;
    case Lexer::Script:
        return MarkupContext::Script;
    default:
        break;
    }
    if (style >= Lexer::SGMLDefault && style <= Lexer::SGMLBlockDefault)
        return MarkupContext::Declaration;
    // Scripts of the page (JavaScript, VBScript, Python) and of the server (the same in
    // ASP, and PHP).
    if ((style >= Lexer::JavaScriptStart && style <= Lexer::JavaScriptRegex)
        || (style >= Lexer::VBScriptStart && style <= Lexer::VBScriptUnclosedString)
        || (style >= Lexer::PythonStart && style <= Lexer::PythonIdentifier))
        return MarkupContext::Script;
    if ((style >= Lexer::ASPJavaScriptStart && style <= Lexer::ASPJavaScriptRegex)
        || (style >= Lexer::ASPVBScriptStart && style <= Lexer::ASPVBScriptUnclosedString)
        || (style >= Lexer::ASPPythonStart && style <= Lexer::PHPOperator))
        return MarkupContext::ServerCode;
    return MarkupContext::Text;
}

// How much text before the view is searched for an open style element, and how much of
// the page's start for its language.
constexpr qint64 StyleLookBack = 1 << 20;
constexpr qint64 LanguageHead = 64 * 1024;
// At most this much of the lines in view is read: more than a screen of long lines holds,
// and no more of one very long line (a minified page) than its start, which is what is shown.
constexpr qint64 MaximumChecked = 32 * 1024;

} // namespace

SpellingMarks::SpellingMarks(EditorWidget *editor, SpellingSource source)
    : QObject(editor), m_editor(editor), m_source(std::move(source))
{
    m_indicator = editor->indicatorDefine(QsciScintilla::SquiggleIndicator);
    editor->setIndicatorForegroundColor(QColor(0xD0, 0x10, 0x10), m_indicator);
    m_rest.setSingleShot(true);
    m_rest.setInterval(RestMilliseconds);
    connect(&m_rest, &QTimer::timeout, this, &SpellingMarks::checkNow);
    connect(editor, &EditorWidget::contentChanged, &m_rest, qOverload<>(&QTimer::start));
    connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & QsciScintillaBase::SC_UPDATE_V_SCROLL)
            m_rest.start();
    });
    m_viewport = editor->viewport();
    m_viewport->installEventFilter(this);
}

bool SpellingMarks::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport is compared by the pointer kept: its events come also while the editor
    // is being destroyed, when the editor must not be asked anything.
    if (watched == m_viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        m_rest.start();
    return false;
}

void SpellingMarks::recheck()
{
    clearMarks();
    m_rest.start();
}

void SpellingMarks::clearMarks()
{
    if (!m_marked)
        return;
    m_marked = false;
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(m_indicator));
    m_editor->SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0UL,
                            m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

void SpellingMarks::checkNow()
{
    m_rest.stop();
    using Base = QsciScintillaBase;
    const auto send = [this](unsigned int message, unsigned long wParam = 0, long lParam = 0) {
        return m_editor->SendScintilla(message, wParam, lParam);
    };
    const auto bytes = [&](qint64 start, qint64 end) {
        const auto *data = reinterpret_cast<const char *>(
            send(Base::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), long(end - start)));
        return QByteArrayView(data, end - start);
    };
    const qint64 length = send(Base::SCI_GETLENGTH);
    // Pages coloured as HTML (or PHP) only: in style sheets and scripts no word is text.
    Spelling *spelling = nullptr;
    if (qobject_cast<HtmlLexer *>(m_editor->lexer()))
        spelling = m_source(html::pageLanguage(bytes(0, qMin(length, LanguageHead))));
    if (spelling != m_spelling)
        clearMarks();
    m_spelling = spelling;
    if (!spelling)
        return;

    const long firstShown = send(Base::SCI_GETFIRSTVISIBLELINE);
    const long firstLine = send(Base::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(firstShown));
    const long lastLine = send(Base::SCI_DOCLINEFROMVISIBLE,
                               static_cast<unsigned long>(firstShown + send(Base::SCI_LINESONSCREEN)));
    const qint64 start = send(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
    const qint64 end = qMin(start + MaximumChecked, qint64(send(Base::SCI_GETLINEENDPOSITION,
                                                                static_cast<unsigned long>(lastLine))));
    if (end <= start)
        return;

    // Where the lines in view start: as the colouring of the line break before them says
    // (as plain text when the colouring has not got there yet; it goes on to the view and
    // a later check sees its result), and inside a style element, which the colouring
    // takes for element content.
    const bool coloured = start == 0 || send(Base::SCI_GETENDSTYLED) >= start;
    MarkupContext context = MarkupContext::Text;
    if (start > 0 && coloured)
        context = contextAfterStyle(int(send(Base::SCI_GETSTYLEAT, static_cast<unsigned long>(start - 1)) & 0xFF));
    if (context == MarkupContext::Text && html::endsInsideStyleElement(bytes(qMax<qint64>(0, start - StyleLookBack), start)))
        context = MarkupContext::Style;

    const QByteArrayView text = bytes(start, end);
    const QList<html::WordSpan> words = html::spellCheckedWords(text, context);
    send(Base::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(m_indicator));
    send(Base::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(start), long(end - start));
    for (const html::WordSpan &word : words) {
        if (spelling->isCorrect(QString::fromUtf8(text.sliced(word.start, word.length))))
            continue;
        send(Base::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start + word.start), long(word.length));
        m_marked = true;
    }
    if (!coloured)
        m_rest.start();
}

std::optional<SpellingMarks::MarkedWord> SpellingMarks::markedWordAt(qint64 position) const
{
    using Base = QsciScintillaBase;
    const auto send = [this](unsigned int message, unsigned long wParam, long lParam = 0) {
        return m_editor->SendScintilla(message, wParam, lParam);
    };
    const qint64 length = send(Base::SCI_GETLENGTH, 0);
    // The caret just after a word counts as on it.
    for (const qint64 at : {position, position - 1}) {
        if (at < 0 || at >= length || !send(Base::SCI_INDICATORVALUEAT, static_cast<unsigned long>(m_indicator), long(at)))
            continue;
        const qint64 start = send(Base::SCI_INDICATORSTART, static_cast<unsigned long>(m_indicator), long(at));
        const qint64 end = send(Base::SCI_INDICATOREND, static_cast<unsigned long>(m_indicator), long(at));
        const auto *data = reinterpret_cast<const char *>(
            send(Base::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), long(end - start)));
        return MarkedWord{start, end, QString::fromUtf8(data, end - start)};
    }
    return std::nullopt;
}
