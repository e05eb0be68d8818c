#pragma once
// The main window as the program uses it: documents in tabs of a workbook, with the code
// tab and the preview tab at the bottom.

#include "app/frmMain.h"

class QListWidget;
class QMenu;
class QTabWidget;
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

    std::shared_ptr<IEditor> CreateEditor(const QString &fileName) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void focusCurrentDocument();
    void showTabPopup(const QPoint &at);
};

extern TWorkbookMainForm *WorkbookMainForm;
