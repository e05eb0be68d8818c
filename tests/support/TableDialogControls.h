/*
 * Gives tests typed access to the widgets, menu and actions of one dialog, so that the class and
 * object name of each are spelled in a single place. A function passes both to findControl() and
 * returns the pointer it gets; nothing is kept here between calls. The compiler checks the class
 * but not the name: after a rename in the dialog this header still compiles, and the mismatch
 * shows only when a test runs. The functions are inline so that several test sources can include
 * them.
 */
#pragma once
// The table dialog's controls, each found by its object name.

#include "FindControl.h"

#include "dialogs/CodeView.h"
#include "dialogs/NumberField.h"
#include "dialogs/TableGridView.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

namespace tableControls {

// The pattern for all that follow: the function is called like the object name, and its return
// type repeats the template argument. Change these together.
inline QSplitter *splitter(const QObject &dialog) { return findControl<QSplitter>(dialog, "splitter"); }
inline QPlainTextEdit *importText(const QObject &dialog) { return findControl<QPlainTextEdit>(dialog, "importText"); }
inline QPushButton *pasteButton(const QObject &dialog) { return findControl<QPushButton>(dialog, "pasteButton"); }
inline QPushButton *loadButton(const QObject &dialog) { return findControl<QPushButton>(dialog, "loadButton"); }
inline QPushButton *saveButton(const QObject &dialog) { return findControl<QPushButton>(dialog, "saveButton"); }
// QToolButton and QPushButton are siblings under QAbstractButton and neither converts to the
// other, so a button that changes its class in the dialog must change it here too.
inline QToolButton *clearImportButton(const QObject &dialog) { return findControl<QToolButton>(dialog, "clearImportButton"); }
inline QGroupBox *separatorGroup(const QObject &dialog) { return findControl<QGroupBox>(dialog, "separatorGroup"); }
// The search starts from the object passed in, not from the separator group, so the name has to be
// unique in the whole dialog.
inline QRadioButton *tabSeparator(const QObject &dialog) { return findControl<QRadioButton>(dialog, "tabSeparator"); }
inline QRadioButton *semicolonSeparator(const QObject &dialog) { return findControl<QRadioButton>(dialog, "semicolonSeparator"); }
inline QRadioButton *commaSeparator(const QObject &dialog) { return findControl<QRadioButton>(dialog, "commaSeparator"); }
inline QRadioButton *otherSeparator(const QObject &dialog) { return findControl<QRadioButton>(dialog, "otherSeparator"); }
// Differs from the radio button above by its suffix alone, but the two pointer types are
// unrelated, so using one for the other's work does not compile.
inline QLineEdit *otherSeparatorField(const QObject &dialog) { return findControl<QLineEdit>(dialog, "otherSeparatorField"); }
inline QToolButton *importButton(const QObject &dialog) { return findControl<QToolButton>(dialog, "importButton"); }
inline QToolButton *reverseColumnsButton(const QObject &dialog) { return findControl<QToolButton>(dialog, "reverseColumnsButton"); }
inline QToolButton *reverseRowsButton(const QObject &dialog) { return findControl<QToolButton>(dialog, "reverseRowsButton"); }
inline QToolButton *transposeButton(const QObject &dialog) { return findControl<QToolButton>(dialog, "transposeButton"); }
inline QToolButton *clearTableButton(const QObject &dialog) { return findControl<QToolButton>(dialog, "clearTableButton"); }
// This and the next four share one type, so a mix-up among them compiles and has to be caught by
// the test itself. The program's own control classes are included above, which lets callers use
// the pointers without further headers.
inline NumberField *columnsField(const QObject &dialog) { return findControl<NumberField>(dialog, "columnsField"); }
inline NumberField *rowsField(const QObject &dialog) { return findControl<NumberField>(dialog, "rowsField"); }
inline NumberField *borderField(const QObject &dialog) { return findControl<NumberField>(dialog, "borderField"); }
inline NumberField *spacingField(const QObject &dialog) { return findControl<NumberField>(dialog, "spacingField"); }
inline NumberField *paddingField(const QObject &dialog) { return findControl<NumberField>(dialog, "paddingField"); }
inline QCheckBox *rowLinesBox(const QObject &dialog) { return findControl<QCheckBox>(dialog, "rowLinesBox"); }
inline QCheckBox *cellLinesBox(const QObject &dialog) { return findControl<QCheckBox>(dialog, "cellLinesBox"); }
inline QCheckBox *trimSpacesBox(const QObject &dialog) { return findControl<QCheckBox>(dialog, "trimSpacesBox"); }
inline QCheckBox *useSizesBox(const QObject &dialog) { return findControl<QCheckBox>(dialog, "useSizesBox"); }
inline QCheckBox *fillEmptyBox(const QObject &dialog) { return findControl<QCheckBox>(dialog, "fillEmptyBox"); }
inline QCheckBox *mergeEmptyBox(const QObject &dialog) { return findControl<QCheckBox>(dialog, "mergeEmptyBox"); }
inline QLineEdit *fillerField(const QObject &dialog) { return findControl<QLineEdit>(dialog, "fillerField"); }
inline QTabWidget *tabs(const QObject &dialog) { return findControl<QTabWidget>(dialog, "tabs"); }
// A plain QWidget pointer is also what QTabWidget::currentWidget() returns, so the two can be
// compared directly.
inline QWidget *designTab(const QObject &dialog) { return findControl<QWidget>(dialog, "designTab"); }
inline TableGridView *tableGrid(const QObject &dialog) { return findControl<TableGridView>(dialog, "tableGrid"); }
inline QWidget *codeTab(const QObject &dialog) { return findControl<QWidget>(dialog, "codeTab"); }
inline CodeView *codeView(const QObject &dialog) { return findControl<CodeView>(dialog, "codeView"); }
// A QMenu exists as an object before it is popped up, so finding it does not mean that it is on
// the screen.
inline QMenu *gridMenu(const QObject &dialog) { return findControl<QMenu>(dialog, "gridMenu"); }
// A QAction is a QObject but not a QWidget, so findControl() must go on accepting classes that are
// not widgets. A test can trigger the action without opening a menu.
inline QAction *setWidthAction(const QObject &dialog) { return findControl<QAction>(dialog, "setWidthAction"); }
inline QAction *setHeightAction(const QObject &dialog) { return findControl<QAction>(dialog, "setHeightAction"); }
// In Qt, click() on a disabled button does nothing and reports nothing, so check isEnabled() where
// the outcome depends on it.
inline QPushButton *insertButton(const QObject &dialog) { return findControl<QPushButton>(dialog, "insertButton"); }
inline QPushButton *cancelButton(const QObject &dialog) { return findControl<QPushButton>(dialog, "cancelButton"); }

} // namespace tableControls
