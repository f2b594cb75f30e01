/*
 * Fills both rules with captureless lambdas that forward to the group and PLL helpers, so neither
 * member stays unset.
 */
#include "app/ImageRules.h"

#include "image/ChannelOps.h"
#include "image/Frequency.h"

DocumentImageRules ApplicationImageRules() {
    DocumentImageRules rules;
    rules.refreshGroupValid = [](CloneImage& image) { GroupOps::RefreshValidBits(image); };
    rules.txInNarrowband = [](const CloneImage& image, int channel) {
        return Pll::InNarrowbandRange(image, channel);
    };
    return rules;
}
