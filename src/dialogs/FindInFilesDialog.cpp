/*
 * Asks for the text, folder, file patterns and options of a search or replacement across files;
 * the search itself is left to the caller. The caller fills the fields with loadFrom() and the
 * setters, runs the dialog, and then reads them with storeInto() and the getters. The action
 * buttons lead to finish(), which checks the input and closes the dialog with the chosen action as
 * its result. The search texts and their histories travel in LastSearch, while folder, patterns
 * and subfolders have their own accessors.
 */
#include "dialogs/FindInFilesDialog.h"

#include "dialogs/DialogWindow.h"
#include "dialogs/HistoryBox.h"
#include "dialogs/LastSearch.h"
#include "dialogs/Prompts.h"
#include "dialogs/SearchHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// One class serves both purposes. The replacement box is made only for Purpose::Replace and has to
// stay null otherwise, because finish(), loadFrom() and storeInto() test the pointer rather than
// the purpose.
FindInFilesDialog::FindInFilesDialog(Purpose purpose, QWidget *parent) : QDialog(parent), m_purpose(purpose)
{
    const bool replacing = purpose == Purpose::Replace;
    setObjectName(replacing ? QStringLiteral("replaceInFilesDialog") : QStringLiteral("findInFilesDialog"));
    setWindowTitle(replacing ? QStringLiteral("Zamień w plikach") : QStringLiteral("Znajdź w plikach"));
    setModal(true);

    auto *rows = new QGridLayout;
    // Appends one labelled row. A field with nothing beside it spans two columns, so its right
    // edge lines up with the browse button's. An empty QGridLayout already counts one row, so the
    // first field lands in row 1.
    const auto addRow = [&](const QString &caption, QWidget *field, QWidget *beside = nullptr) {
        const int row = rows->rowCount();
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        rows->addWidget(label, row, 0);
        rows->addWidget(field, row, 1, 1, beside ? 1 : 2);
        if (beside)
            rows->addWidget(beside, row, 2);
    };
    m_searchTextBox = createHistoryBox(this, QStringLiteral("searchTextBox"));
    addRow(QStringLiteral("&Znajdź:"), m_searchTextBox);
    if (replacing) {
        m_replaceTextBox = createHistoryBox(this, QStringLiteral("replaceTextBox"));
        addRow(QStringLiteral("Za&stąp:"), m_replaceTextBox);
    }
    m_folderField = new QLineEdit(this);
    m_folderField->setObjectName(QStringLiteral("folderField"));
    auto *browseButton = new QPushButton(QStringLiteral("P&rzeglądaj..."), this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    // Otherwise the button would become the default one while it has the focus, and Enter would
    // open the folder chooser instead of starting the search.
    browseButton->setAutoDefault(false);
    connect(browseButton, &QPushButton::clicked, this, &FindInFilesDialog::chooseFolder);
    addRow(QStringLiteral("&Folder:"), m_folderField, browseButton);
    m_patternsBox = new QComboBox(this);
    m_patternsBox->setObjectName(QStringLiteral("patternsBox"));
    m_patternsBox->setEditable(true);
    // Typed patterns are used as they stand but don't join the list when Enter is pressed.
    m_patternsBox->setInsertPolicy(QComboBox::NoInsert);
    m_patternsBox->addItems({DefaultPatterns, QStringLiteral("*.htm;*.html"), QStringLiteral("*.php"),
                             QStringLiteral("*.css"), QStringLiteral("*.js"), QStringLiteral("*.*")});
    addRow(QStringLiteral("P&liki:"), m_patternsBox);
    rows->setColumnStretch(1, 1);

    auto *options = new QGroupBox(QStringLiteral("Ustawienia"), this);
    m_subfoldersBox = new QCheckBox(QStringLiteral("Po&dfoldery"), options);
    m_subfoldersBox->setObjectName(QStringLiteral("subfoldersBox"));
    m_subfoldersBox->setChecked(true);
    m_matchCaseBox = new QCheckBox(QStringLiteral("Wielkość l&iter"), options);
    m_matchCaseBox->setObjectName(QStringLiteral("matchCaseBox"));
    m_wholeWordsBox = new QCheckBox(QStringLiteral("Tylko &całe słowa"), options);
    m_wholeWordsBox->setObjectName(QStringLiteral("wholeWordsBox"));
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(m_subfoldersBox);
    optionsLayout->addWidget(m_matchCaseBox);
    optionsLayout->addWidget(m_wholeWordsBox);

    auto *buttons = new QDialogButtonBox(this);
    // The button box's accepted signal is left unconnected on purpose: a click must go through
    // finish(), which can refuse and keep the dialog open, and which reports which button was
    // pressed.
    const auto addButton = [&](const QString &caption, const char *name, Action action) {
        QPushButton *button = buttons->addButton(caption, QDialogButtonBox::AcceptRole);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, action] { finish(action); });
        return button;
    };
    if (replacing) {
        addButton(QStringLiteral("Zamień &wszystkie"), "replaceAllButton", ReplaceAll)->setDefault(true);
        addButton(QStringLiteral("Zamieniaj z &potwierdzeniem"), "replaceWithQuestionsButton", ReplaceWithQuestions);
    } else {
        // Enter presses it; its letter is the search text's.
        addButton(QStringLiteral("Znajdź"), "findButton", Find)->setDefault(true);
    }
    // Cancelling ends with QDialog::Rejected, which is 0, so no Action may have that value if the
    // caller is to tell them apart.
    QPushButton *cancel = buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(options);
    layout->addWidget(buttons);
    // Holds the window at the size its contents ask for, so the replace form, with its extra row,
    // needs no size of its own.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setFixedSizeDialogFrame(*this);
}

// Checks come first and changes after: refused input leaves the dialog open with the focus on the
// field to correct, and the histories untouched.
void FindInFilesDialog::finish(Action action)
{
    // The text isn't trimmed, so a search for spaces alone is accepted; only an empty box is
    // refused, without a message.
    if (m_searchTextBox->currentText().isEmpty()) {
        m_searchTextBox->setFocus();
        return;
    }
    const QString folder = this->folder();
    // The empty name needs its own test, because QDir takes it as the current directory, which
    // would pass as existing.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        prompts().tell(this, windowTitle(), QStringLiteral("Nie ma folderu „%1”.").arg(folder), QMessageBox::Warning);
        m_folderField->setFocus();
        return;
    }
    // The histories are updated before the dialog closes, so that storeInto() finds the new
    // entries in the boxes.
    addShownTextToHistory(m_searchTextBox);
    if (m_replaceTextBox)
        addShownTextToHistory(m_replaceTextBox);
    done(action);
}

// Starts from the folder now in the field. If the choice is cancelled, nothing comes back and the
// field keeps its text.
void FindInFilesDialog::chooseFolder()
{
    if (const auto chosen = prompts().folderName(this, QStringLiteral("Wybierz folder"), folder()))
        setFolder(*chosen);
}

// The histories are stored as single strings and split here into list items; the last text is
// passed separately as the one to show.
void FindInFilesDialog::loadFrom(const LastSearch &search)
{
    m_matchCaseBox->setChecked(search.matchCase);
    m_wholeWordsBox->setChecked(search.wholeWords);
    setHistoryItems(m_searchTextBox, SearchHistory::split(search.textHistory), search.text);
    if (m_replaceTextBox)
        setHistoryItems(m_replaceTextBox, SearchHistory::split(search.replacementHistory), search.replacement);
}

// A dialog that only searches leaves the replacement and its history in LastSearch alone, so they
// survive until the next replacement.
void FindInFilesDialog::storeInto(LastSearch &search) const
{
    search.matchCase = m_matchCaseBox->isChecked();
    search.wholeWords = m_wholeWordsBox->isChecked();
    search.text = m_searchTextBox->currentText();
    search.textHistory = SearchHistory::join(historyItems(m_searchTextBox));
    if (m_replaceTextBox) {
        search.replacement = m_replaceTextBox->currentText();
        search.replacementHistory = SearchHistory::join(historyItems(m_replaceTextBox));
    }
}

QString FindInFilesDialog::folder() const
{
    const QString typed = m_folderField->text().trimmed();
    return typed.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(typed));
}

// Shows the platform's separators; folder() converts them back, so callers deal with forward
// slashes only.
void FindInFilesDialog::setFolder(const QString &folder)
{
    m_folderField->setText(QDir::toNativeSeparators(folder));
}

// Returns the raw text, with the semicolons between patterns; splitting it is up to the caller.
QString FindInFilesDialog::patterns() const
{
    return m_patternsBox->currentText();
}

// Sets only the editable text, so patterns that aren't among the list's entries can be shown too.
void FindInFilesDialog::setPatterns(const QString &patterns)
{
    m_patternsBox->setEditText(patterns);
}

bool FindInFilesDialog::subfolders() const
{
    return m_subfoldersBox->isChecked();
}

void FindInFilesDialog::setSubfolders(bool subfolders)
{
    m_subfoldersBox->setChecked(subfolders);
}
