// Windows BMP files: reading uncompressed 1-, 4-, 8- and 24-bit files
// (1-, 4- and 8-bit ones become palette pictures), writing 24-bit files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/image/picture.h"

enum class BmpError {
  kNone,
  kCannotOpen,   // the file is missing or cannot be read
  kNotBmp,       // it does not start with "BM"
  kTruncated,    // shorter than its headers say
  kBadHeader,    // a size, offset or count in the headers is impossible
  kUnsupported,  // compressed, or of another depth or header kind
};

const char* BmpErrorText(BmpError error);

// out := the picture of a whole file's bytes; on any error out is empty.
BmpError ReadBmp(const uint8_t* data, size_t size, Picture& out);
BmpError ReadBmpFile(const std::string& file_name, Picture& out);

// The 24-bit BMP file of a picture (a palette picture is written through
// its palette); nothing for the empty picture or one too large for a file.
std::vector<uint8_t> EncodeBmp(const Picture& picture);

// Writes the picture as a 24-bit BMP file, replacing a file of that name.
// False when the picture is empty or the file cannot be created or written;
// a missing folder is not created.
bool SaveBitmapFile(const Picture& picture, const std::string& file_name);
