// The radiosim program as a user starts it: without --image it plays a radio
// holding the shipped default data file of the model and variant asked for
// (default640ud.PDX, the file the program starts on, when none is asked for),
// and an Upload from it brings that radio's data.
#include <filesystem>
#include <string>
#include <vector>

#include "RadiosimProcess.h"
#include "SimFixture.h"
#include "image/FileUtil.h"
#include "image/Frequency.h"
#include "image/ItemMap.h"
#include "image/Model.h"
#include "serial/RadioItems.h"
#include "BuildPaths.h"

namespace {

CloneImage Shipped(const std::string& name) {
    CloneImage image;
    EXPECT_EQ(FileUtil::LoadImageFile(image, (std::filesystem::path(BuildPaths::DefaultDataDir()) / name).string()), 1);
    return image;
}

TEST(RadiosimProgram, PlaysTheDefaultFileOfTheModelAndVariantAskedFor) {
    TestHost host;
    const struct {
        std::vector<std::string> args;
        const char* file;
    } cases[] = {
        {{}, "default640ud.PDX"},
        {{"--model", "610", "--variant", "v"}, "default610v.PDX"},
        {{"--variant", "ua"}, "default640ua.PDX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--beacon", "20"});
        RadiosimProcess sim(args);
        ASSERT_FALSE(sim.port.empty()) << "radiosim printed no port";
        const CloneImage file = Shipped(c.file);

        CloneImage uploaded;
        uploaded.Fill(0xFF);
        RecordingView view;
        OperationRunner runner(sim.port, 38400, FastTiming());
        ASSERT_TRUE(runner.Run(OperationRequest(RadioOperation::Upload, uploaded), view))
            << "result " << runner.Result();
        EXPECT_EQ(Model::VariantCodeFromImage(uploaded), Model::VariantCodeFromImage(file));
        EXPECT_EQ(ItemMap::ReadImageField(RadioItems::ModelCodeField, uploaded),
                  ItemMap::ReadImageField(RadioItems::ModelCodeField, file));
        for (int direction : {DirectionRx, DirectionTx})
            EXPECT_EQ(CalcPLLFrequency::ChannelFrequency(&uploaded, 0, direction),
                      CalcPLLFrequency::ChannelFrequency(&file, 0, direction));
        // The channel pages come over unchanged.
        const std::size_t channels = CloneImage::BlockOffset(0), size = 8 * CloneImage::BlockSize;
        EXPECT_TRUE(std::equal(uploaded.data() + channels, uploaded.data() + channels + size, file.data() + channels));
    }
}

TEST(RadiosimProgram, AnUnknownModelOrVariantPrintsTheUsage) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--model", "620"}, std::vector<std::string>{"--variant", "x"}}) {
        RadiosimProcess sim(args);
        // A radio that started would serve until it is stopped.
        if (!sim.port.empty()) {
            ADD_FAILURE() << args[0] << " " << args[1] << " started a radio";
            continue;
        }
        EXPECT_EQ(sim.Wait(), 2) << args[0];
    }
}

}  // namespace
