/*
 * Connects the help system to the main window: it settles which files to use, routes help messages
 * into the log, and gives the side pane registry two functions that make panes and three that act
 * on them. Register itself makes no pane; the panes come into being when the registry calls those
 * functions.
 */
#include "app/HelpRegistration.h"

#include <wx/window.h>
// after the window class it tracks
#include <wx/weakref.h>

#include "app/AppState.h"
#include "app/LogPrint.h"
#include "app/ProgramFolders.h"
#include "app/ScreenRegistry.h"
#include "help/HelpFileSystem.h"
#include "help/HelpMap.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "help/RelatedItemPane.h"
#include "language/Language.h"

namespace HelpRegistration {

void Register(std::filesystem::path helpFile, std::filesystem::path relatedFile) {
    if (helpFile.empty()) helpFile = ProgramFolders::FindShippedFile(HelpFileName);
    if (relatedFile.empty()) relatedFile = ProgramFolders::FindShippedFile(RelatedItemsFileName);
    Help::SetHelpFilePath(helpFile);
    Help::SetLogSink([](const std::string& line) {
        LogPrint::Print(0, LogPrint::LevelWarning, __FILE__, __LINE__, "Help", line);
    });
    Help::InstallHelpHooks();
    // Shift+F9 in a help pane: the image editor outside the normal mode.
    Help::ImageEditorKey() = [](wxWindow* pane) {
        PaneHost* host = MainPaneHost();
        if (AppState::AppMode() == 0 || !Screens::ImageEditor() || !host) return false;
        // The editor may close the window that had the focus. The weak reference then turns null
        // and the focus is left alone instead of going to a destroyed window.
        wxWeakRef<wxWindow> focus(wxWindow::FindFocus());
        const bool ok = Screens::ImageEditor()(pane, host->Image());
        if (ok) host->ImageChanged();
        if (focus) focus->SetFocus();
        // True also when the editor returned false: the result tells that the editor was run, not
        // that the image changed.
        return true;
    };
    Screens::RegisterSidePanes({
        [](CloneImage&) -> PaneBaseDlg* { return new HelpTopicsPane; },
        [relatedFile](CloneImage&) -> PaneBaseDlg* {
            // relatedFile is captured by value, because the function can be called after Register
            // has returned.
            return new RelatedItemPane(RelatedItemPane::ProgramFile(relatedFile));
        },
        [](PaneBaseDlg* pane, int dialogId, int controlId, int sub) {
            // The callback gets only the base class; a pane of another class, or a null one, is
            // passed over.
            if (auto* help = dynamic_cast<HelpTopicsPane*>(pane))
                help->ShowTopicForRID(MakeRID(sub, dialogId, controlId), dialogId);
        },
        [](PaneBaseDlg* pane) {
            if (auto* help = dynamic_cast<HelpTopicsPane*>(pane)) help->ReloadTopic();
        },
        [](PaneBaseDlg* pane, int dialogId, int column) {
            if (auto* related = dynamic_cast<RelatedItemPane*>(pane))
                related->ShowForGridColumn(dialogId, column);
        },
    });
}

}  // namespace HelpRegistration
