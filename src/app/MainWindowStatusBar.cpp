// The status bar, the window caption that follows the active document, the tab images of
// the modified state, and the character-code field on the first toolbar.

#include "app/MainWindow.h"
#include "app/MainWindow.h"

#include "app/StatusBarText.h"
#include "document/DocumentList.h"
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

void MainWindow::createStatusBarActions()
{
    installEventFilter(new StatusTipBlocker(this));
    statusBar()->setMinimumHeight(scaled(statusBar(), 24));
    m_statusPanels = {
        makePanel(statusBar(), 84, Qt::AlignHCenter, {caretPanelText(999999, 999)}),
        makePanel(statusBar(), 72, Qt::AlignHCenter, {modifiedPanelText(true)}),
        makePanel(statusBar(), 84, Qt::AlignHCenter,
                  {editorModeText(true, false), editorModeText(false, false), editorModeText(false, true)}),
        makePanel(statusBar(), 50, Qt::AlignLeft, {}),
    };
    const QStringList names = {QStringLiteral("caretPanel"), QStringLiteral("modifiedPanel"), QStringLiteral("modePanel"),
                               QStringLiteral("sizePanel")};
    for (int i = 0; i < m_statusPanels.size(); ++i) {
        m_statusPanels[i]->setObjectName(names.at(i));
        // The last panel takes the rest of the bar.
        statusBar()->addWidget(m_statusPanels[i], i == m_statusPanels.size() - 1 ? 1 : 0);
    }

    // Never shown anywhere; its update rule refreshes the bar and the caption whenever the
    // program becomes idle, but only while the bar is shown.
    m_windowActions->defineAction({"actUpdateStatusBarPanels", "actUpdateStatusBarPanels", "", {}, "", ""},
                               []() {},
                               [this]() {
                                   if (statusBar()->isVisibleTo(this))
                                       updateStatusBar();
                                   return true;
                               });

    QAction *viewStatusbar = m_windowActions->defineAction(
        {"actViewStatusbar", "P&asek stanu", "", {}, "", "View", true},
        [this]() {
            statusBar()->setVisible(statusBar()->isHidden());
            action(QStringLiteral("actViewStatusbar"))->setChecked(!statusBar()->isHidden());
        },
        [this]() {
            action(QStringLiteral("actViewStatusbar"))->setChecked(!statusBar()->isHidden());
            return true;
        });
    viewStatusbar->setChecked(true);
}

void MainWindow::updateStatusBar()
{
    const std::shared_ptr<Document> editor = m_commands->activeDocument();
    if (!editor) {
        // Without a document the size and the caption keep what they showed last. A label
        // repaints on every clear(), even when it is empty already, and the repaint would
        // wake the event loop for the next update pass: clear only what shows something.
        for (int i = 0; i < 3; ++i)
            if (!m_statusPanels[i]->text().isEmpty())
                m_statusPanels[i]->clear();
        return;
    }
    const QPoint caret = editor->caretPosition(); // (column, line)
    m_statusPanels[0]->setText(caretPanelText(caret.y(), caret.x()));
    const bool modified = editor->isModified();
    m_statusPanels[1]->setText(modifiedPanelText(modified));
    showActiveTabModified(modified);
    m_statusPanels[2]->setText(editor->modeText());
    m_statusPanels[3]->setText(sizePanelText(editor->textSize()));
    const QString fileName = editor->fileName();
    const bool exists = !fileName.isEmpty() && QFileInfo::exists(fileName);
    setWindowTitle(windowCaptionText(ApplicationTitle, m_versionInfo->value(QStringLiteral("FileVersion")), fileName, exists));
}

void MainWindow::showActiveTabModified(bool modified)
{
    const int index = m_documentTabs->currentIndex();
    if (index < 0)
        return;
    const QIcon wanted = modified ? modifiedTabIcon() : savedTabIcon();
    if (m_documentTabs->tabIcon(index).cacheKey() != wanted.cacheKey())
        m_documentTabs->setTabIcon(index, wanted);
}

void MainWindow::createCharacterCodeField()
{
    m_characterCodeLabel = new QLabel(this);
    m_characterCodeLabel->setObjectName(QStringLiteral("characterCodeLabel"));
    m_characterCodeLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_characterCodeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_characterCodeLabel->setToolTip(QStringLiteral("Kod ASCII"));
    QFont panelFont(QStringLiteral("Arial"));
    panelFont.setPixelSize(scaled(m_characterCodeLabel, 12));
    panelFont.setBold(true);
    m_characterCodeLabel->setFont(panelFont);
    m_characterCodeLabel->setFixedSize(scaled(m_characterCodeLabel, 60), scaled(m_characterCodeLabel, 23));
    m_characterCodeLabel->setText(QStringLiteral("65  "));

    m_characterField = new QLineEdit(m_characterCodeLabel);
    m_characterField->setObjectName(QStringLiteral("characterField"));
    m_characterField->setFocusPolicy(Qt::ClickFocus); // no tab stop
    QFont editFont(QStringLiteral("Courier New"));
    editFont.setPixelSize(scaled(m_characterField, 12));
    editFont.setBold(true);
    m_characterField->setFont(editFont);
    m_characterField->setTextMargins(0, 0, 0, 0);
    // Two code units, so that a character beyond the Basic Multilingual Plane fits; the
    // change handler keeps one character.
    m_characterField->setMaxLength(2);
    m_characterField->setText(QStringLiteral("A"));
    m_characterField->setGeometry(scaled(m_characterField, 2), scaled(m_characterField, 1), scaled(m_characterField, 29), scaled(m_characterField, 21));
    connect(m_characterField, &QLineEdit::textChanged, this, &MainWindow::showCharacterCode);
}

void MainWindow::showCharacterCode(const QString &text)
{
    // One character only: a second one typed after it is dropped.
    const qsizetype firstLength = text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
    if (text.size() > firstLength) {
        m_characterField->setText(text.left(firstLength)); // comes back here with the one character
        return;
    }
    m_characterCodeLabel->setText(characterCodeText(text));
    // The next key typed replaces the character.
    m_characterField->selectAll();
}
