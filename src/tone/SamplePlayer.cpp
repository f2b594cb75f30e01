/*
 * Streams a loaded sample through a WaveOutput and keeps its place for a later resume. Play opens
 * the output and queues two buffers; from then on each done report queues one more until the
 * samples run out. written_ counts the bytes queued from the start of the sample, and base_ holds
 * its value when the output was opened. Both outlive Stop, which is how pausing works, and go back
 * to zero at the end or on a new load.
 */
#include "tone/SamplePlayer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

SamplePlayer::SamplePlayer(std::unique_ptr<WaveOutput> output) : output_(std::move(output)) {
    // The handler holds only a weak pointer: a strong one would keep alive_ going after the player
    // is gone, and a late report would reach a dead object.
    std::weak_ptr<int> alive = alive_;
    output_->onBufferDone = [this, alive] {
        if (alive.lock()) OnBufferDone();
    };
}

SamplePlayer::~SamplePlayer() {
    Stop();
    output_->onBufferDone = nullptr;
}

SamplePlayer::Load SamplePlayer::LoadWave(const std::filesystem::path& path) {
    Stop();
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // Opening a directory as a stream can succeed on Linux, so it is ruled out separately.
    if (!in || std::filesystem::is_directory(path, ec)) {
        loadError_.clear();
        return Load::Missing;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Load result = LoadBytes(bytes);
    // Set after LoadBytes, which clears file_ on success. After a failed load the earlier samples
    // and their path stay.
    if (result == Load::Ok) file_ = path;
    return result;
}

SamplePlayer::Load SamplePlayer::LoadBytes(const std::vector<std::uint8_t>& bytes) {
    Stop();
    emptyData_ = false;
    Wave::Parsed parsed = Wave::Parse(bytes);
    if (!parsed.ok()) {
        loadError_ = Wave::Describe(parsed.error);
        return Load::Invalid;
    }
    loadError_.clear();
    file_.clear();
    format_ = parsed.format;
    loaded_ = std::move(parsed.samples);
    emptyData_ = loaded_.empty();
    Rewind();
    return Load::Ok;
}

bool SamplePlayer::Play() {
    deviceError_.clear();
    playing_ = loaded_;
    if (playing_.empty()) return emptyData_;
    if (output_->IsOpen()) return false;
    if (!output_->Open(format_, deviceError_)) return false;
    next_ = 0;
    // Position() restarts at zero with each Open, so base_ turns it back into an offset in the
    // sample.
    base_ = written_;
    output_->Pause(true);
    QueueNextBuffer();
    QueueNextBuffer();
    next_ = 0;
    output_->Pause(false);
    return true;
}

void SamplePlayer::QueueNextBuffer() {
    if (!output_->IsOpen()) return;
    const std::size_t n = std::min(BufferSize, playing_.size() - written_);
    if (n == 0) return;
    auto& buffer = buffers_[static_cast<std::size_t>(next_)];
    next_ ^= 1;
    buffer.assign(playing_.begin() + static_cast<std::ptrdiff_t>(written_),
                  playing_.begin() + static_cast<std::ptrdiff_t>(written_ + n));
    written_ += n;
    output_->Write(buffer.data(), buffer.size());
}

void SamplePlayer::OnBufferDone() {
    if (!output_->IsOpen()) return;
    if (written_ < playing_.size()) {
        QueueNextBuffer();
        return;
    }
    // With 5,000 bytes, Play queues 4,000 and the first report the last 1,000. A report at
    // position 4,000 then changes nothing; playback ends once 5,000 is reached.
    if (base_ + output_->Position() >= playing_.size()) {
        Stop();
        Rewind();
    }
}

bool SamplePlayer::PauseResume() {
    if (!output_->IsOpen()) return Play();
    Stop();
    return true;
}

void SamplePlayer::Stop() {
    if (!output_->IsOpen()) return;
    output_->Close();
    // With everything already queued there is nothing left to resume, so the next Play starts from
    // the first byte.
    if (written_ >= playing_.size() && !playing_.empty()) Rewind();
}

// ---- outputs ---------------------------------------------------------------------

namespace {

// Plays nothing: each buffer is reported done as soon as the owner's loop
// runs again.
class NullOutput : public WaveOutput {
  public:
    explicit NullOutput(PostToOwner post) : post_(std::move(post)) {}
    bool Open(const Wave::Format&, std::string&) override {
        open_ = true;
        position_ = 0;
        return true;
    }
    bool IsOpen() const override { return open_; }
    void Write(const std::uint8_t*, std::size_t size) override {
        position_ += size;
        // Posting instead of calling directly lets Play finish queuing before OnBufferDone runs.
        if (post_)
            post_([this, alive = std::weak_ptr<int>(alive_)] {
                // alive is tested first because open_ belongs to an object that may be gone by
                // then.
                if (alive.lock() && open_ && onBufferDone) onBufferDone();
            });
    }
    std::uint64_t Position() override { return position_; }
    void Pause(bool) override {}
    void Close() override { open_ = false; }

  private:
    PostToOwner post_;
    bool open_ = false;
    std::uint64_t position_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

std::unique_ptr<WaveOutput> MakeNullOutput(PostToOwner post) {
    return std::make_unique<NullOutput>(std::move(post));
}

std::unique_ptr<WaveOutput> MakeWaveOutput(PostToOwner post) {
    const char* choice = std::getenv("ZT_SOUND_OUTPUT");
    if (choice && std::string(choice) == "null") return MakeNullOutput(std::move(post));
    return MakeAlsaOutput(std::move(post));
}
