#include "platform/graphics/DrawList.h"

#include <algorithm>

bool DrawList::Replace(size_t first, size_t count, const DrawList& with) {
    if (with._size != count || first > _size || count > _size - first) return false;

    // Neighbouring batches always differ, so each of the other list's must lie within the next one of ours.
    auto ours = std::ranges::upper_bound(_batches, first, {}, &Batch::end);
    for (const Batch& theirs : with._batches) {
        const bool within = first + theirs.first >= ours->first && first + theirs.end() <= ours->end();
        if (!within || !ours->Uses(theirs.texture, theirs.material, theirs.clip)) return false;
        ++ours;
    }
    std::copy_n(with._quads.data(), count, _quads.data() + first);
    return true;
}
