#pragma once
// The numbers of untitled documents in use: the lowest free number from 1 is drawn.

#include <cstddef>
#include <vector>

class UntitledNumberPool {
public:
    int allocateUntitledNumber();
    void releaseUntitledNumber(int number); // numbers never drawn are ignored
    int capacity() const { return int(m_used.size()); }

private:
    std::vector<bool> m_used; // grows by 32 numbers at a time
};
