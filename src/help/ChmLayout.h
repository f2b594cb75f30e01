#pragma once
// The layout of a compiled help file, checked before chmlib is given it.
// chmlib trusts the file's own headers and directory: a damaged one makes it
// read past its buffers, walk index chunks in a circle, or divide by zero
// while it opens the file. This scan reads the file header, the directory
// header, every directory chunk and the compression control data, and accepts
// only a file in which all of them hold together.
#include <filesystem>

namespace ChmLayout {

// True when the file's headers, directory and control data are sound.
bool IsSound(const std::filesystem::path& path);

// Makes the directory header name the first and the last listing chunk as
// the chunks' own links give them, so that a listing of the file walks every
// listing chunk (some compilers name a later chunk the first, and a listing
// then misses every entry before it). False, the file unchanged, when the
// file is not sound or its listing chunks do not form one chain.
bool MendListingEnds(const std::filesystem::path& path);

}  // namespace ChmLayout
