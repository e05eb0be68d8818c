#pragma once
// The question asked for every occurrence during a replace run, placed beside the
// occurrence so that the user sees what is about to change.

#include <QDialog>
#include <QMargins>
#include <QPointer>
#include <optional>

class QLabel;
class QPushButton;

class ReplaceQuestion : public QDialog {
    Q_OBJECT
public:
    // Result codes of exec(); Cancel, Esc and closing the window give Rejected.
    enum Answer { Cancel = QDialog::Rejected, Yes = 2, No = 3, YesToAll = 4 };

    explicit ReplaceQuestion(QWidget *parent = nullptr);

    // Sets the question for `text` and moves the dialog beside the occurrence: x is its
    // screen x, y1 and y2 the screen rows of the top and bottom of its line, `editorRect`
    // the editor's area on the screen.
    void positionNearMatch(const QRect &editorRect, int x, int y1, int y2, const QString &text);

    // The question for an occurrence of `text`.
    static QString question(const QString &text);
    // Sets the question for an occurrence of `text` in a file that is not shown, at `line`;
    // the dialog stands where the system puts it.
    void askAboutFile(const QString &text, const QString &filePath, int line);

    // Puts the focus on "&Tak", where every question starts.
    void focusReplaceButton();

protected:
    bool event(QEvent *event) override;

private:
    struct Placement {
        QRect editor;
        int x, y1, y2;
    };
    void place();
    QMargins expectedFrameMargins() const;

    QLabel *m_iconLabel = nullptr;
    QLabel *m_questionLabel = nullptr;
    QPushButton *m_replaceButton = nullptr;
    QPushButton *m_skipButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_replaceAllButton = nullptr;
    std::optional<Placement> m_placement;
    QMargins m_placedWithFrame;
};
