/*
 * Opens document editors in an embedding widget, a window of their own or a tab, and runs the
 * confirm, save and close passes over the open ones. The Create methods build a TEditorForm, pair
 * it with a TEditor through makeEditor and append the editor to Editors last. UnregisterEditor
 * takes an editor out again, so those passes allow for the list changing under them.
 */
#include "editor/EditorFactory.h"

#include "app/Icons.h"
#include "editor/SynEdit.h"
#include "editor/frmEditor.h"

#include <QLayout>
#include <QTabWidget>

std::shared_ptr<IEditorFactory> EditorFactory = std::make_shared<TEditorFactory>();
std::shared_ptr<IEditor> ActiveEditor;
std::shared_ptr<IEditActions> ActiveEditActions;
std::shared_ptr<IFileActions> ActiveFileActions;
std::shared_ptr<ISearchActions> ActiveSearchActions;

QIcon savedTabIcon() { return vynIcon(QStringLiteral("tab-saved")); }
QIcon modifiedTabIcon() { return vynIcon(QStringLiteral("tab-modified")); }

bool TEditorFactory::ConfirmCloseAll()
{
    // Going from the last editor to the first keeps the lower indexes valid when one is removed;
    // value() gives null where the list has become shorter.
    for (qsizetype i = Editors.size() - 1; i >= 0; --i) {
        // Hold the editor: answering may close documents.
        const std::shared_ptr<IEditor> editor = Editors.value(i);
        if (editor && !editor->ConfirmClose())
            return false;
    }
    return true;
}

void TEditorFactory::CloseAllEditors()
{
    // The copy keeps the editors alive and the indexes steady should CloseDocument lead to
    // UnregisterEditor.
    const QList<std::shared_ptr<IEditor>> snapshot = Editors;
    for (qsizetype i = snapshot.size() - 1; i >= 0; --i)
        snapshot.at(i)->CloseDocument();
}

bool TEditorFactory::CanSaveAll() const
{
    // A single open editor gives false even when it is modified.
    if (Editors.size() < 2)
        return false;
    for (const auto &editor : Editors)
        if (editor->IsModified())
            return true;
    return false;
}

void TEditorFactory::SaveAllEditors()
{
    const QList<std::shared_ptr<IEditor>> snapshot = Editors;
    for (qsizetype i = 0; i < snapshot.size(); ++i) {
        snapshot.at(i)->SaveDocument();
        // An editor still modified after SaveDocument keeps its icon. Index i doubles as the tab
        // index, so list and tabs must share one order.
        if (!snapshot.at(i)->IsModified() && m_pageControl && i < m_pageControl->count())
            m_pageControl->setTabIcon(int(i), savedTabIcon());
    }
}

namespace {
std::shared_ptr<TEditor> makeEditor(TEditorForm *form)
{
    auto editor = std::make_shared<TEditor>(form);
    form->Editor = editor;
    return editor;
}
} // namespace

std::shared_ptr<IEditor> TEditorFactory::CreateEmbedded(QWidget *owner)
{
    auto *form = new TEditorForm(owner);
    auto editor = makeEditor(form);
    form->Kind = ekEmbedded;
    if (owner && owner->layout())
        owner->layout()->addWidget(form);
    form->show();
    Editors.append(editor);
    return editor;
}

std::shared_ptr<IEditor> TEditorFactory::CreateChildWindow(QWidget *owner)
{
    auto *form = new TEditorForm(nullptr);
    // Qt::Window keeps the form a top-level window although it gets a parent; setParent hides a
    // widget, so show() comes later.
    form->setParent(owner, Qt::Window);
    auto editor = makeEditor(form);
    form->Kind = ekMDIChild;
    form->show();
    Editors.append(editor);
    return editor;
}

std::shared_ptr<IEditor> TEditorFactory::CreateTab(QTabWidget *pageControl)
{
    m_pageControl = pageControl;
    auto *sheet = new TEditorTabSheet(pageControl);
    const int index = pageControl->addTab(sheet, savedTabIcon(), QString());
    auto *form = new TEditorForm(sheet);
    auto editor = makeEditor(form);
    form->Kind = ekTabSheet;
    sheet->layout()->addWidget(form);
    form->show();
    // Code reacting to this tab change does not find the new editor in Editors yet.
    pageControl->setCurrentIndex(index);
    form->SynEditor->setFocus(Qt::OtherFocusReason);
    Editors.append(editor);
    return editor;
}

int TEditorFactory::EditorCount() const
{
    return int(Editors.size());
}

std::shared_ptr<IEditor> TEditorFactory::EditorAt(int index) const
{
    // An index out of range gives a null pointer.
    return Editors.value(index);
}

void TEditorFactory::UnregisterEditor(const IEditor *editor)
{
    for (qsizetype i = 0; i < Editors.size(); ++i) {
        if (Editors.at(i).get() == editor) {
            Editors.removeAt(i);
            return;
        }
    }
}
