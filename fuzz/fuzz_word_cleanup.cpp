// The clean-up of word-processor HTML.
#include "FuzzSupport.h"

#include "html/WordCleanup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::text(data, size);
    const QString cleaned = html::CleanWordTable(text);
    // Equal sizes pass, so text with nothing to remove may come back whole. Both sizes count
    // UTF-16 units, not bytes.
    fuzz::check(cleaned.size() <= text.size(), "the clean-up only removes text");
    const QString big = fuzz::megabyteOf(text);
    if (!big.isEmpty())
        fuzz::check(html::CleanWordTable(big).size() <= big.size(), "the clean-up only removes text");
    return 0;
}
