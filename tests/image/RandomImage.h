#pragma once
// Random bytes everywhere but the radio's identity: its firmware version
// (header bytes 0x00, 0x01, 0x04, 0x05) and radio-type code (0x02). Tones,
// periods and lists then hold values no edit would store.
#include <cstdint>
#include <random>

#include "image/CloneImage.h"

inline CloneImage RandomImage(const CloneImage& base, std::mt19937& random) {
    CloneImage image = base;
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t i = 6; i < CloneImage::Size; ++i) image[i] = static_cast<std::uint8_t>(byte(random));
    image[3] = static_cast<std::uint8_t>(byte(random));
    return image;
}

inline CloneImage RandomImage(const CloneImage& base, unsigned seed) {
    std::mt19937 random(seed);
    return RandomImage(base, random);
}
