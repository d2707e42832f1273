#pragma once

#include <cstddef>

// A PNG file built into the program (see resources/*.png).
struct EmbeddedResource {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// The resource of that name (the file name upper-cased without ".png"), or nullptr.
const EmbeddedResource* FindResource(const char* name);
