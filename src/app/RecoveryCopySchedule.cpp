#include "app/RecoveryCopySchedule.h"

#include <algorithm>

void RecoveryCopySchedule::changed(qint64 now)
{
    if (!m_firstChange)
        m_firstChange = now;
    m_lastChange = now;
}

void RecoveryCopySchedule::copiesTaken()
{
    m_firstChange.reset();
}

void RecoveryCopySchedule::copyFailed(qint64 now)
{
    if (!m_firstChange)
        changed(now);
    // Another document's copy of the same try: that try's failure has set the wait.
    if (m_failures > 0 && now < m_retryAt)
        return;
    const qint64 wait = std::min<qint64>(qint64(m_timing.firstRetryMs) << std::min(m_failures, 20), m_timing.longestRetryMs);
    ++m_failures;
    m_retryAt = now + wait;
}

void RecoveryCopySchedule::copyWritten()
{
    m_failures = 0;
}

std::optional<qint64> RecoveryCopySchedule::dueAt() const
{
    if (!m_firstChange)
        return std::nullopt;
    // While copies fail, the next try keeps its own time, whatever the typing does.
    if (m_failures > 0)
        return m_retryAt;
    return std::min(m_lastChange + m_timing.pauseMs, *m_firstChange + m_timing.longestWaitMs);
}

bool RecoveryCopySchedule::isDue(qint64 now) const
{
    const std::optional<qint64> due = dueAt();
    return due && *due <= now;
}
