// The alignment files (.vdx specification, .adx backup) as the alignment
// operations use them: any bytes. A file that is not a whole image is refused
// and leaves the image as it was. A specification merged into the radio's
// image keeps the radio's tuned and factory alignment (flash pages 14 and
// 15), with every alignment checksum right, and is the same for the same
// file. Ending an alignment over a backup file
// that cannot be read sends nothing and leaves the document as it was; a
// failed end leaves the backup's image and keeps the file.
#include <cstring>

#include "FuzzSupport.h"
#include "alignment/AlignmentData.h"
#include "alignment/AlignmentFiles.h"
#include "alignment/AlignmentMain.h"
#include "alignment/AlignmentOperations.h"
#include "image/ImageHost.h"

namespace {

using AlignmentData::Copy;

// Backups are written and read in the scratch folder.
class ScratchHost : public ImageHost {
  public:
    std::filesystem::path WritableFolder() const override { return Fuzz::ScratchFolder(); }
};

// The radio the specification is merged into: neither erased nor the file.
CloneImage Radio() {
    CloneImage radio;
    for (std::size_t i = 0; i < CloneImage::Size; ++i) radio[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
    return radio;
}

bool Same(const CloneImage& a, const CloneImage& b, std::size_t at, std::size_t length) {
    return std::memcmp(a.data() + at, b.data() + at, length) == 0;
}

bool ChecksumsRight(const CloneImage& image) {
    for (Copy copy : {Copy::Eeprom, Copy::Page14, Copy::Page15}) {
        const std::size_t at = AlignmentData::BlockOffset(copy);
        if ((image[at] | image[at + 1] << 8) != AlignmentData::Checksum(image, copy)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScratchHost host;
    SetHost(&host);
    const bool whole = size == CloneImage::Size;
    const CloneImage radio = Radio();

    // The specification file.
    const auto spec = Fuzz::WriteScratch("fuzz.vdx", data, size);
    CloneImage loaded = radio;
    ZT_FUZZ_PROMISE(AlignmentFiles::LoadSpecFile(spec, loaded) == whole);
    ZT_FUZZ_PROMISE(whole ? std::memcmp(loaded.data(), data, size) == 0 : loaded == radio);
    if (whole) {
        CloneImage target = radio;
        const CloneImage written = AlignmentOperations::MergeSpecification(target, loaded);
        for (Copy copy : {Copy::Page14, Copy::Page15}) {
            ZT_FUZZ_PROMISE(
                Same(written, radio, AlignmentData::BlockOffset(copy) + 2, AlignmentData::BlockSize - 2));
            ZT_FUZZ_PROMISE(Same(written, radio, AlignmentData::TableOffset(copy), AlignmentData::TableSize));
        }
        ZT_FUZZ_PROMISE(ChecksumsRight(written));
        CloneImage again = radio;
        ZT_FUZZ_PROMISE(AlignmentOperations::MergeSpecification(again, loaded) == written);
    }

    // The backup file, at the end of an alignment whose write fails.
    Fuzz::WriteScratch("fuzz.adx", data, size);
    for (bool accept : {false, true}) {
        CloneImage document = radio;
        bool ran = false;
        const auto finish =
            AlignmentMain::End(accept, document, "fuzz.adx", [&](RadioOperation, CloneImage&) {
                ran = true;
                return false;
            });
        if (!whole) {
            ZT_FUZZ_PROMISE(finish == AlignmentMain::Finish::BackupUnreadable && !ran && document == radio);
        } else {
            ZT_FUZZ_PROMISE(finish == AlignmentMain::Finish::Failed && ran);
            ZT_FUZZ_PROMISE(std::memcmp(document.data(), data, size) == 0);
        }
        ZT_FUZZ_PROMISE(std::filesystem::exists(Fuzz::ScratchFolder() / "fuzz.adx"));
    }
    return 0;
}
