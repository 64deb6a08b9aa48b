// Counts the calls of operator new on this thread, and weighs the heap by whose code asked for it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

size_t AllocationCount();

// The heap that is in use now, in bytes, whoever holds it.
size_t HeapBytes();
// The part of it that code loaded after start-up holds: the GL driver, which the window loads, and what it brings.
// Zero in a build with sanitizers, which keep the heap to themselves.
size_t LateCodeHeapBytes();
// The files of that code.
std::vector<std::string> LateLibraries();
