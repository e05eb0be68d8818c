#pragma once
// Creates document editors and keeps the list of open ones in creation order, which is
// also the order of the document tabs.

#include "editor/uEditAppIntfs.h"

#include <QList>
#include <QPointer>

class QIcon;

class TEditorFactory final : public IEditorFactory {
public:
    bool ConfirmCloseAll() override;
    void CloseAllEditors() override;
    bool CanSaveAll() const override;
    void SaveAllEditors() override;
    std::shared_ptr<IEditor> CreateEmbedded(QWidget *owner) override;
    std::shared_ptr<IEditor> CreateChildWindow(QWidget *owner) override;
    std::shared_ptr<IEditor> CreateTab(QTabWidget *pageControl) override;
    int EditorCount() const override;
    std::shared_ptr<IEditor> EditorAt(int index) const override;
    void UnregisterEditor(const IEditor *editor) override;

private:
    QList<std::shared_ptr<IEditor>> Editors;
    QPointer<QTabWidget> m_pageControl; // the page control of the tabs made by CreateTab
};

// The images of a document tab: 32 saved, 33 modified.
QIcon savedTabIcon();
QIcon modifiedTabIcon();
