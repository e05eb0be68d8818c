// The main window's HTML authoring commands: tags, entities, colours, line conversions and
// transformations, the Word clean-up and the page snippets. Each command calls one
// operation of the active document; the menus and toolbars place them by name.

#include "dialogs/Prompts.h"
#include "app/Commands.h"
#include "app/MainWindow.h"
#include "html/TagCommands.h"
#include "html/TagWrapping.h"

#include <QHash>

namespace {

// How a command looks: caption, hint, keys and icon. A null hint means the caption without
// its accelerator mark, an empty one no hint at all.
struct CommandLook {
    // UTF-8 text in which '&' marks the accelerator letter. A look made by default has null here
    // and no keys, which is what a name absent from the tables below gets.
    const char *caption;
    const char *hint;
    QList<QKeySequence> keys;
    const char *icon;
};

// Told from a null hint by the pointer, not by the text: nullptr in its place would bring the
// caption back as the hint.
constexpr const char *NoHint = "";

// With a null hint "&Wiersze tabeli" gives "Wiersze tabeli"; with NoHint "&Akapity" gives an empty
// string. Every '&' is removed, so a doubled one meant to be shown would vanish from the hint too.
QString hintOf(const CommandLook &look)
{
    if (!look.hint)
        return QString::fromUtf8(look.caption).remove(QLatin1Char('&'));
    return QString::fromUtf8(look.hint);
}

QKeySequence ctrl(int key) { return QKeySequence(Qt::CTRL | key); }
QKeySequence ctrlShift(int key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | key); }

// Looks of the commands listed in html::TagCommands(), keyed by action name. What a command
// inserts comes from that list and how it appears from here, so a new tag command needs an entry
// in both. The table is built at the first call and kept, which makes returning a reference valid.
const QHash<QString, CommandLook> &tagCommandLooks()
{
    static const QHash<QString, CommandLook> looks = {
        {"htmBold", {"Pogrubienie", nullptr, {ctrl(Qt::Key_B)}, "format-text-bold"}},
        {"htmItalic", {"Kursywa", nullptr, {ctrl(Qt::Key_I)}, "format-text-italic"}},
        {"htmUnderline", {"Podkreślenie", nullptr, {ctrl(Qt::Key_U)}, "format-text-underline"}},
        {"htmStrikeOut", {"Przekreślenie", nullptr, {}, "format-text-strikethrough"}},
        {"htmSup", {"Indeks górny", nullptr, {}, "format-text-superscript"}},
        {"htmSub", {"Indeks dolny", nullptr, {}, "format-text-subscript"}},
        {"htmHead1", {"Nagłówek 1", nullptr, {ctrl(Qt::Key_1)}, "heading-1"}},
        {"htmHead2", {"Nagłówek 2", nullptr, {ctrl(Qt::Key_2)}, "heading-2"}},
        {"htmHead3", {"Nagłówek 3", nullptr, {ctrl(Qt::Key_3)}, "heading-3"}},
        {"htmHead4", {"Nagłówek 4", nullptr, {ctrl(Qt::Key_4)}, "heading-4"}},
        {"htmHead5", {"Nagłówek 5", nullptr, {ctrl(Qt::Key_5)}, "heading-5"}},
        {"htmHead6", {"Nagłówek 6", nullptr, {ctrl(Qt::Key_6)}, "heading-6"}},
        {"htmParagraph", {"Wstaw akapit", nullptr, {ctrl(Qt::Key_P)}, "paragraph"}},
        {"htmToLeft", {"Akapit do lewej", "Wyrównaj akapit do lewej", {}, "format-justify-left"}},
        {"htmToCenter", {"Akapit do środka", "Wyrównaj akapit do środka", {}, "format-justify-center"}},
        {"htmToRight", {"Akapit do prawej", "Wyrównaj akapit do prawej", {}, "format-justify-right"}},
        {"htmToJustify", {"Akapit wyjustowany", "Wyjustuj akapit", {}, "format-justify-fill"}},
        // Enter is the main key; the keypad's Enter does the same.
        {"htmLineFeed", {"Wstaw podział linii", nullptr, {ctrl(Qt::Key_Return), ctrl(Qt::Key_Enter)}, "line-break"}},
        {"htmLine", {"Linia pozioma", nullptr, {ctrl(Qt::Key_H)}, "insert-horizontal-rule"}},
        {"htmTable", {"Wstaw tabelę", nullptr, {ctrl(Qt::Key_T)}, "insert-table"}},
        {"htmRow", {"Wstaw wiersz tabeli", nullptr, {ctrl(Qt::Key_R)}, "edit-table-insert-row-below"}},
        {"htmCell", {"Wstaw komórkę tabeli", nullptr, {ctrl(Qt::Key_E)}, "edit-table-insert-column-right"}},
        {"htmListItem", {"Wstaw element listy", nullptr, {ctrl(Qt::Key_L)}, "list-item"}},
        {"htmComment", {"Wstaw komentarz", NoHint, {ctrlShift(Qt::Key_C)}, "comment"}},
        {"htmFrameSet", {"<FRAMESET>", NoHint, {}, ""}},
        {"htmNoFrames", {"<NOFRAMES>", NoHint, {}, ""}},
        {"htmFrame", {"<FRAME>", NoHint, {}, ""}},
        {"htmIFrame", {"<IFRAME>", NoHint, {}, ""}},
        {"frmForm", {"Szkielet formularza", nullptr, {}, "form-form"}},
        {"frmEditBox", {"Pole tekstowe", nullptr, {}, "form-edit"}},
        {"frmCheckBox", {"Pole zaznaczenia", nullptr, {}, "form-checkbox"}},
        {"frmRadio", {"Przycisk radio", nullptr, {}, "form-radio"}},
        {"frmSubmit", {"Wyślij", nullptr, {}, "form-submit"}},
        {"frmReset", {"Reset", nullptr, {}, "form-reset"}},
        {"frmButton", {"Przycisk", nullptr, {}, "form-button"}},
        {"frmTextArea", {"Obszar tekstowy", nullptr, {}, "form-textarea"}},
        {"frmComboBox", {"Lista rozwijalna", nullptr, {}, "form-combobox"}},
        {"frmListBox", {"Lista wyboru", nullptr, {}, "form-listbox"}},
        {"frmOption", {"Element listy", nullptr, {}, "form-option"}},
    };
    return looks;
}

// Looks for html::LineTagCommands(), joined by action name in the same way. Captions with an
// accelerator rely on hintOf to strip it when their hint is null, as for htmToCells.
const QHash<QString, CommandLook> &lineTagCommandLooks()
{
    static const QHash<QString, CommandLook> looks = {
        {"htmNumList", {"Wstaw listę numerowaną", nullptr, {}, "format-list-ordered"}},
        {"htmNonNumList", {"Wstaw listę nienumerowaną", nullptr, {}, "format-list-unordered"}},
        {"htmToRows", {"&Wiersze tabeli", nullptr, {}, ""}},
        {"htmToCells", {"&Komórki tabeli", nullptr, {}, ""}},
        {"htmToParagraphs", {"&Akapity", NoHint, {}, ""}},
        {"htmToListItems", {"&Elementy listy", NoHint, {}, ""}},
        {"frmToOptions", {"Elementy listy &formularza", "Zamień na elementy listy formularza", {}, ""}},
    };
    return looks;
}

// Looks for html::EntityCommands(). The entity inserted is not taken from here but from the name
// in that list, so changing a caption or icon leaves the inserted text alone.
const QHash<QString, CommandLook> &entityCommandLooks()
{
    static const QHash<QString, CommandLook> looks = {
        {"htmNBSP", {"Znacznik twardej spacji", NoHint, {ctrl(Qt::Key_Space)}, "entity-nbsp"}},
        {"htmLT", {"Lewy nawias trójkątny", NoHint, {ctrl(Qt::Key_Comma)}, "entity-lt"}},
        {"htmGT", {"Prawy nawias trójkątny", NoHint, {ctrl(Qt::Key_Period)}, "entity-gt"}},
        {"htmQuota", {"Cudzysłów", nullptr, {}, "entity-quot"}},
        {"htmAmp", {"Ampersand", nullptr, {}, "entity-amp"}},
        {"htmCopy", {"Copyright", nullptr, {}, "entity-copy"}},
        {"htmReg", {"Registered", nullptr, {}, "entity-reg"}},
        {"htmSect", {"Paragraf", nullptr, {}, "entity-sect"}},
        {"htmPlusMinus", {"Plus minus", nullptr, {}, "entity-plusmn"}},
        {"htmSup2", {"Potęga 2 (kwadrat)", nullptr, {}, "entity-sup2"}},
        {"htmSup3", {"Potęga 3 (sześcian)", nullptr, {}, "entity-sup3"}},
        {"htmMicro", {"mikro", "micro", {}, "entity-micro"}},
        {"htmFrac12", {"Ułamek 1/2", nullptr, {}, "entity-frac12"}},
        {"htmFrac14", {"Ułamek 1/4", nullptr, {}, "entity-frac14"}},
        {"htmFrac34", {"Ułamek 3/4", nullptr, {}, "entity-frac34"}},
        {"htmEuro", {"Symbol euro", nullptr, {}, "entity-euro"}},
        {"htmShy", {"Łącznik", nullptr, {}, "entity-shy"}},
        {"htmTrade", {"Znak firmowy", NoHint, {}, "entity-trade"}},
        {"htmPermil", {"Promil", NoHint, {}, "entity-permil"}},
    };
    return looks;
}

// The number typed into an input box; anything that is not an integer counts as 0.
int typedNumber(const QString &typed)
{
    bool ok = false;
    // "72" gives 72, while "12.5", an empty text and a number too large for int clear ok and give
    // 0. A sign is kept: "-3" gives -3, and the callers pass it on as it is.
    const int number = typed.trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace

// Defines the commands of the three html lists first, then those written out one by one. All go
// through the local define, which supplies the active document, so the operations below need not
// look for it. The names are the keys by which menus and toolbars find the commands, so a changed
// spelling still compiles but no longer matches them.
void MainWindow::createHtmlActions()
{
    const QString kHtml = QStringLiteral("HTML");
    const QString kEdit = QStringLiteral("Edit");
    const auto documentActive = [this]() { return hasActiveDocument(); };
    // Used just for the line conversions that have no outer tag; the other commands here ask for
    // an active document.
    const auto selectionActive = [this]() { return hasActiveSelection(); };

    // Turns a look and a document operation into an action. The look is converted to QStrings
    // during the call, so a temporary one will do; run is copied into the action's handler, so
    // whatever it captures must outlive this method.
    auto define = [this](const QString &name, const CommandLook &look, const QString &category,
                         std::function<void(Document &)> run, std::function<bool()> rule) {
        m_windowActions->defineAction(
            {name, QString::fromUtf8(look.caption), hintOf(look), look.keys, QString::fromUtf8(look.icon), category},
            [this, run]() {
                // The shared pointer keeps the document alive until run returns. Operations that
                // open a dialog depend on this: the dialog takes the focus, which clears the
                // active document, yet their reference to the editor stays valid. Asking for the
                // active document again after the dialog could find none.
                if (const std::shared_ptr<Document> editor = m_commands->activeDocument())
                    run(*editor);
            },
            rule);
    };

    for (const html::TagCommand &command : html::TagCommands()) {
        // Copied into locals so that the [=] lambda holds its own strings and does not refer to
        // the loop variable, which is gone when the command runs.
        const QString name = command.action.toString();
        const QString tag = command.tag.toString();
        const QString attributes = command.attributes.toString();
        const bool closing = command.withClosingTag;
        const int caretBack = command.caretBack;
        // value() returns a default look for a name missing from the table: the command is then
        // still defined and works, but has no caption, hint, keys or icon.
        define(name, tagCommandLooks().value(name), kHtml,
               [=](Document &editor) { editor.insertTag(tag, attributes, closing, caretBack); }, documentActive);
    }
    for (const html::LineTagCommand &command : html::LineTagCommands()) {
        const QString name = command.action.toString();
        const QString outer = command.outerTag.toString();
        const QString item = command.itemTag.toString();
        const bool closeItems = command.closeItems;
        // The two lists work with nothing selected too; the conversions need a selection.
        const bool needsSelection = outer.isEmpty();
        // Both branches of the rule are wrapped in std::function because two lambdas have
        // different types, which the conditional operator cannot bring together by itself.
        define(name, lineTagCommandLooks().value(name), kHtml,
               [=](Document &editor) { editor.tagSelectedLines(outer, item, closeItems); },
               needsSelection ? std::function<bool()>(selectionActive) : std::function<bool()>(documentActive));
    }
    for (const html::EntityCommand &command : html::EntityCommands()) {
        const QString name = command.action.toString();
        const QString entity = command.name.toString();
        define(name, entityCommandLooks().value(name), kHtml,
               [=](Document &editor) { editor.insertEntity(entity); }, documentActive);
    }

    // The hint is written out because one derived from the caption would keep the three dots:
    // hintOf removes only '&'.
    define(QStringLiteral("htmColor"), {"Wstaw kolor...", "Wstaw kolor", {ctrl(Qt::Key_K)}, "color-picker"}, kHtml,
           [this](Document &editor) {
               // The picker starts from the colour chosen last. When it returns no colour, both
               // the document and the remembered colour stay as they were.
               const std::optional<QColor> chosen = prompts().color(this, m_commands->lastColour());
               if (!chosen)
                   return;
               // Kept in m_commands, not in the document, so the next choice starts from this
               // colour whichever document is then active.
               m_commands->setLastColour(*chosen);
               editor.insertText(html::HtmlColorText(*chosen));
           },
           documentActive);

    // Line transformations of the Edit menu.
    define(QStringLiteral("htmDelEmpty"), {"Usuń puste &linie", nullptr, {}, ""}, kEdit,
           [](Document &editor) { editor.deleteEmptyLines(); }, documentActive);
    define(QStringLiteral("edtDoubleSpaces"), {"Usuń podwójne &spacje", NoHint, {}, ""}, kEdit,
           [](Document &editor) { editor.removeDoubleSpaces(); }, documentActive);
    define(QStringLiteral("edtClearMarks"), {"Usuń znaczniki &HTML", nullptr, {}, ""}, kEdit,
           [](Document &editor) { editor.removeTags(); }, documentActive);
    // One operation serves both directions: true puts the tags in capitals, and false, in the next
    // command, in small letters.
    define(QStringLiteral("edtMarksToUpper"), {"Znaczniki &wielkimi literami", nullptr, {ctrlShift(Qt::Key_Up)}, ""},
           kEdit, [](Document &editor) { editor.setTagCase(true); }, documentActive);
    define(QStringLiteral("edtMarksToLower"), {"Znaczniki &małymi literami", nullptr, {ctrlShift(Qt::Key_Down)}, ""},
           kEdit, [](Document &editor) { editor.setTagCase(false); }, documentActive);
    // The rule asks for a document and not for a selection, so selectionToUpperCase can be called
    // with nothing selected. The same holds for edtToLower.
    define(QStringLiteral("edtToUpper"), {"Zmień na &WIELKIE", NoHint, {}, "format-text-uppercase"}, kEdit,
           [](Document &editor) { editor.selectionToUpperCase(); }, documentActive);
    define(QStringLiteral("edtToLower"), {"Zamień na &małe", NoHint, {}, "format-text-lowercase"}, kEdit,
           [](Document &editor) { editor.selectionToLowerCase(); }, documentActive);
    // The sign gives the direction: 4 adds indentation and -4, in the next command, takes it away.
    // Keep the two amounts equal, so that one command remains the opposite of the other.
    define(QStringLiteral("edtAddIndent"), {"&Dodaj wcięcie", nullptr, {ctrlShift(Qt::Key_Right)}, "format-indent-more"},
           kEdit, [](Document &editor) { editor.shiftIndent(4); }, documentActive);
    define(QStringLiteral("edtDelIndent"), {"&Usuń wcięcie", nullptr, {ctrlShift(Qt::Key_Left)}, "format-indent-less"},
           kEdit, [](Document &editor) { editor.shiftIndent(-4); }, documentActive);
    define(QStringLiteral("edtWrapText"), {"Ustal długość linii...", nullptr, {ctrlShift(Qt::Key_L)}, "text-wrap"}, kEdit,
           [this](Document &editor) {
               // No value and an unusable value differ. Without a value nothing is called; a text
               // such as "abc" counts as an answer and leads to wrapToLineLength(0). The box opens
               // with 80 filled in.
               const std::optional<QString> typed =
                   prompts().inputText(this, QStringLiteral("Ustal długość linii"),
                                       QStringLiteral("Podaj liczbę znaków w linii:"), QStringLiteral("80"));
               if (typed)
                   editor.wrapToLineLength(typedNumber(*typed));
           },
           documentActive);
    define(QStringLiteral("edtGoToLine"), {"Przejdź do linii...", nullptr, {ctrlShift(Qt::Key_G)}, "go-jump"}, kEdit,
           [this](Document &editor) {
               const std::optional<QString> typed = prompts().inputText(
                   this, QStringLiteral("Przejdź do linii"), QStringLiteral("Podaj numer linii:"), QStringLiteral("1"));
               // The number goes on as typed, with no shift to counting from zero: "12" calls
               // goToLine(12). As with the line length, a text that is not an integer arrives as
               // 0.
               if (typed)
                   editor.goToLine(typedNumber(*typed));
           },
           documentActive);
    define(QStringLiteral("edtInsertDateTime"), {"Wstaw &datę i czas", nullptr, {QKeySequence(Qt::Key_F5)}, "view-calendar-day"},
           kEdit, [](Document &editor) { editor.insertDateTime(); }, documentActive);
    define(QStringLiteral("edtClearCode"), {"edtClearCode", nullptr, {}, "format-text-code"}, kEdit,
           [](Document &editor) { editor.reformatCode(4); }, documentActive);

    // Word clean-up and page snippets.
    define(QStringLiteral("htmClearWordTable"),
           {"Oczyść tabelę Worda", "&Oczyść tabelę Worda ze zbędnych znaczników", {}, "edit-clear-all"}, kHtml,
           [](Document &editor) { editor.cleanWordTable(); }, documentActive);
    define(QStringLiteral("htmTemplate"), {"&Szkielet strony WWW", "Wstaw szkielet strony WWW", {}, "document-new-from-template"},
           kHtml, [](Document &editor) { editor.insertPageSkeleton(); }, documentActive);
    define(QStringLiteral("htmCSS"), {"&Odwołanie do arkusza CSS", "Wstaw odwołanie do arkusza stylów CSS", {}, "text-css"},
           kHtml, [](Document &editor) { editor.insertStyleSheetLink(); }, documentActive);
    // From here to htmImage the window asks nothing itself, unlike the colour command: the
    // document's method gets no arguments and obtains whatever it needs on its own.
    define(QStringLiteral("htmImportTable"), {"Definiuj/importuj tabelę...", "Definiuj/importuj tabelę", {ctrl(Qt::Key_Y)}, "table"},
           kHtml, [](Document &editor) { editor.insertTable(); }, documentActive);
    define(QStringLiteral("htmArchon"), {"Wstaw kotwicę...", "Wstaw kotwicę", {ctrl(Qt::Key_J)}, "anchor"}, kHtml,
           [](Document &editor) { editor.insertAnchor(); }, documentActive);
    define(QStringLiteral("htmLink"), {"Wstaw odnośnik...", "Wstaw odnośnik", {ctrl(Qt::Key_M)}, "insert-link"}, kHtml,
           [](Document &editor) { editor.insertLink(); }, documentActive);
    define(QStringLiteral("htmImage"), {"Wstaw obrazek...", "Wstaw obrazek", {ctrl(Qt::Key_G)}, "insert-image"}, kHtml,
           [](Document &editor) { editor.insertImage(); }, documentActive);
}
