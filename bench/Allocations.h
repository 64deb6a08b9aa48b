// Counts the calls of operator new on this thread.
#pragma once

#include <cstddef>

size_t AllocationCount();
