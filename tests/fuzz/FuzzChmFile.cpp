// The compiled help file: any bytes, through the program's check of the
// file's layout, chmlib and the program's own reader of the "#SYSTEM" file.
// A file is refused or opened; an opened file reads a page only when it
// contains it, never more than the object limit, and its default topic is
// one text without a NUL, the same every time.
#include "FuzzSupport.h"
#include "help/ChmFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = Fuzz::WriteScratch("fuzz.chm", data, size);
    const auto file = ChmFile::Open(path);
    if (!file) return 0;
    const std::string topic = file->DefaultTopic();
    ZT_FUZZ_PROMISE(topic.find('\0') == std::string::npos && topic.size() < 65536);
    ZT_FUZZ_PROMISE(file->DefaultTopic() == topic);
    for (const std::string& inner :
         {std::string("/#SYSTEM"), std::string("/#STRINGS"), std::string("/#TOPICS"),
          std::string("pardex\\Main\\Ch\\CH_CHANNEL.htm"), std::string("/BMP/pic.bmp"), topic}) {
        const auto bytes = file->Read(inner);
        if (!file->Contains(inner)) ZT_FUZZ_PROMISE(!bytes);
        if (bytes) ZT_FUZZ_PROMISE(bytes->size() <= ChmFile::MaxObjectSize);
    }
    return 0;
}
