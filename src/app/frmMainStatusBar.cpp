// The status bar, the window caption that follows the active document, the tab images of
// the modified state, and the character-code field on the first toolbar.

#include "app/frmMain.h"
#include "app/frmMainWorkbook.h"

#include "app/StatusBarText.h"
#include "editor/EditorFactory.h"
#include "integration/VersionInfo.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>

namespace {

const QString ApplicationTitle = QStringLiteral("Vyn");

// Sizes below are for a 96 dpi screen. Qt applies the device pixel ratio itself; a screen
// whose logical resolution differs from 96 dpi gets proportionally larger panels.
int scaled(const QWidget *widget, int pixels)
{
    return qRound(pixels * widget->logicalDpiX() / 96.0);
}

// A panel of the status bar: sunken, fixed width, wide enough for its longest text.
QLabel *makePanel(QStatusBar *bar, int designedWidth, Qt::Alignment alignment, const QStringList &longestTexts)
{
    auto *panel = new QLabel(bar);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(alignment | Qt::AlignVCenter);
    int width = scaled(panel, designedWidth);
    for (const QString &text : longestTexts)
        width = qMax(width, panel->fontMetrics().horizontalAdvance(text) + 2 * panel->frameWidth() + 6);
    if (longestTexts.isEmpty())
        panel->setMinimumWidth(width);
    else
        panel->setFixedWidth(width);
    return panel;
}

} // namespace

namespace {

// The status bar shows its four panels at all times; the hints of commands appear as
// tool tips only, never in place of the panels.
class StatusTipBlocker : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::StatusTip; }
};

} // namespace

void TMainForm::createStatusBarActions()
{
    installEventFilter(new StatusTipBlocker(this));
    StatusBar->setMinimumHeight(scaled(StatusBar, 24));
    m_statusPanels = {
        makePanel(StatusBar, 84, Qt::AlignHCenter, {caretPanelText(999999, 999)}),
        makePanel(StatusBar, 72, Qt::AlignHCenter, {modifiedPanelText(true)}),
        makePanel(StatusBar, 84, Qt::AlignHCenter,
                  {editorModeText(true, false), editorModeText(false, false), editorModeText(false, true)}),
        makePanel(StatusBar, 50, Qt::AlignLeft, {}),
    };
    for (int i = 0; i < m_statusPanels.size(); ++i) {
        m_statusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // The last panel takes the rest of the bar.
        StatusBar->addWidget(m_statusPanels[i], i == m_statusPanels.size() - 1 ? 1 : 0);
    }

    // Never shown anywhere; its update rule refreshes the bar and the caption whenever the
    // program becomes idle, but only while the bar is shown.
    actlStandard->defineAction({"actUpdateStatusBarPanels", "actUpdateStatusBarPanels", "", {}, "", ""},
                               []() {},
                               [this]() {
                                   if (StatusBar->isVisibleTo(this))
                                       actUpdateStatusBarPanelsUpdate();
                                   return true;
                               });

    QAction *viewStatusbar = actlStandard->defineAction(
        {"actViewStatusbar", "P&asek stanu", "", {}, "", "View", true},
        [this]() {
            StatusBar->setVisible(StatusBar->isHidden());
            action(QStringLiteral("actViewStatusbar"))->setChecked(!StatusBar->isHidden());
        },
        [this]() {
            action(QStringLiteral("actViewStatusbar"))->setChecked(!StatusBar->isHidden());
            return true;
        });
    viewStatusbar->setChecked(true);
}

void TMainForm::actUpdateStatusBarPanelsUpdate()
{
    const std::shared_ptr<IEditor> editor = ActiveEditor;
    if (!editor) {
        // Without a document the size and the caption keep what they showed last. A label
        // repaints on every clear(), even when it is empty already, and the repaint would
        // wake the event loop for the next update pass: clear only what shows something.
        for (int i = 0; i < 3; ++i)
            if (!m_statusPanels[i]->text().isEmpty())
                m_statusPanels[i]->clear();
        return;
    }
    const QPoint caret = editor->GetCaretPosition(); // (column, line)
    m_statusPanels[0]->setText(caretPanelText(caret.y(), caret.x()));
    const bool modified = editor->IsModified();
    m_statusPanels[1]->setText(modifiedPanelText(modified));
    SetActiveTabImage(modified);
    m_statusPanels[2]->setText(editor->GetModeText());
    m_statusPanels[3]->setText(sizePanelText(editor->GetTextSize()));
    const QString fileName = editor->GetFileName();
    const bool exists = !fileName.isEmpty() && QFileInfo::exists(fileName);
    setWindowTitle(windowCaptionText(ApplicationTitle, VersionInfo1->GetValue(QStringLiteral("FileVersion")), fileName, exists));
}

void TMainForm::SetActiveTabImage(bool)
{
    // The base window has no document tabs.
}

void TWorkbookMainForm::SetActiveTabImage(bool modified)
{
    const int index = pctrlMain->currentIndex();
    if (index < 0)
        return;
    const QIcon wanted = modified ? modifiedTabIcon() : savedTabIcon();
    if (pctrlMain->tabIcon(index).cacheKey() != wanted.cacheKey())
        pctrlMain->setTabIcon(index, wanted);
}

void TMainForm::createCharacterCodeField()
{
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Panel1->setToolTip(QStringLiteral("Kod ASCII"));
    QFont panelFont(QStringLiteral("Arial"));
    panelFont.setPixelSize(scaled(Panel1, 12));
    panelFont.setBold(true);
    Panel1->setFont(panelFont);
    Panel1->setFixedSize(scaled(Panel1, 60), scaled(Panel1, 23));
    Panel1->setText(QStringLiteral("65  "));

    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFocusPolicy(Qt::ClickFocus); // no tab stop
    QFont editFont(QStringLiteral("Courier New"));
    editFont.setPixelSize(scaled(Edit1, 12));
    editFont.setBold(true);
    Edit1->setFont(editFont);
    Edit1->setTextMargins(0, 0, 0, 0);
    // Two code units, so that a character beyond the Basic Multilingual Plane fits; the
    // change handler keeps one character.
    Edit1->setMaxLength(2);
    Edit1->setText(QStringLiteral("A"));
    Edit1->setGeometry(scaled(Edit1, 2), scaled(Edit1, 1), scaled(Edit1, 29), scaled(Edit1, 21));
    connect(Edit1, &QLineEdit::textChanged, this, &TMainForm::Edit1Change);
}

void TMainForm::Edit1Change(const QString &text)
{
    // One character only: a second one typed after it is dropped.
    const qsizetype firstLength = text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
    if (text.size() > firstLength) {
        Edit1->setText(text.left(firstLength)); // comes back here with the one character
        return;
    }
    Panel1->setText(characterCodeText(text));
    // The next key typed replaces the character.
    Edit1->selectAll();
}
