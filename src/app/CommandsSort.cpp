// The two sort commands: they sort the selected lines of the active
// document and need a selection.

#include "app/Commands.h"
#include "document/Document.h"

void Commands::createSortActions()
{
    const QString kSearch = QStringLiteral("Search");
    const auto hasSelection = [this]() {
        const auto document = activeDocument();
        return document && document->canCopy();
    };
    m_actions->defineAction({"actSortAsc", "Sortuj rosnąco", "Sortuj rosnąco", {}, "view-sort-ascending", kSearch},
                            [this]() { if (const auto document = activeDocument()) document->sortLines(true); }, hasSelection);
    m_actions->defineAction({"actSortDesc", "Sortuj malejąco", "Sortuj malejąco", {}, "view-sort-descending", kSearch},
                            [this]() { if (const auto document = activeDocument()) document->sortLines(false); }, hasSelection);
}
