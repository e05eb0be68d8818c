#pragma once
// The dialogs of searching and replacing in the files of a folder: the search text (and the
// replacement) with their histories and the two options that apply to files, the folder, the
// file name patterns and whether subfolders count.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
struct LastSearch;

class FindInFilesDialog : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Find, Replace };
    // The result codes of exec(): Find for a search, the two ways of replacing.
    enum Action { Cancelled = QDialog::Rejected, Find = 2, ReplaceAll = 3, ReplaceWithQuestions = 4 };

    static inline const QString DefaultPatterns = QStringLiteral("*.htm;*.html;*.php;*.css;*.js;*.xml");

    explicit FindInFilesDialog(Purpose purpose, QWidget *parent = nullptr);

    // The texts, their histories and the options, shared with the search of a document.
    void loadFrom(const LastSearch &search);
    void storeInto(LastSearch &search) const;

    QString folder() const;
    void setFolder(const QString &folder);
    QString patterns() const;
    void setPatterns(const QString &patterns);
    bool subfolders() const;
    void setSubfolders(bool subfolders);

private:
    void finish(Action action);
    void chooseFolder();

    Purpose m_purpose;
    QComboBox *m_searchTextBox = nullptr;
    QComboBox *m_replaceTextBox = nullptr;
    QLineEdit *m_folderField = nullptr;
    QComboBox *m_patternsBox = nullptr;
    QCheckBox *m_subfoldersBox = nullptr;
    QCheckBox *m_matchCaseBox = nullptr;
    QCheckBox *m_wholeWordsBox = nullptr;
};
