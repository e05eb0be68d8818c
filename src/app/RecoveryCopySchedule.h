#pragma once
// When recovery copies are taken: a moment after typing pauses, and at the latest a fixed
// time after the first change that no copy holds yet, so that steady typing is protected
// too. After a copy fails the next try waits, twice as long after every further failure,
// however the typing goes meanwhile.
// Times are milliseconds of a monotonic clock that the caller reads.

#include <QtGlobal>
#include <optional>

struct RecoveryTiming {
    int pauseMs = 2000;        // typing rests this long: the copy is taken
    int longestWaitMs = 5000;  // a change never waits longer for its copy, however fast the typing
    int firstRetryMs = 2000;   // after a failed copy
    int longestRetryMs = 30000;
};

class RecoveryCopySchedule {
public:
    explicit RecoveryCopySchedule(const RecoveryTiming &timing = {}) : m_timing(timing) {}

    void changed(qint64 now);
    // The changes so far are in copies given to be written.
    void copiesTaken();
    // A copy could not be written: its changes wait for the next try.
    void copyFailed(qint64 now);
    void copyWritten();

    // When the next copies are due; empty while no change waits for one.
    std::optional<qint64> dueAt() const;
    bool isDue(qint64 now) const;
    bool isFailing() const { return m_failures > 0; }

private:
    RecoveryTiming m_timing;
    std::optional<qint64> m_firstChange; // the first change since copies were last taken
    qint64 m_lastChange = 0;
    qint64 m_retryAt = 0;
    int m_failures = 0;
};
