#pragma once
// Qt's own file dialog (on every desktop, so that its options hold) that refuses a name in
// a folder that does not exist with a message and stays open; the file itself need not
// exist.

#include <QFileDialog>

class PathMustExistFileDialog : public QFileDialog {
    Q_OBJECT
public:
    PathMustExistFileDialog(QWidget *parent, const QString &caption, const QString &folder);
    void accept() override;
};
