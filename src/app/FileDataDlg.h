#pragma once
// The image editor: the image as a hexadecimal dump in a grid, every shown
// byte writable, a page edit with an up-down control and a jump to a named
// area or a typed radio address. It edits the image it is given; the
// command that opens it hands it a working copy and keeps the copy only on
// OK (`EditImage`).
#include "ui/AppDialog.h"

#include <cstdint>
#include <memory>

#include "image/CloneImage.h"

class GridControl;
class FieldEdit;
class wxButton;
class wxChoice;
class wxRadioButton;
class UpDownCtrl;
class wxSpinEvent;

class FileDataDlg : public AppDialog {
  public:
    enum {
        IDD = 604,
        IDC_GRID = 1013,
        IDC_JUMP = 1154,
        IDC_PAGE = 2301,
        IDC_UPDOWN = 2701,
        ID_JUMP_COMMAND = 32883,
    };
    static constexpr const char* SettingsSection = "BinaryEdit";

    FileDataDlg(wxWindow* parent, CloneImage& image);
    ~FileDataDlg() override;

    // Runs the editor on a working copy of `image`; OK copies the copy back
    // and answers true, Cancel leaves `image` as it was.
    static bool EditImage(wxWindow* parent, CloneImage& image);

    GridControl& Grid() const { return *grid_; }
    FieldEdit& PageEdit() const { return *pageEdit_; }
    UpDownCtrl& UpDown() const { return *upDown_; }
    int CurrentPage() const { return currentPage_; }
    // The template's size, below which the window never goes.
    wxSize TemplateSize() const { return initialSize_; }

    // Opens the jump dialog (button and Ctrl+G).
    void OpenJump();

  private:
    class ByteGrid;
    void SetupGrid();
    void SelectPage(int newPage);
    void OnPageText();
    void OnSpin(wxSpinEvent& event);
    void Close(int code);

    CloneImage& image_;
    GridControl* grid_ = nullptr;
    std::unique_ptr<ByteGrid> bytes_;
    FieldEdit* pageEdit_ = nullptr;
    UpDownCtrl* upDown_ = nullptr;
    wxButton* ok_ = nullptr;
    wxSize initialSize_;
    int currentPage_ = -1;
};

// Moves the editor's grid to an area of the jump list or a typed address.
class FileDataJumpDlg : public AppDialog {
  public:
    enum { IDD = 605, IDC_CAPTION = 1097, IDC_SELECT_BLOCK = 1070, IDC_ADDRESS_MODE = 1071, IDC_AREA = 2101,
           IDC_ADDRESS = 2301 };

    FileDataJumpDlg(wxWindow* parent, GridControl& grid);

    // The choices kept from one jump to the next while the program runs.
    struct Remembered {
        int mode = 1;         // 1 select block, 0 address
        int areaRow = -1;     // row of the area list; none at start
        std::int64_t address = -1;  // typed address; none at start
    };
    static Remembered& Choices();

    wxRadioButton& SelectBlock() const { return *selectBlock_; }
    wxRadioButton& AddressMode() const { return *addressMode_; }
    wxChoice& Area() const { return *area_; }
    FieldEdit& Address() const { return *address_; }

  private:
    void ApplyMode(int mode);
    void OnOk();

    GridControl& grid_;
    wxRadioButton* selectBlock_ = nullptr;
    wxRadioButton* addressMode_ = nullptr;
    wxChoice* area_ = nullptr;
    FieldEdit* address_ = nullptr;
};
