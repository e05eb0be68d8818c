/*
 * Lets the user lay out a table, by hand or from separated text, and turns it into HTML code. Data
 * goes from the import field through importData() into the grid model, and from the model, the
 * section sizes and the option controls through generateTableCode() into the code view, which
 * tableCode() reads. The model holds the row and column counts; refreshHeaders() copies them into
 * the number fields without signals, while a user's change in those fields goes the other way.
 * Code is made when the tab changes, when an input changes while the code tab is open, and when
 * the dialog is accepted.
 */
#include "dialogs/TableDialog.h"

#include "dialogs/Icons.h"
#include "dialogs/Prompts.h"
#include "dialogs/CodeView.h"
#include "dialogs/NumberField.h"
#include "dialogs/OkCancelButtons.h"
#include "dialogs/TableGridModel.h"
#include "dialogs/TableGridView.h"
#include "dialogs/TableImport.h"
#include "encoding/PlainTextFile.h"
#include "html/LineList.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The largest file "Wczytaj dane" reads into the import field.
constexpr qint64 LargestDataFile = qint64(32) << 20;

// The text of a plain-text field with its lines as they are, every character kept (the
// field's plain-text export would turn no-break spaces into spaces).
QString fieldText(const QPlainTextEdit *field)
{
    // The raw text separates paragraphs with U+2029, which has to become a line feed before the
    // text is split into rows or written to a file.
    QString text = field->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QPlainTextEdit *createTextField(const QString &name, QWidget *parent)
{
    auto *field = new QPlainTextEdit(parent);
    field->setObjectName(name);
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    field->setFont(font);
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab has to type a tab character here, since that is the default separator; it does not move
    // the focus out of the field.
    field->setTabChangesFocus(false);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return field;
}

// A button that shows only an icon: its hint is also its name for screen readers.
QToolButton *createToolButton(const QString &name, const QString &icon, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(vynIcon(icon));
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    return button;
}

QPushButton *createButton(const QString &name, const QString &caption, const QString &hint, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    // Push buttons in a dialog are auto-default unless told otherwise, and one of them could then
    // answer an Enter pressed elsewhere.
    button->setAutoDefault(false);
    return button;
}

QCheckBox *createCheckBox(const QString &name, const QString &caption, bool checked, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

NumberField *createNumberField(const QString &name, int minimum, int maximum, int value, QWidget *parent)
{
    auto *field = new NumberField(minimum, maximum, value, parent);
    field->setObjectName(name);
    return field;
}

QLabel *createLabel(const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

// Applies a number to a field without running its change handler.
void showNumber(NumberField *field, int value)
{
    // Setting the value rewrites the text even when it is the same, which would disturb
    // an entry being typed.
    if (field->value() == value)
        return;
    // An unblocked change would come back through setRowCount() or setColumnCount(), which call
    // refreshHeaders() and so this function again.
    const QSignalBlocker quiet(field);
    field->setValue(value);
}

} // namespace

// Builds the two panels of the splitter, the buttons under them and the shortcuts. The order
// matters: createOptionsArea() builds the grid on m_model and connects to the model's signals, so
// the model is created first.
TableDialog::TableDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("tableDialog"));
    setWindowTitle(QStringLiteral("Definiowanie i import tabeli"));
    setModal(true);
    setSizeGripEnabled(true);
    setMinimumSize(700, 500);
    resize(750, 695);

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setChildrenCollapsible(false);
    auto *importPanel = new QWidget(m_splitter);
    auto *optionsPanel = new QWidget(m_splitter);
    createImportArea(importPanel);
    m_model = new TableGridModel(this);
    createOptionsArea(optionsPanel);
    m_splitter->addWidget(importPanel);
    m_splitter->addWidget(optionsPanel);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({190, 440});

    const OkCancelButtons okCancel = makeOkCancelButtons(this);
    m_insertButton = okCancel.ok;
    m_insertButton->setObjectName(QStringLiteral("insertButton"));
    m_insertButton->setText(QStringLiteral("&Wstaw tabelę"));
    m_cancelButton = okCancel.cancel;
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Enter belongs to the grid and the fields: no button takes it over.
    for (QPushButton *button : {m_insertButton, m_cancelButton}) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, m_insertButton, &QPushButton::click);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_insertButton);
    buttons->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_splitter, 1);
    layout->addLayout(buttons);

    m_importText->setFocus();
}

void TableDialog::createImportArea(QWidget *panel)
{
    m_importText = createTextField(QStringLiteral("importText"), panel);
    m_pasteButton = createButton(QStringLiteral("pasteButton"), QStringLiteral("Wklej dane"),
                                 QStringLiteral("Wklej dane ze schowka systemowego"), panel);
    m_loadButton = createButton(QStringLiteral("loadButton"), QStringLiteral("Wczytaj dane"),
                                QStringLiteral("Wczytaj dane z pliku tekstowego"), panel);
    m_saveButton = createButton(QStringLiteral("saveButton"), QStringLiteral("Zapisz dane"),
                                QStringLiteral("Zapisz dane w pliku tekstowym"), panel);
    m_clearImportButton = createToolButton(QStringLiteral("clearImportButton"), QStringLiteral("edit-clear"),
                                           QStringLiteral("Wyczyść pole importu"), panel);

    m_separatorGroup = new QGroupBox(QStringLiteral("Rodzaj separatora"), panel);
    m_separatorGroup->setObjectName(QStringLiteral("separatorGroup"));
    // Radio buttons with the same parent exclude each other, so they are created in the group box;
    // the layout alone would not tie them together.
    auto radio = [this](const char *name, const QString &caption) {
        auto *button = new QRadioButton(caption, m_separatorGroup);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    m_tabSeparator = radio("tabSeparator", QStringLiteral("Tabulator"));
    m_semicolonSeparator = radio("semicolonSeparator", QStringLiteral("Średnik"));
    m_commaSeparator = radio("commaSeparator", QStringLiteral("Przecinek"));
    m_otherSeparator = radio("otherSeparator", QStringLiteral("Inny"));
    m_tabSeparator->setChecked(true);
    m_otherSeparatorField = new QLineEdit(m_separatorGroup);
    m_otherSeparatorField->setObjectName(QStringLiteral("otherSeparatorField"));
    m_otherSeparatorField->setAccessibleName(QStringLiteral("Inny separator"));
    m_otherSeparatorField->installEventFilter(this);
    auto *separators = new QGridLayout(m_separatorGroup);
    separators->addWidget(m_tabSeparator, 0, 0);
    separators->addWidget(m_semicolonSeparator, 0, 1);
    separators->addWidget(m_commaSeparator, 1, 0);
    auto *other = new QHBoxLayout;
    other->addWidget(m_otherSeparator);
    other->addWidget(m_otherSeparatorField, 1);
    separators->addLayout(other, 1, 1);

    auto *fileButtons = new QHBoxLayout;
    fileButtons->addWidget(m_pasteButton);
    fileButtons->addWidget(m_loadButton);
    fileButtons->addWidget(m_saveButton);
    fileButtons->addWidget(m_clearImportButton);
    auto *side = new QVBoxLayout;
    side->addLayout(fileButtons);
    side->addWidget(m_separatorGroup);
    side->addStretch(1);

    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_importText, 1);
    layout->addLayout(side);

    connect(m_pasteButton, &QPushButton::clicked, this, &TableDialog::pasteFromClipboard);
    connect(m_loadButton, &QPushButton::clicked, this, &TableDialog::loadDataFile);
    connect(m_saveButton, &QPushButton::clicked, this, &TableDialog::saveDataFile);
    connect(m_clearImportButton, &QToolButton::clicked, this, &TableDialog::clearImportText);
    // Unlike toggled, clicked is not emitted by setChecked(). So when chooseOtherSeparator()
    // checks the button because the field got the focus, the field's text is not selected as a
    // side effect.
    connect(m_otherSeparator, &QRadioButton::clicked, this, &TableDialog::editOtherSeparator);
}

// Builds the lower panel: the widgets with their starting values first, the connections that
// change the model or make code last. The starting values therefore run no handler while other
// widgets do not exist yet.
void TableDialog::createOptionsArea(QWidget *panel)
{
    m_importButton = createToolButton(QStringLiteral("importButton"), QStringLiteral("document-import"),
                                      QStringLiteral("Importuj dane do projektu tabeli"), panel);
    m_reverseColumnsButton = createToolButton(QStringLiteral("reverseColumnsButton"), QStringLiteral("object-flip-horizontal"),
                                              QStringLiteral("Odwróć kolejność kolumn"), panel);
    m_reverseRowsButton = createToolButton(QStringLiteral("reverseRowsButton"), QStringLiteral("object-flip-vertical"),
                                           QStringLiteral("Odwróć kolejność wierszy"), panel);
    m_transposeButton = createToolButton(QStringLiteral("transposeButton"), QStringLiteral("table-transpose"),
                                         QStringLiteral("Transponuj tabelę"), panel);
    m_clearTableButton = createToolButton(QStringLiteral("clearTableButton"), QStringLiteral("edit-clear-all"),
                                          QStringLiteral("Wyczyść zawartość tabeli"), panel);
    m_columnsField = createNumberField(QStringLiteral("columnsField"), 1, table::MaxCount, 1, panel);
    m_rowsField = createNumberField(QStringLiteral("rowsField"), 1, table::MaxCount, 1, panel);
    m_borderField = createNumberField(QStringLiteral("borderField"), 0, 100, 1, panel);
    m_spacingField = createNumberField(QStringLiteral("spacingField"), 0, 100, 0, panel);
    m_paddingField = createNumberField(QStringLiteral("paddingField"), 0, 100, 0, panel);

    auto *tools = new QHBoxLayout;
    tools->addWidget(m_importButton);
    tools->addSpacing(8);
    tools->addWidget(m_reverseColumnsButton);
    tools->addWidget(m_reverseRowsButton);
    tools->addWidget(m_transposeButton);
    tools->addSpacing(8);
    tools->addWidget(m_clearTableButton);
    tools->addSpacing(16);
    tools->addWidget(createLabel(QStringLiteral("Kolumny"), m_columnsField, panel));
    tools->addWidget(m_columnsField);
    tools->addWidget(createLabel(QStringLiteral("Wiersze"), m_rowsField, panel));
    tools->addWidget(m_rowsField);
    tools->addStretch(1);

    auto *frame = new QHBoxLayout;
    frame->addWidget(createLabel(QStringLiteral("Ramka"), m_borderField, panel));
    frame->addWidget(m_borderField);
    frame->addSpacing(12);
    frame->addWidget(createLabel(QStringLiteral("Odstępy między komórkami"), m_spacingField, panel));
    frame->addWidget(m_spacingField);
    frame->addSpacing(12);
    frame->addWidget(createLabel(QStringLiteral("Marginesy komórek"), m_paddingField, panel));
    frame->addWidget(m_paddingField);
    frame->addStretch(1);

    m_rowLinesBox = createCheckBox(QStringLiteral("rowLinesBox"), QStringLiteral("Każdy wiersz w osobnej linii"), false, panel);
    m_cellLinesBox = createCheckBox(QStringLiteral("cellLinesBox"), QStringLiteral("Każda komórka w osobnej linii"), false, panel);
    m_trimSpacesBox = createCheckBox(QStringLiteral("trimSpacesBox"),
                                     QStringLiteral("Usuwaj zbędne spacje podczas importu do projektu tabeli"), true, panel);
    m_useSizesBox = createCheckBox(QStringLiteral("useSizesBox"),
                                   QStringLiteral("Użyj szerokości kolumn/wysokości wierszy przy wstawianiu"), false, panel);
    m_fillEmptyBox = createCheckBox(QStringLiteral("fillEmptyBox"), QStringLiteral("Wypełnij puste komórki"), false, panel);
    m_mergeEmptyBox = createCheckBox(QStringLiteral("mergeEmptyBox"), QStringLiteral("Połącz puste komórki"), false, panel);
    m_fillerField = new QLineEdit(QStringLiteral("&nbsp;"), panel);
    m_fillerField->setObjectName(QStringLiteral("fillerField"));
    m_fillerField->setAccessibleName(QStringLiteral("Tekst pustych komórek"));
    m_fillerField->setEnabled(false);
    auto *fill = new QHBoxLayout;
    fill->addWidget(m_fillEmptyBox);
    fill->addWidget(m_fillerField, 1);
    auto *options = new QGridLayout;
    options->addWidget(m_rowLinesBox, 0, 0);
    options->addWidget(m_cellLinesBox, 1, 0);
    options->addWidget(m_mergeEmptyBox, 2, 0);
    options->addWidget(m_trimSpacesBox, 0, 1);
    options->addWidget(m_useSizesBox, 1, 1);
    options->addLayout(fill, 2, 1);
    options->setColumnStretch(1, 1);

    m_tabs = new QTabWidget(panel);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_designTab = new QWidget;
    m_designTab->setObjectName(QStringLiteral("designTab"));
    m_tableGrid = new TableGridView(m_model, m_designTab);
    m_tableGrid->setObjectName(QStringLiteral("tableGrid"));
    auto *gridLayout = new QVBoxLayout(m_designTab);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(m_tableGrid);
    m_codeTab = new QWidget;
    m_codeTab->setObjectName(QStringLiteral("codeTab"));
    m_codeView = new CodeView(m_codeTab);
    m_codeView->setObjectName(QStringLiteral("codeView"));
    auto *codeLayout = new QVBoxLayout(m_codeTab);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->addWidget(m_codeView);
    m_tabs->addTab(m_designTab, QStringLiteral("Projekt tabeli"));
    m_tabs->addTab(m_codeTab, QStringLiteral("Kod HTML tabeli"));

    m_gridMenu = new QMenu(this);
    m_gridMenu->setObjectName(QStringLiteral("gridMenu"));
    m_setWidthAction = m_gridMenu->addAction(QStringLiteral("Ustaw szerokość..."));
    m_setWidthAction->setObjectName(QStringLiteral("setWidthAction"));
    m_setHeightAction = m_gridMenu->addAction(QStringLiteral("Ustaw wysokość..."));
    m_setHeightAction->setObjectName(QStringLiteral("setHeightAction"));
    for (QWidget *area : {static_cast<QWidget *>(m_tableGrid), static_cast<QWidget *>(m_tableGrid->horizontalHeader()),
                          static_cast<QWidget *>(m_tableGrid->verticalHeader())}) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](const QPoint &at) { m_gridMenu->popup(area->mapToGlobal(at)); });
    }

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(tools);
    layout->addLayout(frame);
    layout->addLayout(options);
    layout->addWidget(m_tabs, 1);

    connect(m_importButton, &QToolButton::clicked, this, &TableDialog::importData);
    connect(m_reverseColumnsButton, &QToolButton::clicked, this, &TableDialog::reverseColumns);
    connect(m_reverseRowsButton, &QToolButton::clicked, this, &TableDialog::reverseRows);
    connect(m_transposeButton, &QToolButton::clicked, this, &TableDialog::transposeTable);
    connect(m_clearTableButton, &QToolButton::clicked, this, &TableDialog::clearTable);
    connect(m_rowsField, &QSpinBox::valueChanged, this, &TableDialog::setRowCount);
    connect(m_columnsField, &QSpinBox::valueChanged, this, &TableDialog::setColumnCount);
    connect(m_fillEmptyBox, &QCheckBox::toggled, this, &TableDialog::enableFiller);
    connect(m_setWidthAction, &QAction::triggered, this, &TableDialog::setColumnWidths);
    connect(m_setHeightAction, &QAction::triggered, this, &TableDialog::setRowHeights);
    // Each tab change remakes the code, so the code tab opens with the current state and changes
    // made while it was hidden need no handling. The connection comes after addTab(), which
    // already emits currentChanged for the first page.
    connect(m_tabs, &QTabWidget::currentChanged, this, &TableDialog::generateTableCode);
    connect(m_tableGrid, &TableGridView::sectionsChanged, this, &TableDialog::refreshHeaders);
    connect(m_tableGrid, &TableGridView::moveRefused, this, &TableDialog::withinWorkLimit);
    connect(m_model, &TableGridModel::dataChanged, this, &TableDialog::refreshHeaders);

    // The connections below cover what goes into the code: texts, counts, sizes and options. The
    // separator and m_trimSpacesBox are not among them: they take effect when data is imported,
    // and the import then shows up as model changes.
    connect(m_model, &TableGridModel::dataChanged, this, &TableDialog::codeInputChanged);
    for (auto countChanged : {&TableGridModel::rowsInserted, &TableGridModel::rowsRemoved,
                              &TableGridModel::columnsInserted, &TableGridModel::columnsRemoved})
        connect(m_model, countChanged, this, &TableDialog::codeInputChanged);
    connect(m_tableGrid, &TableGridView::sectionsChanged, this, &TableDialog::codeInputChanged);
    for (NumberField *field : {m_borderField, m_paddingField, m_spacingField})
        connect(field, &QSpinBox::valueChanged, this, &TableDialog::codeInputChanged);
    for (QCheckBox *box : {m_useSizesBox, m_cellLinesBox, m_rowLinesBox, m_fillEmptyBox, m_mergeEmptyBox})
        connect(box, &QCheckBox::toggled, this, &TableDialog::codeInputChanged);
    connect(m_fillerField, &QLineEdit::textChanged, this, &TableDialog::codeInputChanged);
}

void TableDialog::showEvent(QShowEvent *event)
{
    refreshHeaders();
    QDialog::showEvent(event);
}

// Checks the radio button of the free separator as soon as its field gets the focus, by mouse or
// Tab. The event is passed on, so the field still handles the focus itself.
bool TableDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_otherSeparatorField && event->type() == QEvent::FocusIn)
        chooseOtherSeparator();
    return QDialog::eventFilter(watched, event);
}

// QDialog would use Enter to click a default button. Here an Enter that reaches the dialog clicks
// the push button with the focus, if there is one and Ctrl, Alt and Shift are up, and is otherwise
// swallowed, so the dialog stays open. Other keys, such as Escape, keep QDialog's handling.
void TableDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    // The cast gives null for tool buttons, check boxes and text fields. The keypad's Enter
    // carries KeypadModifier, which is masked out to treat it like Return.
    if (auto *button = qobject_cast<QPushButton *>(focusWidget());
        button && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        button->click();
    event->accept();
}

// Closes the dialog when the code could be made. Above the work limit generateTableCode() shows a
// message and returns false, and the dialog stays open so that the table can be reduced.
void TableDialog::accept()
{
    // A cell's editor may still hold the text typed last (the button's mnemonic or
    // Ctrl+Enter leave it open).
    m_tableGrid->finishEditing();
    if (generateTableCode())
        QDialog::accept();
}

// Asks for new code after a change, with at most one refresh waiting at a time. With the code tab
// hidden it does nothing, since opening that tab makes the code anyway. For example, an import
// that reports removed columns, removed rows and changed data gives three calls: the first queues
// a refresh and the other two return at the flag.
void TableDialog::codeInputChanged()
{
    if (m_codeRefreshPending || m_tabs->currentWidget() != m_codeTab)
        return;
    // One change (an import, a new row count) comes as several signals: make the code once.
    m_codeRefreshPending = true;
    // Queued, so the code is made after the current change has been completed and not from a
    // half-changed model. With the dialog as the context object, Qt drops the call if the dialog
    // is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            // Cleared before the work, so a change that arrives while the code is made can queue
            // another refresh.
            m_codeRefreshPending = false;
            if (m_tabs->currentWidget() == m_codeTab)
                generateTableCode();
        },
        Qt::QueuedConnection);
}

// Tells whether the table is small enough for the operations named in the message and, if not,
// shows that message itself, so callers just stop. A table of exactly MaxWorkCells cells still
// passes.
bool TableDialog::withinWorkLimit()
{
    const qint64 cells = m_model->texts().cellCount();
    if (cells <= table::MaxWorkCells)
        return true;
    const QLocale locale;
    prompts().tell(this, QStringLiteral("Uwaga"),
            QStringLiteral("Tabela ma %1 komórek (%2 kolumn, %3 wierszy). Odwracać kolejność kolumn, "
                                  "transponować, przesuwać kolumny i wiersze oraz tworzyć kod HTML można "
                                  "w tabeli o najwyżej %4 komórkach. Zmniejsz liczbę kolumn lub wierszy.")
                       .arg(locale.toString(cells), locale.toString(m_model->columnCount()),
                            locale.toString(m_model->rowCount()), locale.toString(table::MaxWorkCells)),
                   QMessageBox::Warning);
    return false;
}

// The free separator is returned just as typed, so it can be empty or longer than one character.
// Tab is both the starting choice and the fallback when no other button is checked.
QString TableDialog::separator() const
{
    if (m_semicolonSeparator->isChecked())
        return QStringLiteral(";");
    if (m_commaSeparator->isChecked())
        return QStringLiteral(",");
    if (m_otherSeparator->isChecked())
        return m_otherSeparatorField->text();
    return QStringLiteral("\t");
}

// Replaces the design with the data in the import field, read with the separator and trimming set
// at this moment; changing them later has no effect until the next import.
void TableDialog::importData()
{
    // Nothing of the previous design survives: the grid shrinks to one empty cell first, so
    // every other row and column comes back at its default size.
    m_model->setColumnCount(1);
    m_model->setRowCount(1);
    m_model->clearTexts();
    // The table:: prefix is needed: the bare name would find this method.
    m_model->setTexts(table::importData(fieldText(m_importText), separator(), m_trimSpacesBox->isChecked()));
    refreshHeaders();
}

// Brings the number fields and the grid's headers in line with the model. showNumber() keeps this
// one-way, so the handlers of those fields can call it without starting a loop.
void TableDialog::refreshHeaders()
{
    showNumber(m_columnsField, m_model->columnCount());
    showNumber(m_rowsField, m_model->rowCount());
    m_tableGrid->refreshHeaders();
}

void TableDialog::reverseColumns()
{
    if (withinWorkLimit())
        m_model->reverseColumns();
}

// Runs without the work limit; the message of withinWorkLimit() does not list it either.
void TableDialog::reverseRows() { m_model->reverseRows(); }

void TableDialog::transposeTable()
{
    if (!withinWorkLimit())
        return;
    // The counts change places: a design of 3 columns and 5 rows shows 5 and 3 in the number
    // fields after refreshHeaders().
    m_model->transpose();
    refreshHeaders();
}

void TableDialog::setColumnWidths()
{
    setSectionSizes(Qt::Horizontal, QStringLiteral("Podaj nową szerokość kolumn(y):"));
}

void TableDialog::setRowHeights()
{
    setSectionSizes(Qt::Vertical, QStringLiteral("Podaj nową wysokość wierszy (wiersza):"));
}

// Asks for one size and gives it to all the columns or rows of the selection. The range is a QRect
// in cells, whose right() and bottom() are inclusive: a selection from column 2 to column 4 gives
// first 2 and last 4, three columns. The size offered is that of the first one.
void TableDialog::setSectionSizes(Qt::Orientation orientation, const QString &prompt)
{
    const QRect range = m_tableGrid->selectedRange();
    const bool columns = orientation == Qt::Horizontal;
    QHeaderView *header = columns ? m_tableGrid->horizontalHeader() : m_tableGrid->verticalHeader();
    const int first = columns ? range.left() : range.top();
    const int last = columns ? range.right() : range.bottom();
    const int size = askNumber(prompt, header->sectionSize(first));
    if (size == -1)
        return;
    // Reports the change once, which relabels the headers.
    m_tableGrid->resizeSections(orientation, first, last, size);
}

// Asks for a whole number and returns -1 if the box is cancelled or the entry does not parse.
// Spaces around the number are dropped: " 120 " gives 120, while "12px" and an empty entry give
// -1. A current value of -1 opens the box with an empty field.
int TableDialog::askNumber(const QString &prompt, int current)
{
    const std::optional<QString> typed = prompts().inputText(this, QStringLiteral("Wpisz wartość"), prompt,
                                                 current == -1 ? QString() : QString::number(current));
    if (!typed)
        return -1;
    bool ok = false;
    const int number = typed->trimmed().toInt(&ok);
    return ok ? number : -1;
}

// Takes a snapshot of the option controls for the generator. The filler is passed even when its
// box is unchecked, since the generator uses it only with fill set. It goes into the code as
// typed, so entities in it stay in effect.
table::TableCodeOptions TableDialog::codeOptions() const
{
    table::TableCodeOptions options;
    options.border = m_borderField->value();
    options.padding = m_paddingField->value();
    options.spacing = m_spacingField->value();
    options.sizes = m_useSizesBox->isChecked();
    options.cellLines = m_cellLinesBox->isChecked();
    options.rowLines = m_rowLinesBox->isChecked();
    options.fill = m_fillEmptyBox->isChecked();
    options.filler = m_fillerField->text();
    options.merge = m_mergeEmptyBox->isChecked();
    return options;
}

// Serves both as the handler for tab changes and as the last check in accept(), which uses the
// result. With both line options off, a table of 3 rows gives 5 entries to join: the opening tag,
// one entry per row and the closing tag.
bool TableDialog::generateTableCode()
{
    if (!withinWorkLimit()) {
        // Old code must not stay on view for a table that has since grown past the limit.
        m_codeView->setCode(QString());
        return false;
    }
    const table::TableDesign design{m_model->texts(), m_tableGrid->columnWidths(), m_tableGrid->rowHeights()};
    // Filled in one step and redrawn once, however long the code.
    m_codeView->setCode(table::generateTableCode(design, codeOptions()).join(html::LineBreak));
    return true;
}

// Reads the code back from the view and does not make it anew, so it reflects the last
// generateTableCode() call; accept() makes one before closing.
QString TableDialog::tableCode() const
{
    return html::JoinLines(html::SplitLines(m_codeView->code()));
}

// The question comes only when the field holds something: Yes clears it first, any other answer
// keeps the content and inserts the clipboard's text at the cursor, replacing selected text.
void TableDialog::pasteFromClipboard()
{
    if (!m_importText->document()->isEmpty()
        && prompts().ask(this, QStringLiteral("Wklejanie"), QStringLiteral("Zastąpić istniejącą zawartość?"),
                         QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               == QMessageBox::Yes)
        m_importText->clear();
    m_importText->insertPlainText(QApplication::clipboard()->text());
    m_importText->setFocus();
}

// Cancelling or a failed read leaves the import field as it was. The design in the grid is not
// touched until importData() runs.
void TableDialog::loadDataFile()
{
    OpenDialogRequest request;
    request.folder = m_dataFolder.isEmpty() ? m_startFolder : m_dataFolder;
    request.filter = QStringLiteral("Wszystkie pliki|*");
    const std::optional<QString> name = prompts().openFileName(this, request);
    if (!name)
        return;
    // Remembered before the file is read, so the next dialog opens in this folder even if reading
    // fails.
    m_dataFolder = QFileInfo(*name).absolutePath();
    QString text;
    QString reason;
    if (!ReadPlainTextFile(*name, LargestDataFile, &text, &reason)) {
        // One arg() call takes both values: a path that contains %2 is not taken for a marker, as
        // it would be with two chained calls.
        prompts().tell(this, QStringLiteral("Błąd odczytu"),
                QStringLiteral("Nie udało się wczytać wskazanego pliku!\r\n\r\n%1\r\n%2")
                .arg(QDir::toNativeSeparators(*name), reason),
                QMessageBox::Critical);
        return;
    }
    m_importText->setPlainText(text);
}

// Writes the raw text of the import field, not the design in the grid. The folder is shared with
// loadDataFile() and kept whether or not writing succeeds.
void TableDialog::saveDataFile()
{
    SaveDialogRequest request;
    request.folder = m_dataFolder.isEmpty() ? m_startFolder : m_dataFolder;
    request.filter = QStringLiteral("Pliki tekstowe|*.txt|Wszystkie pliki|*");
    request.defaultSuffix = QStringLiteral("txt");
    request.confirmOverwrite = true;
    const std::optional<QString> name = prompts().saveFileName(this, request);
    if (!name)
        return;
    m_dataFolder = QFileInfo(*name).absolutePath();
    QString reason;
    if (!WritePlainTextFile(*name, fieldText(m_importText), &reason))
        prompts().tell(this, QStringLiteral("Błąd zapisu"),
                QStringLiteral("Nie udało się poprawnie zapisać pliku!\r\n\r\n%1\r\n%2")
                .arg(QDir::toNativeSeparators(*name), reason),
                QMessageBox::Critical);
}

void TableDialog::clearImportText()
{
    m_importText->clear();
    m_importText->setFocus();
}

// Runs when the radio button is clicked and selects the old separator, so that typing replaces it.
// The focus change then reaches eventFilter(), which checks the button again without effect.
void TableDialog::editOtherSeparator()
{
    m_otherSeparatorField->selectAll();
    m_otherSeparatorField->setFocus();
}

void TableDialog::chooseOtherSeparator() { m_otherSeparator->setChecked(true); }

void TableDialog::clearTable() { m_model->clearTexts(); }

// Handles a new value in the rows field. refreshHeaders() then writes back the count the model
// really has, which matters if the two differ.
void TableDialog::setRowCount(int rows)
{
    m_model->setRowCount(rows);
    refreshHeaders();
}

void TableDialog::setColumnCount(int columns)
{
    m_model->setColumnCount(columns);
    refreshHeaders();
}

void TableDialog::enableFiller(bool checked)
{
    // Must come first: Qt gives no focus to a disabled widget.
    m_fillerField->setEnabled(checked);
    if (checked) {
        m_fillerField->setFocus();
        m_fillerField->selectAll();
    }
}
