// The command module's two sort commands: they sort the selected lines of the active
// document and need a selection.

#include "app/dmCommands.h"
#include "editor/uEditAppIntfs.h"

void TCommandsDataModule::createSortActions()
{
    const QString kSearch = QStringLiteral("Search");
    const auto actSortAscUpdate = []() { return ActiveEditActions && ActiveEditActions->CanEditCopy(); };
    actlMain->defineAction({"actSortAsc", "Sortuj rosnąco", "Sortuj rosnąco", {}, "view-sort-ascending", kSearch},
                           []() { if (auto edit = ActiveEditActions) edit->SortLines(true); }, actSortAscUpdate);
    actlMain->defineAction({"actSortDesc", "Sortuj malejąco", "Sortuj malejąco", {}, "view-sort-descending", kSearch},
                           []() { if (auto edit = ActiveEditActions) edit->SortLines(false); }, actSortAscUpdate);
}
