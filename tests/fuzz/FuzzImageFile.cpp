// Data files: any bytes of any size. A file of any size but 17,664 bytes is
// refused with a reason and leaves the document as it was; a file of that
// size is taken byte for byte, and every item of it reads within its field:
// each table of the item map, every channel record, the identifying items.
// Reading never changes the image.
#include <bit>
#include <cstring>
#include <span>

#include "FuzzSupport.h"
#include "image/Image.h"

namespace {

// The largest value a field gives: its kept bits shifted down.
std::uint32_t FieldMax(std::uint32_t mask, std::uint32_t valueMask) {
    // A zero valueMask means the field keeps every bit of mask. The shift below comes from mask
    // even when valueMask is narrower: mask 0xF0 with valueMask 0x30 gives 0x30 >> 4 = 3.
    const std::uint32_t keep = valueMask ? valueMask : mask;
    // The zero test must come first: countr_zero of a 32-bit zero is 32, and a shift by the full
    // width is undefined.
    return mask == 0 ? 0 : keep >> std::countr_zero(mask);
}

void ReadHeaderTable(std::span<const HeaderItemDescriptor> table, const CloneImage& image) {
    for (const auto& d : table) {
        ZT_FUZZ_PROMISE(ItemMap::ReadHeaderField(d, image) <= FieldMax(d.mask, d.valueMask));
        // The LE read is held to the kept bits in place, not shifted down: with mask 0xF0 and no
        // valueMask, 0x50 passes and 0x05 fails.
        ZT_FUZZ_PROMISE((ItemMap::ReadHeaderFieldLE(d, image) & ~(d.valueMask ? d.valueMask : d.mask)) == 0);
    }
}

void ReadImageTable(std::span<const ImageItemDescriptor> table, const CloneImage& image) {
    for (const auto& d : table) {
        ZT_FUZZ_PROMISE(ItemMap::ReadImageField(d, image) <= FieldMax(d.mask, d.valueMask));
        ZT_FUZZ_PROMISE((ItemMap::ReadImageFieldLE(d, image) & ~(d.valueMask ? d.valueMask : d.mask)) == 0);
        // Each descriptor is read as text too, whatever kind of field it describes, so the text
        // reader has to stay within 8 characters on any entry.
        ZT_FUZZ_PROMISE(ItemMap::ReadImageText8(d, image).size() <= 8);
    }
}

void ReadEveryItem(const CloneImage& image) {
    using namespace ItemMap;
    // The first entry names the span type and the braced ones convert to it, so tables of
    // different lengths can share one loop. A new header table is covered only once it is listed
    // here.
    for (auto table : {std::span<const HeaderItemDescriptor>(HeaderInfoItems),
                       {AlignHeaderItemsA},
                       {AlignHeaderItemsB},
                       {HeaderMiscItems},
                       {HeaderPanelItems},
                       {HeaderTone5Items},
                       {HeaderCopyItems},
                       {HeaderOptionItems},
                       {HeaderModelItemsA},
                       {HeaderModelItemsB}})
        ReadHeaderTable(table, image);
    // ChannelItems is read here without a channel number; the loop further down reads it again for
    // each channel.
    for (auto table : {std::span<const ImageItemDescriptor>(ChannelItems),
                       {HardwareItems},
                       {RadioInfoItems},
                       {SystemItems},
                       {DtmfItems},
                       {Mdc1200SystemItems},
                       {Mdc1200CallKeyItems},
                       {FleetLinkItems},
                       {Mdc1200CallItems},
                       {DtmfPageItems},
                       {Tone2TableItems},
                       {Tone2Items},
                       {Tone5TableItems},
                       {Tone5SystemItems},
                       {Tone5CodeItems},
                       {ScanItems},
                       {ChannelBitmapItems},
                       {AlignItemsA},
                       {AlignItemsB},
                       {AlignExtraItemsA},
                       {AlignExtraItemsB},
                       {PowerOnTagItems},
                       {FlashInfoItems},
                       {AlignFlashItemsA},
                       {AlignFlashItemsB},
                       {TuneItems}})
        ReadImageTable(table, image);

    for (int c = 0; c < ChannelCount; ++c) {
        for (const auto& d : ChannelItems)
            ZT_FUZZ_PROMISE(ReadChannelField(d, image, c) <= FieldMax(d.mask, d.valueMask));
        ZT_FUZZ_PROMISE(ReadChannelName(image, c).size() <= 8);
        // The bit must come back as 0 or 1, not as its mask value, such as 0x20. The calls after
        // it have no range to check, so they are run for their reads alone and their results
        // dropped.
        ZT_FUZZ_PROMISE(ReadBit(image, c) == 0 || ReadBit(image, c) == 1);
        (void)Channel::GetTag(image, c);
        (void)Channel::GetRxSubAudio(image, c);
        (void)Channel::GetTxSubAudio(image, c);
        (void)Channel::GetSignalingNumber(image, c);
        (void)Channel::IsInUse(image, c);
    }
    const int last = LastUsedChannel(image);
    // -1 is a permitted answer beside the channel indexes, so test for it before using the result
    // as an index.
    ZT_FUZZ_PROMISE(last >= -1 && last < ChannelCount);
    (void)GetSignMagnitude(image);

    const int capacity = Channel::Capacity(image);
    ZT_FUZZ_PROMISE(capacity >= 0 && capacity <= ChannelCount && capacity % 8 == 0);
    const int index = Model::IndexFromTypeCode(image);
    ZT_FUZZ_PROMISE(index >= -1 && index <= 1);
    const int band = Model::GetBandSelection(image);
    ZT_FUZZ_PROMISE(band >= 0 && band <= 4);
    const int variant = Model::VariantCodeFromImage(image);
    // NoVariant is accepted as well as 0 to 5, and the next check wants a default file name for it
    // too.
    ZT_FUZZ_PROMISE(variant == Model::NoVariant || (variant >= 0 && variant <= 5));
    ZT_FUZZ_PROMISE(!Model::GetDefaultFileName(variant).empty());
    ZT_FUZZ_PROMISE(!Version::Format(image).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = Fuzz::WriteScratch("fuzz.PDX", data, size);
    CloneImage image;
    // A known non-zero pattern makes a partial load visible: a refused file that had already
    // copied some bytes would differ from 0x5A.
    image.Fill(0x5A);
    const CloneImage before = image;

    const int result = FileUtil::LoadImageFile(image, path.string());
    // The reason comes from a separate call on the same path, so the checks below also make the
    // two agree: result 1 with no reason, result 0 with one.
    const std::string problem = FileUtil::ReadProblem(path.string());
    if (size == CloneImage::Size) {
        ZT_FUZZ_PROMISE(result == 1);
        ZT_FUZZ_PROMISE(problem.empty());
        ZT_FUZZ_PROMISE(std::memcmp(image.data(), data, size) == 0);
        ReadEveryItem(image);
        // The comparison is repeated because the first one vouches for the load and this one for
        // the reads in between.
        ZT_FUZZ_PROMISE(std::memcmp(image.data(), data, size) == 0);
    } else {
        ZT_FUZZ_PROMISE(result == 0);
        ZT_FUZZ_PROMISE(!problem.empty());
        ZT_FUZZ_PROMISE(image == before);
    }
    return 0;
}
