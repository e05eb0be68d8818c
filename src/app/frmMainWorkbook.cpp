#include "app/frmMainWorkbook.h"

#include "app/DiskWatch.h"
#include "app/Icons.h"
#include "app/SharedState.h"
#include "app/dmCommands.h"
#include "editor/SynEdit.h"
#include "editor/frmEditor.h"
#include "integration/VersionInfo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TWorkbookMainForm *WorkbookMainForm = nullptr;

TWorkbookMainForm::TWorkbookMainForm(const QStringList &parameters, QWidget *parent)
    : TMainForm(parameters, parent)
{
    WorkbookMainForm = this;

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::South);
    PageControl1->setFocusPolicy(Qt::NoFocus);
    PageControl1->setDocumentMode(true);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *codeLayout = new QVBoxLayout(TabSheet1);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    pctrlMain = new QTabWidget(TabSheet1);
    pctrlMain->setObjectName(QStringLiteral("pctrlMain"));
    pctrlMain->setFocusPolicy(Qt::NoFocus);
    pctrlMain->tabBar()->setFocusPolicy(Qt::NoFocus);
    pctrlMain->setUsesScrollButtons(true);
    pctrlMain->setElideMode(Qt::ElideNone);
    codeLayout->addWidget(pctrlMain);

    lbCodePages = new QListWidget(TabSheet1);
    lbCodePages->setObjectName(QStringLiteral("lbCodePages"));
    lbCodePages->addItems({QStringLiteral("Windows-1250"), QStringLiteral("ISO-8859-2"), QStringLiteral("UTF-8")});
    lbCodePages->setVisible(false);
    lbCodePages->setFont(QFont(QStringLiteral("Courier New"), 9));
    registerCodePageList(lbCodePages);

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    new QVBoxLayout(TabSheet2);
    TabSheet2->layout()->setContentsMargins(0, 0, 0, 0);
    TabSheet2->layout()->setSpacing(0);

    PageControl1->addTab(TabSheet1, vynIcon(QStringLiteral("text-html")), QStringLiteral("Edycja kodu"));
    PageControl1->addTab(TabSheet2, vynIcon(QStringLiteral("document-preview")), QStringLiteral("Podgląd"));
    setCentralWidget(PageControl1);

    // Closing the active tab hands the focus to the document shown next.
    connect(pctrlMain, &QTabWidget::currentChanged, this, [this]() { focusCurrentDocument(); });

    TabPopup = new QMenu(this);
    TabPopup->setObjectName(QStringLiteral("TabPopup"));
    pctrlMain->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pctrlMain->tabBar(), &QWidget::customContextMenuRequested, this, &TWorkbookMainForm::showTabPopup);

    if (QAction *closeAll = action(QStringLiteral("actFileCloseAll")))
        closeAll->setText(QStringLiteral("Zamknij &wszystkie pliki"));
    if (QAction *viewStatusbar = action(QStringLiteral("actViewStatusbar")))
        viewStatusbar->setText(QStringLiteral("Pasek &stanu"));

    createPreviewActions();
    buildMenusAndToolbars();
    createPreviewTab();
    for (const char *name : std::initializer_list<const char *>{"actFileSave", nullptr, "actFileClose", "actFileCloseAll"}) {
        if (!name)
            TabPopup->addSeparator();
        else if (QAction *a = action(QString::fromLatin1(name)))
            TabPopup->addAction(a);
    }

    setWindowTitle(QStringLiteral("Vyn %1").arg(VersionInfo1->GetValue(QStringLiteral("FileVersion"))));

    // The designed size, centred on the screen.
    resize(745, 576);
    if (QScreen *screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }

    // The character-code field as this window has it; then the stored settings.
    Panel1->setFixedWidth(qRound(65 * logicalDpiX() / 96.0));
    Edit1->setFixedHeight(qRound(20 * logicalDpiY() / 96.0));
    LoadSettings();
    // Files changed or removed by other programs while they are open.
    new DiskWatch(this);

    OpenCommandLineFiles(true);
}

TWorkbookMainForm::~TWorkbookMainForm()
{
    // Documents close without questions: they were asked in the close query.
    TEditorForm::setShuttingDown(true);
    if (EditorFactory)
        EditorFactory->CloseAllEditors();
    // Tab sheets release themselves in queued calls that will not run any more.
    while (pctrlMain->count() > 0)
        delete pctrlMain->widget(0);
    TEditorForm::setShuttingDown(false);
    SaveSettings(); // with the documents' names on the recent-files list
    registerCodePageList(nullptr);
    if (WorkbookMainForm == this)
        WorkbookMainForm = nullptr;
}

std::shared_ptr<IEditor> TWorkbookMainForm::CreateEditor(const QString &)
{
    return EditorFactory ? EditorFactory->CreateTab(pctrlMain) : nullptr;
}

void TWorkbookMainForm::showEvent(QShowEvent *event)
{
    TMainForm::showEvent(event);
    focusCurrentDocument();
}

void TWorkbookMainForm::closeEvent(QCloseEvent *event)
{
    if (EditorFactory && !EditorFactory->ConfirmCloseAll()) {
        event->ignore();
        return;
    }
    event->accept();
}

void TWorkbookMainForm::focusCurrentDocument()
{
    QWidget *page = pctrlMain->currentWidget();
    if (!page)
        return;
    auto *form = page->findChild<TEditorForm *>();
    if (!form || !isVisible())
        return;
    form->SynEditor->setFocus(Qt::TabFocusReason);
    // While the window has no keyboard focus (no window manager gave it yet) the shown
    // document is still the one the commands act on.
    if (!form->SynEditor->hasFocus())
        form->SetActive(true);
}

void TWorkbookMainForm::showTabPopup(const QPoint &at)
{
    // The menu acts on the document whose tab was clicked.
    const int index = pctrlMain->tabBar()->tabAt(at);
    if (index >= 0 && index != pctrlMain->currentIndex())
        pctrlMain->setCurrentIndex(index);
    focusCurrentDocument();
    ActionList::updateAllLists();
    TabPopup->popup(pctrlMain->tabBar()->mapToGlobal(at));
}
