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
    const QSignalBlocker quiet(field);
    field->setValue(value);
}

} // namespace

TableDialog &TableDialog::instance(QWidget *mainWindow)
{
    static QPointer<TableDialog> dialog;
    if (!dialog)
        dialog = new TableDialog(mainWindow);
    return *dialog;
}

TableDialog::TableDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportTableForm"));
    setWindowTitle(QStringLiteral("Definiowanie i import tabeli"));
    setModal(true);
    setSizeGripEnabled(true);
    setMinimumSize(700, 500);
    resize(750, 695);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    auto *importPanel = new QWidget(Splitter1);
    auto *optionsPanel = new QWidget(Splitter1);
    createImportArea(importPanel);
    m_model = new TableGridModel(this);
    createOptionsArea(optionsPanel);
    Splitter1->addWidget(importPanel);
    Splitter1->addWidget(optionsPanel);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({190, 440});

    const OkCancelButtons okCancel = makeOkCancelButtons(this);
    Button1 = okCancel.ok;
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("&Wstaw tabelę"));
    Button4 = okCancel.cancel;
    Button4->setObjectName(QStringLiteral("Button4"));
    // Enter belongs to the grid and the fields: no button takes it over.
    for (QPushButton *button : {Button1, Button4}) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, Button1, &QPushButton::click);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button4);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Splitter1, 1);
    layout->addLayout(buttons);

    Memo1->setFocus();
}

void TableDialog::createImportArea(QWidget *panel)
{
    Memo1 = createTextField(QStringLiteral("Memo1"), panel);
    Button2 = createButton(QStringLiteral("Button2"), QStringLiteral("Wklej dane"),
                           QStringLiteral("Wklej dane ze schowka systemowego"), panel);
    Button3 = createButton(QStringLiteral("Button3"), QStringLiteral("Wczytaj dane"),
                           QStringLiteral("Wczytaj dane z pliku tekstowego"), panel);
    Button5 = createButton(QStringLiteral("Button5"), QStringLiteral("Zapisz dane"),
                           QStringLiteral("Zapisz dane w pliku tekstowym"), panel);
    WinButton2 = createToolButton(QStringLiteral("WinButton2"), QStringLiteral("edit-clear"),
                                  QStringLiteral("Wyczyść pole importu"), panel);

    GroupBox1 = new QGroupBox(QStringLiteral("Rodzaj separatora"), panel);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto radio = [this](const char *name, const QString &caption) {
        auto *button = new QRadioButton(caption, GroupBox1);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    RadioButton1 = radio("RadioButton1", QStringLiteral("Tabulator"));
    RadioButton2 = radio("RadioButton2", QStringLiteral("Średnik"));
    RadioButton3 = radio("RadioButton3", QStringLiteral("Przecinek"));
    RadioButton4 = radio("RadioButton4", QStringLiteral("Inny"));
    RadioButton1->setChecked(true);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Inny separator"));
    Edit1->installEventFilter(this);
    auto *separators = new QGridLayout(GroupBox1);
    separators->addWidget(RadioButton1, 0, 0);
    separators->addWidget(RadioButton2, 0, 1);
    separators->addWidget(RadioButton3, 1, 0);
    auto *other = new QHBoxLayout;
    other->addWidget(RadioButton4);
    other->addWidget(Edit1, 1);
    separators->addLayout(other, 1, 1);

    auto *fileButtons = new QHBoxLayout;
    fileButtons->addWidget(Button2);
    fileButtons->addWidget(Button3);
    fileButtons->addWidget(Button5);
    fileButtons->addWidget(WinButton2);
    auto *side = new QVBoxLayout;
    side->addLayout(fileButtons);
    side->addWidget(GroupBox1);
    side->addStretch(1);

    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1, 1);
    layout->addLayout(side);

    connect(Button2, &QPushButton::clicked, this, &TableDialog::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TableDialog::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TableDialog::Button5Click);
    connect(WinButton2, &QToolButton::clicked, this, &TableDialog::WinButton2Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &TableDialog::RadioButton4Click);
}

void TableDialog::createOptionsArea(QWidget *panel)
{
    ToolButton1 = createToolButton(QStringLiteral("ToolButton1"), QStringLiteral("document-import"),
                                   QStringLiteral("Importuj dane do projektu tabeli"), panel);
    ToolButton2 = createToolButton(QStringLiteral("ToolButton2"), QStringLiteral("object-flip-horizontal"),
                                   QStringLiteral("Odwróć kolejność kolumn"), panel);
    ToolButton3 = createToolButton(QStringLiteral("ToolButton3"), QStringLiteral("object-flip-vertical"),
                                   QStringLiteral("Odwróć kolejność wierszy"), panel);
    ToolButton4 = createToolButton(QStringLiteral("ToolButton4"), QStringLiteral("table-transpose"),
                                   QStringLiteral("Transponuj tabelę"), panel);
    ToolButton6 = createToolButton(QStringLiteral("ToolButton6"), QStringLiteral("edit-clear-all"),
                                   QStringLiteral("Wyczyść zawartość tabeli"), panel);
    SpinEdit5 = createNumberField(QStringLiteral("SpinEdit5"), 1, table::MaxCount, 1, panel);
    SpinEdit4 = createNumberField(QStringLiteral("SpinEdit4"), 1, table::MaxCount, 1, panel);
    SpinEdit1 = createNumberField(QStringLiteral("SpinEdit1"), 0, 100, 1, panel);
    SpinEdit3 = createNumberField(QStringLiteral("SpinEdit3"), 0, 100, 0, panel);
    SpinEdit2 = createNumberField(QStringLiteral("SpinEdit2"), 0, 100, 0, panel);

    auto *tools = new QHBoxLayout;
    tools->addWidget(ToolButton1);
    tools->addSpacing(8);
    tools->addWidget(ToolButton2);
    tools->addWidget(ToolButton3);
    tools->addWidget(ToolButton4);
    tools->addSpacing(8);
    tools->addWidget(ToolButton6);
    tools->addSpacing(16);
    tools->addWidget(createLabel(QStringLiteral("Kolumny"), SpinEdit5, panel));
    tools->addWidget(SpinEdit5);
    tools->addWidget(createLabel(QStringLiteral("Wiersze"), SpinEdit4, panel));
    tools->addWidget(SpinEdit4);
    tools->addStretch(1);

    auto *frame = new QHBoxLayout;
    frame->addWidget(createLabel(QStringLiteral("Ramka"), SpinEdit1, panel));
    frame->addWidget(SpinEdit1);
    frame->addSpacing(12);
    frame->addWidget(createLabel(QStringLiteral("Odstępy między komórkami"), SpinEdit3, panel));
    frame->addWidget(SpinEdit3);
    frame->addSpacing(12);
    frame->addWidget(createLabel(QStringLiteral("Marginesy komórek"), SpinEdit2, panel));
    frame->addWidget(SpinEdit2);
    frame->addStretch(1);

    CheckBox4 = createCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("Każdy wiersz w osobnej linii"), false, panel);
    CheckBox3 = createCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("Każda komórka w osobnej linii"), false, panel);
    CheckBox2 = createCheckBox(QStringLiteral("CheckBox2"),
                               QStringLiteral("Usuwaj zbędne spacje podczas importu do projektu tabeli"), true, panel);
    CheckBox1 = createCheckBox(QStringLiteral("CheckBox1"),
                               QStringLiteral("Użyj szerokości kolumn/wysokości wierszy przy wstawianiu"), false, panel);
    CheckBox5 = createCheckBox(QStringLiteral("CheckBox5"), QStringLiteral("Wypełnij puste komórki"), false, panel);
    CheckBox6 = createCheckBox(QStringLiteral("CheckBox6"), QStringLiteral("Połącz puste komórki"), false, panel);
    Edit2 = new QLineEdit(QStringLiteral("&nbsp;"), panel);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setAccessibleName(QStringLiteral("Tekst pustych komórek"));
    Edit2->setEnabled(false);
    auto *fill = new QHBoxLayout;
    fill->addWidget(CheckBox5);
    fill->addWidget(Edit2, 1);
    auto *options = new QGridLayout;
    options->addWidget(CheckBox4, 0, 0);
    options->addWidget(CheckBox3, 1, 0);
    options->addWidget(CheckBox6, 2, 0);
    options->addWidget(CheckBox2, 0, 1);
    options->addWidget(CheckBox1, 1, 1);
    options->addLayout(fill, 2, 1);
    options->setColumnStretch(1, 1);

    PageControl1 = new QTabWidget(panel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    StringGrid1 = new TableGridView(m_model, TabSheet1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    auto *gridLayout = new QVBoxLayout(TabSheet1);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(StringGrid1);
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    Memo2 = new CodeView(TabSheet2);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    auto *codeLayout = new QVBoxLayout(TabSheet2);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->addWidget(Memo2);
    PageControl1->addTab(TabSheet1, QStringLiteral("Projekt tabeli"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Kod HTML tabeli"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Ustawszeroko1 = PopupMenu1->addAction(QStringLiteral("Ustaw szerokość..."));
    Ustawszeroko1->setObjectName(QStringLiteral("Ustawszeroko1"));
    Ustawwysoko1 = PopupMenu1->addAction(QStringLiteral("Ustaw wysokość..."));
    Ustawwysoko1->setObjectName(QStringLiteral("Ustawwysoko1"));
    for (QWidget *area : {static_cast<QWidget *>(StringGrid1), static_cast<QWidget *>(StringGrid1->horizontalHeader()),
                          static_cast<QWidget *>(StringGrid1->verticalHeader())}) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](const QPoint &at) { PopupMenu1->popup(area->mapToGlobal(at)); });
    }

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(tools);
    layout->addLayout(frame);
    layout->addLayout(options);
    layout->addWidget(PageControl1, 1);

    connect(ToolButton1, &QToolButton::clicked, this, &TableDialog::importData);
    connect(ToolButton2, &QToolButton::clicked, this, &TableDialog::reverseColumns);
    connect(ToolButton3, &QToolButton::clicked, this, &TableDialog::reverseRows);
    connect(ToolButton4, &QToolButton::clicked, this, &TableDialog::transposeTable);
    connect(ToolButton6, &QToolButton::clicked, this, &TableDialog::ToolButton6Click);
    connect(SpinEdit4, &QSpinBox::valueChanged, this, &TableDialog::SpinEdit4Change);
    connect(SpinEdit5, &QSpinBox::valueChanged, this, &TableDialog::SpinEdit5Change);
    connect(CheckBox5, &QCheckBox::toggled, this, &TableDialog::CheckBox5Click);
    connect(Ustawszeroko1, &QAction::triggered, this, &TableDialog::setColumnWidths);
    connect(Ustawwysoko1, &QAction::triggered, this, &TableDialog::setRowHeights);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TableDialog::generateTableCode);
    connect(StringGrid1, &TableGridView::sectionsChanged, this, &TableDialog::refreshHeaders);
    connect(StringGrid1, &TableGridView::moveRefused, this, &TableDialog::withinWorkLimit);
    connect(m_model, &TableGridModel::dataChanged, this, &TableDialog::refreshHeaders);

    connect(m_model, &TableGridModel::dataChanged, this, &TableDialog::codeInputChanged);
    for (auto countChanged : {&TableGridModel::rowsInserted, &TableGridModel::rowsRemoved,
                              &TableGridModel::columnsInserted, &TableGridModel::columnsRemoved})
        connect(m_model, countChanged, this, &TableDialog::codeInputChanged);
    connect(StringGrid1, &TableGridView::sectionsChanged, this, &TableDialog::codeInputChanged);
    for (NumberField *field : {SpinEdit1, SpinEdit2, SpinEdit3})
        connect(field, &QSpinBox::valueChanged, this, &TableDialog::codeInputChanged);
    for (QCheckBox *box : {CheckBox1, CheckBox3, CheckBox4, CheckBox5, CheckBox6})
        connect(box, &QCheckBox::toggled, this, &TableDialog::codeInputChanged);
    connect(Edit2, &QLineEdit::textChanged, this, &TableDialog::codeInputChanged);
}

void TableDialog::showEvent(QShowEvent *event)
{
    refreshHeaders();
    QDialog::showEvent(event);
}

bool TableDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::FocusIn)
        Edit1Enter();
    return QDialog::eventFilter(watched, event);
}

void TableDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto *button = qobject_cast<QPushButton *>(focusWidget());
        button && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        button->click();
    event->accept();
}

void TableDialog::accept()
{
    // A cell's editor may still hold the text typed last (the button's mnemonic or
    // Ctrl+Enter leave it open).
    StringGrid1->finishEditing();
    if (generateTableCode())
        QDialog::accept();
}

void TableDialog::codeInputChanged()
{
    if (m_codeRefreshPending || PageControl1->currentWidget() != TabSheet2)
        return;
    // One change (an import, a new row count) comes as several signals: make the code once.
    m_codeRefreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this]() {
            m_codeRefreshPending = false;
            if (PageControl1->currentWidget() == TabSheet2)
                generateTableCode();
        },
        Qt::QueuedConnection);
}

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

QString TableDialog::separator() const
{
    if (RadioButton2->isChecked())
        return QStringLiteral(";");
    if (RadioButton3->isChecked())
        return QStringLiteral(",");
    if (RadioButton4->isChecked())
        return Edit1->text();
    return QStringLiteral("\t");
}

void TableDialog::importData()
{
    // Nothing of the previous design survives: the grid shrinks to one empty cell first, so
    // every other row and column comes back at its default size.
    m_model->setColumnCount(1);
    m_model->setRowCount(1);
    m_model->clearTexts();
    m_model->setTexts(table::importData(fieldText(Memo1), separator(), CheckBox2->isChecked()));
    refreshHeaders();
}

void TableDialog::refreshHeaders()
{
    showNumber(SpinEdit5, m_model->columnCount());
    showNumber(SpinEdit4, m_model->rowCount());
    StringGrid1->refreshHeaders();
}

void TableDialog::reverseColumns()
{
    if (withinWorkLimit())
        m_model->reverseColumns();
}

void TableDialog::reverseRows() { m_model->reverseRows(); }

void TableDialog::transposeTable()
{
    if (!withinWorkLimit())
        return;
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

void TableDialog::setSectionSizes(Qt::Orientation orientation, const QString &prompt)
{
    const QRect range = StringGrid1->selectedRange();
    const bool columns = orientation == Qt::Horizontal;
    QHeaderView *header = columns ? StringGrid1->horizontalHeader() : StringGrid1->verticalHeader();
    const int first = columns ? range.left() : range.top();
    const int last = columns ? range.right() : range.bottom();
    const int size = askNumber(prompt, header->sectionSize(first));
    if (size == -1)
        return;
    // Reports the change once, which relabels the headers.
    StringGrid1->resizeSections(orientation, first, last, size);
}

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

table::TableCodeOptions TableDialog::codeOptions() const
{
    table::TableCodeOptions options;
    options.border = SpinEdit1->value();
    options.padding = SpinEdit2->value();
    options.spacing = SpinEdit3->value();
    options.sizes = CheckBox1->isChecked();
    options.cellLines = CheckBox3->isChecked();
    options.rowLines = CheckBox4->isChecked();
    options.fill = CheckBox5->isChecked();
    options.filler = Edit2->text();
    options.merge = CheckBox6->isChecked();
    return options;
}

bool TableDialog::generateTableCode()
{
    if (!withinWorkLimit()) {
        Memo2->setCode(QString());
        return false;
    }
    const table::TableDesign design{m_model->texts(), StringGrid1->columnWidths(), StringGrid1->rowHeights()};
    // Filled in one step and redrawn once, however long the code.
    Memo2->setCode(table::generateTableCode(design, codeOptions()).join(html::LineBreak));
    return true;
}

QString TableDialog::tableCode() const
{
    return html::JoinLines(html::SplitLines(Memo2->code()));
}

void TableDialog::Button2Click()
{
    if (!Memo1->document()->isEmpty()
        && prompts().ask(this, QStringLiteral("Wklejanie"), QStringLiteral("Zastąpić istniejącą zawartość?"),
                         QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               == QMessageBox::Yes)
        Memo1->clear();
    Memo1->insertPlainText(QApplication::clipboard()->text());
    Memo1->setFocus();
}

void TableDialog::Button3Click()
{
    OpenDialogRequest request;
    request.folder = m_dataFolder.isEmpty() ? m_startFolder : m_dataFolder;
    request.filter = QStringLiteral("Wszystkie pliki|*");
    const std::optional<QString> name = prompts().openFileName(this, request);
    if (!name)
        return;
    m_dataFolder = QFileInfo(*name).absolutePath();
    QString text;
    QString reason;
    if (!ReadPlainTextFile(*name, LargestDataFile, &text, &reason)) {
        prompts().tell(this, QStringLiteral("Błąd odczytu"),
                       QStringLiteral("Nie udało się wczytać wskazanego pliku!\r\n\r\n%1\r\n%2")
                           .arg(QDir::toNativeSeparators(*name), reason),
                       QMessageBox::Critical);
        return;
    }
    Memo1->setPlainText(text);
}

void TableDialog::Button5Click()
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
    if (!WritePlainTextFile(*name, fieldText(Memo1), &reason))
        prompts().tell(this, QStringLiteral("Błąd zapisu"),
                       QStringLiteral("Nie udało się poprawnie zapisać pliku!\r\n\r\n%1\r\n%2")
                           .arg(QDir::toNativeSeparators(*name), reason),
                       QMessageBox::Critical);
}

void TableDialog::WinButton2Click()
{
    Memo1->clear();
    Memo1->setFocus();
}

void TableDialog::RadioButton4Click()
{
    Edit1->selectAll();
    Edit1->setFocus();
}

void TableDialog::Edit1Enter() { RadioButton4->setChecked(true); }

void TableDialog::ToolButton6Click() { m_model->clearTexts(); }

void TableDialog::SpinEdit4Change(int rows)
{
    m_model->setRowCount(rows);
    refreshHeaders();
}

void TableDialog::SpinEdit5Change(int columns)
{
    m_model->setColumnCount(columns);
    refreshHeaders();
}

void TableDialog::CheckBox5Click(bool checked)
{
    Edit2->setEnabled(checked);
    if (checked) {
        Edit2->setFocus();
        Edit2->selectAll();
    }
}
