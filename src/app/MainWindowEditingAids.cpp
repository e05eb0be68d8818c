// The switches of the typing aids in "Widok" (completion, end tags, the fold margin, the last
// session) and the folding commands.

#include "app/MainWindow.h"

namespace {

// The switches of the editors' typing aids, in the order of EditingAids.
constexpr const char *AidSwitches[] = {"vwCompletion", "vwCloseTags", "vwFoldMargin"};

} // namespace

// Defines three switches whose state goes to the editors through applyEditingAidSwitches, one
// switch that merely holds its state, and three folding commands. The starting states are set
// without being sent on: the editors get them at the first toggle, or when applyEditingAidSwitches
// is called from elsewhere.
void MainWindow::createEditingAidActions()
{
    const QString kView = QStringLiteral("View");
    const auto noRule = std::function<bool()>();
    const ActionSpec switches[] = {
        {"vwCompletion", "&Uzupełniaj podczas pisania",
         "Podpowiadaj nazwy znaczników, atrybutów, encji i właściwości CSS podczas pisania", {}, "", kView, true},
        {"vwCloseTags", "Zamykaj &znaczniki", "Wstawiaj znacznik zamykający po wpisaniu znacznika otwierającego", {},
         "", kView, true},
        {"vwFoldMargin", "Pokazuj &margines zwijania", "Pokazuj margines zwijania bloków", {}, "", kView, true},
    };
    for (const ActionSpec &spec : switches) {
        // The command itself does nothing, because the work hangs on toggled, which also fires
        // when code changes the state with setChecked.
        QAction *aidSwitch = m_windowActions->defineAction(spec, []() {}, noRule);
        aidSwitch->setChecked(true);
        // Connected after setChecked(true): the other way round, checking vwCompletion would run
        // applyEditingAidSwitches before the next two switches exist.
        connect(aidSwitch, &QAction::toggled, this, &MainWindow::applyEditingAidSwitches);
    }
    m_windowActions->defineAction({"vwLastSession", "Przywracaj &ostatnią sesję",
                                   "Otwieraj przy uruchomieniu dokumenty otwarte przy ostatnim zamknięciu programu", {},
                                   "", kView, true},
                                  []() {}, noRule)
        ->setChecked(true);

    // Folding needs the fold margin as well as a document. The switch is looked up by name each
    // time the rule runs, and its pointer is used unchecked, so vwFoldMargin has to be defined, as
    // the loop above does.
    const auto foldingActive = [this]() { return hasActiveDocument() && action(QStringLiteral("vwFoldMargin"))->isChecked(); };
    m_windowActions->defineAction({"vwFoldBlock", "Zwiń/rozwiń &blok", "Zwiń lub rozwiń blok, w którym stoi kursor",
                                   {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F)}, "", kView},
                                  [this]() {
                                      if (const auto document = m_commands->activeDocument())
                                          document->toggleFoldAtCaret();
                                  },
                                  foldingActive);
    m_windowActions->defineAction({"vwFoldAll", "Zwiń &wszystkie bloki", "", {}, "", kView},
                                  [this]() {
                                      if (const auto document = m_commands->activeDocument())
                                          document->foldAll();
                                  },
                                  foldingActive);
    m_windowActions->defineAction({"vwUnfoldAll", "&Rozwiń wszystkie bloki", "", {}, "", kView},
                                  [this]() {
                                      if (const auto document = m_commands->activeDocument())
                                          document->unfoldAll();
                                  },
                                  foldingActive);
}

void MainWindow::applyEditingAidSwitches()
{
    bool on[std::size(AidSwitches)];
    for (size_t i = 0; i < std::size(AidSwitches); ++i) {
        const QAction *aidSwitch = action(QString::fromLatin1(AidSwitches[i]));
        on[i] = aidSwitch && aidSwitch->isChecked();
    }
    // The values are matched by position: completion on, end tags off and margin on give {true,
    // false, true}. All three are bools, so a changed order in AidSwitches or EditingAids would
    // still compile and swap the switches.
    m_commands->setEditingAids({on[0], on[1], on[2]});
}
