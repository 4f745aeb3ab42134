// Writing a file that must not exist yet: a saved report or picture never
// replaces an earlier one.
#pragma once

#include <cstddef>
#include <string>

// Creates the file and writes the bytes; false when it exists already or
// cannot be written whole (a part-written file is removed).
bool WriteNewFile(const std::string& path, const void* data, std::size_t size);
