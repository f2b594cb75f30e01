#pragma once
// A decode grid view whose play column plays the record's tone sample from
// the program folder's "Tone_sample" folder. Its rows are a drag source.
#include <filesystem>
#include <memory>
#include <string>

#include "tone/SamplePlayer.h"
#include "ui/GridView.h"

class SampleDecodeView : public GridViewPanel {
  public:
    SamplePlayer& Player() { return *player_; }

  protected:
    SampleDecodeView(wxWindow* parent, const GridView::ViewSpec& spec, CloneImage& image, int gridId,
                      std::string section, int formId, std::filesystem::path programFolder, int playColumn);

    bool IsDragSource() const override { return true; }
    const wxBitmap* PictureOf(int row, int col, const std::string& text) const override;
    // The sample file of the row's record (empty: none).
    virtual std::filesystem::path SampleOf(int row) const = 0;
    void PlayToneSample(int row);

    const std::filesystem::path& ProgramFolder() const { return programFolder_; }

  private:
    std::filesystem::path programFolder_;
    int playColumn_;
    std::unique_ptr<SamplePlayer> player_;
};
