// Checking pages: the mark-up check of the active page, whose result goes into a dock
// panel, and the switch of spell checking.

#include "app/MainWindow.h"

#include "app/PageCheckPanel.h"
#include "app/SpellChecking.h"
#include "dialogs/Prompts.h"

void MainWindow::createCheckActions()
{
    m_pageCheckPanel = new PageCheckPanel(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_pageCheckPanel);
    m_pageCheckPanel->hide();

    m_windowActions->defineAction({"htmCheckPage", "Sprawdź stro&nę", "Sprawdź poprawność znaczników strony",
                                   {QKeySequence(Qt::SHIFT | Qt::Key_F9)}, "document-edit-verify", QStringLiteral("HTML")},
                                  [this]() { m_pageCheckPanel->check(m_commands->activeDocument()); },
                                  [this]() { return hasActiveDocument(); });

    QAction *spellCheck = m_windowActions->defineAction(
        {"vwSpellCheck", "Sprawdzaj p&isownię", "Zaznaczaj błędy pisowni w tekście strony", {}, "tools-check-spelling",
         QStringLiteral("View"), true},
        [this]() {
            QAction *toggle = action(QStringLiteral("vwSpellCheck"));
            SpellChecking &spelling = m_commands->spellChecking();
            if (toggle->isChecked()) {
                // Without the dictionary the switch stays off and nothing else changes.
                if (const QString missing = spelling.missingDictionaryMessage(); !missing.isEmpty()) {
                    toggle->setChecked(false);
                    prompts().tell(this, QStringLiteral("Sprawdzanie pisowni"), missing, QMessageBox::Information);
                    return;
                }
            }
            spelling.setEnabled(toggle->isChecked());
        });
    spellCheck->setChecked(m_commands->spellChecking().isEnabled());
}
