/*
 * Draws and returns numbers through a vector of flags, index i standing for number i + 1.
 */
#include "app/UntitledNumbers.h"

int UntitledNumberPool::allocateUntitledNumber()
{
    for (std::size_t i = 0; i < m_used.size(); ++i) {
        if (!m_used[i]) {
            m_used[i] = true;
            return int(i) + 1;
        }
    }
    // With numbers 1 to 32 taken, first is 32: the vector grows to 64 and 33 is returned.
    const std::size_t first = m_used.size();
    m_used.resize(first + 32, false);
    m_used[first] = true;
    return int(first) + 1;
}

void UntitledNumberPool::releaseUntitledNumber(int number)
{
    if (number >= 1 && std::size_t(number) <= m_used.size())
        m_used[std::size_t(number) - 1] = false;
}
