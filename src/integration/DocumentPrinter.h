#pragma once
// Prints a document as its editor control shows it (its font, tab width and the
// highlighter's colours on white paper, line numbers in the left margin, long lines
// wrapped), with the file name and the time of printing in the header and the page
// number in the footer.

#include "integration/PrintLayout.h"

#include <Qsci/qsciprinter.h>

class QsciScintillaBase;

class DocumentPrinter : public QsciPrinter {
public:
    DocumentPrinter();

    // Prints every line of the control, whatever is selected, to the printer as set up.
    void printDocument(QsciScintillaBase &control, const QString &fileName, const QDateTime &printedAt);
    // The header and footer of the last printout.
    const PrintTexts &texts() const { return m_texts; }

protected:
    void formatPage(QPainter &painter, bool drawing, QRect &area, int page) override;

private:
    PrintTexts m_texts;
    double m_numberWidth = 0;
};
