#pragma once
// The table dialog "Definiowanie i import tabeli": delimited text pasted, loaded or typed
// into the import field, imported into a grid, reshaped there, and turned into the code of
// an HTML table. The documents of a window share one (DocumentList::tableDialog), so
// everything entered is there again the next time it opens; nothing of it is saved.

#include "dialogs/TableCodeGenerator.h"

#include <QDialog>

class CodeView;
class NumberField;
class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QToolButton;
class TableGridModel;
class TableGridView;

class TableDialog : public QDialog {
    Q_OBJECT
public:
    explicit TableDialog(QWidget *parent = nullptr);

    // Where the import's file dialog starts while no data file was chosen yet: the folder of
    // the last document opened or saved.
    void setStartFolder(const QString &folder) { m_startFolder = folder; }

    TableGridModel *gridModel() const { return m_model; }

    // The grid operations.
    void importData();
    void refreshHeaders();
    void reverseColumns();
    void reverseRows();
    void transposeTable();
    void setColumnWidths();
    void setRowHeights();
    // Asks for a whole number in an input box; -1 when cancelled or not a whole number.
    int askNumber(const QString &prompt, int current);
    // Writes the code of the grid with the options into the code view. False (the user has
    // been told, the code view emptied) for a grid too large to turn into code.
    bool generateTableCode();
    // The code view's lines, each followed by CR LF: what "Wstaw tabelę" inserts.
    QString tableCode() const;

    // "Wstaw tabelę" always inserts the code of the grid as it is now.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Enter confirms the field it is typed in, or presses the button that has the focus;
    // it never inserts the table by itself (Ctrl+Enter does).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createImportArea(QWidget *panel);
    void createOptionsArea(QWidget *panel);
    void pasteFromClipboard();
    void loadDataFile();
    void saveDataFile();
    void clearImportText();
    // "Inny" chosen: its separator field is selected for typing.
    void editOtherSeparator();
    // Entering the separator field chooses "Inny".
    void chooseOtherSeparator();
    void clearTable();
    void setRowCount(int rows);
    void setColumnCount(int columns);
    // The text of empty cells can be edited while "Wypełnij puste komórki" is checked.
    void enableFiller(bool checked);
    // Asks for one size for the selected columns (rows) and gives it to all of them.
    void setSectionSizes(Qt::Orientation orientation, const QString &prompt);
    // False, with the user told, when the grid has more cells than can be rearranged or
    // turned into code.
    bool withinWorkLimit();
    // Something the code is made from changed: the code page, when shown, is made anew
    // once the change is complete.
    void codeInputChanged();
    // The separator chosen in "Rodzaj separatora".
    QString separator() const;
    table::TableCodeOptions codeOptions() const;

    // Import area.
    QSplitter *m_splitter;
    QPlainTextEdit *m_importText;
    QPushButton *m_pasteButton;  // "Wklej dane"
    QPushButton *m_loadButton;   // "Wczytaj dane"
    QPushButton *m_saveButton;   // "Zapisz dane"
    QToolButton *m_clearImportButton;
    QGroupBox *m_separatorGroup;
    QRadioButton *m_tabSeparator;
    QRadioButton *m_semicolonSeparator;
    QRadioButton *m_commaSeparator;
    QRadioButton *m_otherSeparator;
    QLineEdit *m_otherSeparatorField;
    // Grid tools and table options.
    QToolButton *m_importButton;
    QToolButton *m_reverseColumnsButton;
    QToolButton *m_reverseRowsButton;
    QToolButton *m_transposeButton;
    QToolButton *m_clearTableButton;
    NumberField *m_columnsField; // "Kolumny"
    NumberField *m_rowsField;    // "Wiersze"
    NumberField *m_borderField;  // "Ramka"
    NumberField *m_spacingField; // "Odstępy między komórkami"
    NumberField *m_paddingField; // "Marginesy komórek"
    QCheckBox *m_rowLinesBox;
    QCheckBox *m_cellLinesBox;
    QCheckBox *m_trimSpacesBox;
    QCheckBox *m_useSizesBox;
    QCheckBox *m_fillEmptyBox;
    QLineEdit *m_fillerField;
    QCheckBox *m_mergeEmptyBox;
    // Pages and buttons.
    QTabWidget *m_tabs;
    QWidget *m_designTab;
    TableGridView *m_tableGrid;
    QWidget *m_codeTab;
    CodeView *m_codeView;
    QMenu *m_gridMenu;
    QAction *m_setWidthAction;  // "Ustaw szerokość..."
    QAction *m_setHeightAction; // "Ustaw wysokość..."
    QPushButton *m_insertButton; // "Wstaw tabelę"
    QPushButton *m_cancelButton;

    TableGridModel *m_model;
    // Where "Wczytaj dane" and "Zapisz dane" start: the folder of the last file used.
    QString m_dataFolder;
    QString m_startFolder;
    bool m_codeRefreshPending = false;
};
