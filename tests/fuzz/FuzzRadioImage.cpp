// The radio's memory image as read over the wire, before the user's image is
// merged into it for a write: any bytes. The input is the radio's image, then
// the user's (each cut or padded with 0xFF to 17,664 bytes), then one byte
// choosing the service and application modes. The preparation leaves the
// user's image as it was, gives the same image for the same input, and keeps
// the radio's factory and tuned alignment (flash pages 14 and 15).
#include <algorithm>
#include <cstring>

#include "FuzzSupport.h"
#include "image/ImageHost.h"
#include "image/Modes.h"
#include "image/RadioImagePrep.h"

namespace {

// A fixed date, so that two preparations of one input agree.
class FixedDateHost : public ImageHost {
  public:
    std::tm Now() const override {
        std::tm date{};
        date.tm_year = 2026 - 1900;
        date.tm_mon = 11;
        date.tm_mday = 12;
        return date;
    }
};

CloneImage ImageAt(const std::uint8_t* data, std::size_t size, std::size_t from) {
    CloneImage image;
    image.Fill(0xFF);
    if (from < size) std::memcpy(image.data(), data + from, std::min(size - from, CloneImage::Size));
    return image;
}

// The alignment block and table of flash pages 14 and 15.
bool SameAlignment(const CloneImage& a, const CloneImage& b) {
    for (int page : {14, 15})
        for (std::size_t offset : {std::size_t{0x280}, std::size_t{0x300}}) {
            const std::size_t at = CloneImage::BlockOffset(page, offset);
            const std::size_t length = offset == 0x280 ? 48 : 256;
            if (std::memcmp(a.data() + at, b.data() + at, length) != 0) return false;
        }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FixedDateHost host;
    SetHost(&host);
    const CloneImage read = ImageAt(data, size, 0);
    const CloneImage user = ImageAt(data, size, CloneImage::Size);
    const int modes = size > 2 * CloneImage::Size ? data[2 * CloneImage::Size] : 0;
    const int serviceMode = modes % (ServiceModes::Last + 1);
    const int appMode = (modes / (ServiceModes::Last + 1)) % (AppModes::Last + 1);

    CloneImage radio = read;
    const CloneImage userBefore = user;
    CloneImageOps::PrepareForWriting(radio, user, serviceMode, appMode);
    ZT_FUZZ_PROMISE(user == userBefore);
    ZT_FUZZ_PROMISE(SameAlignment(radio, read));

    CloneImage again = read;
    CloneImageOps::PrepareForWriting(again, user, serviceMode, appMode);
    ZT_FUZZ_PROMISE(again == radio);
    return 0;
}
