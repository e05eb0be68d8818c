#pragma once
// Fast search for a short fixed marker in a long text.

#include <QString>
#include <QStringView>

namespace html {

// Finds a marker of at least one character. The text is screened for positions where both
// the marker's first and last characters stand, several positions at a time, and only those
// are compared in full. With ignoreAsciiCase, ASCII letters of the marker (given in lower
// case) also match their upper-case forms; its first and last characters must then not be
// letters.
class MarkerSearch {
public:
    explicit MarkerSearch(QStringView marker, bool ignoreAsciiCase = false);

    // Position of the first occurrence at or after from, or -1.
    qsizetype find(QStringView text, qsizetype from = 0) const;

    qsizetype size() const { return m_marker.size(); }

private:
    bool matchesAt(const char16_t *at) const;
    Q_DECL_COLD_FUNCTION qsizetype firstMatch(const char16_t *data, qsizetype base, unsigned mask) const;

    QString m_marker;
    bool m_ignoreAsciiCase;
};

} // namespace html
