#pragma once
// Announces what happens to documents to the parts of the program that look after all of
// them (the watch on their files, the recovery copies), without those parts being known to
// the documents.

#include <QObject>

class TEditorForm;

class DocumentEvents : public QObject {
    Q_OBJECT
public:
    static DocumentEvents &instance();

signals:
    // A document form was made (its editor is set right after).
    void formCreated(TEditorForm *form);
    // A document was read from or written to a file.
    void fileRecorded(TEditorForm *form);
};
