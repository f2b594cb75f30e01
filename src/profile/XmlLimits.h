#pragma once
// What every reader of an XML file checks before the toolkit builds a tree
// of it: the file's size, how deep its elements nest and how long its texts
// are. The toolkit frees, saves and walks its trees recursively, so a file
// nested some tens of thousands of elements deep overflows the stack (the
// program's files need a few levels), and it joins the pieces of a text by
// copying, so one text of a megabyte takes many seconds. The file is read by
// the same parser, set up and fed as the toolkit does it (entities
// unexpanded, the same 8-bit encodings), without building anything.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace XmlLimits {

struct Limits {
    std::uintmax_t maxBytes;
    int maxDepth;  // the root element is level 1
};

// Why `text` is refused, in words for the user; "" when its elements nest
// no deeper than `maxDepth`, no text of it is beyond reason and it is
// well-formed. A text the parser cannot
// read is said in the parser's words, as the toolkit says them: a byte its
// declared encoding lacks stops this parse, which may not stop the
// toolkit's, so nothing is left unchecked.
std::string DepthProblem(std::string_view text, int maxDepth);

struct Checked {
    bool opened = false;  // the file could be read
    bool ok = false;      // ... and is within the limits and well-formed
    std::string text;     // its bytes, when read within the size limit
    std::string problem;  // why not ok, in words for the user
};
// Reads `path` when it holds at most `limits.maxBytes`, and checks its
// nesting and form (DepthProblem).
Checked ReadChecked(const std::filesystem::path& path, const Limits& limits);

}  // namespace XmlLimits
