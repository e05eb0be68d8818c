#pragma once
// The main window as the program uses it: documents in tabs of a workbook, with the code
// tab and the preview tab at the bottom.

#include "app/frmMain.h"

class PreviewBrowser;
class QListWidget;
class QMenu;
class QTabWidget;
class QToolBar;
class QWidget;

class TWorkbookMainForm : public TMainForm {
    Q_OBJECT
public:
    explicit TWorkbookMainForm(const QStringList &parameters, QWidget *parent = nullptr);
    ~TWorkbookMainForm() override;

    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    QWidget *TabSheet2;
    QTabWidget *pctrlMain;
    QListWidget *lbCodePages;
    QMenu *TabPopup;
    // The preview tab: its toolbar over the browser (frmMainWorkbookPreview.cpp).
    QToolBar *ToolBar3;
    PreviewBrowser *WebBrowser1;

    std::shared_ptr<IEditor> CreateEditor(const QString &fileName) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void SetActiveTabImage(bool modified) override;
    void showEvent(QShowEvent *event) override;

private:
    void createPreviewActions();
    void createPreviewTab();
    // Clicking a tab of PageControl1: leaving the code tab shows the preview of the active
    // document, leaving the preview shows the code.
    void PageControl1Changing(int index);
    void focusCurrentDocument();
    void showTabPopup(const QPoint &at);
};

extern TWorkbookMainForm *WorkbookMainForm;
