/*
 * Turns a grid row into a playing tone sample: the derived class supplies the row's file path, and
 * ToneSample::Play runs it on the one player this view owns, so starting another row's sample
 * stops the current one.
 */
#include "tone/SampleDecodeView.h"

#include "tone/ToneSample.h"

SampleDecodeView::SampleDecodeView(wxWindow* parent, const GridView::ViewSpec& spec, CloneImage& image,
                                     int gridId, std::string section, int formId,
                                     std::filesystem::path programFolder, int playColumn)
    : GridViewPanel(parent, spec, image, gridId, std::move(section), formId),
      programFolder_(std::move(programFolder)),
      playColumn_(playColumn),
      player_(ToneSample::MakePlayer()) {}

void SampleDecodeView::PlayToneSample(int row) {
    // The file is named after the stored code, whatever the language.
    const std::filesystem::path path = SampleOf(row);
    // A record without a sample does nothing, and whatever is playing goes on.
    if (path.empty()) return;
    ToneSample::Play(*player_, path);
}

const wxBitmap* SampleDecodeView::PictureOf(int row, int col, const std::string& text) const {
    if (col == playColumn_) return &GridPlayPicture();
    return GridViewPanel::PictureOf(row, col, text);
}
