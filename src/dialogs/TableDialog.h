#pragma once
// The table dialog "Definiowanie i import tabeli": delimited text pasted, loaded or typed
// into the import field, imported into a grid, reshaped there, and turned into the code of
// an HTML table. One instance lives for the whole run, so everything entered is there again
// the next time it opens; nothing of it is saved.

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

    // The dialog of the run, made on first use as a child of the main window.
    static TableDialog &instance(QWidget *mainWindow);
    // Where the import's file dialog starts while no data file was chosen yet: the folder of
    // the last document opened or saved.
    void setStartFolder(const QString &folder) { m_startFolder = folder; }

    // Import area.
    QSplitter *Splitter1;
    QPlainTextEdit *Memo1;
    QPushButton *Button2; // "Wklej dane"
    QPushButton *Button3; // "Wczytaj dane"
    QPushButton *Button5; // "Zapisz dane"
    QToolButton *WinButton2;
    QGroupBox *GroupBox1;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QRadioButton *RadioButton3;
    QRadioButton *RadioButton4;
    QLineEdit *Edit1;
    // Grid tools and table options.
    QToolButton *ToolButton1;
    QToolButton *ToolButton2;
    QToolButton *ToolButton3;
    QToolButton *ToolButton4;
    QToolButton *ToolButton6;
    NumberField *SpinEdit5; // "Kolumny"
    NumberField *SpinEdit4; // "Wiersze"
    NumberField *SpinEdit1; // "Ramka"
    NumberField *SpinEdit3; // "Odstępy między komórkami"
    NumberField *SpinEdit2; // "Marginesy komórek"
    QCheckBox *CheckBox4;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox2;
    QCheckBox *CheckBox1;
    QCheckBox *CheckBox5;
    QLineEdit *Edit2;
    QCheckBox *CheckBox6;
    // Pages and buttons.
    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    TableGridView *StringGrid1;
    QWidget *TabSheet2;
    CodeView *Memo2;
    QMenu *PopupMenu1;
    QAction *Ustawszeroko1; // "Ustaw szerokość..."
    QAction *Ustawwysoko1;  // "Ustaw wysokość..."
    QPushButton *Button1;   // "Wstaw tabelę"
    QPushButton *Button4;   // "Anuluj"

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
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void WinButton2Click();
    void RadioButton4Click();
    void Edit1Enter();
    void ToolButton6Click();
    void SpinEdit4Change(int rows);
    void SpinEdit5Change(int columns);
    void CheckBox5Click(bool checked);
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

    TableGridModel *m_model;
    // Where "Wczytaj dane" and "Zapisz dane" start: the folder of the last file used.
    QString m_dataFolder;
    QString m_startFolder;
    bool m_codeRefreshPending = false;
};
