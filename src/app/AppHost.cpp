/*
 * Answers the image library by handing each call to the program's own services, and keeps no state
 * of its own.
 */
#include "app/AppHost.h"

#include "app/AppState.h"
#include "app/LogPrint.h"
#include "app/ProgramFolders.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "ui/MessageService.h"

int AppHost::ServiceMode() const {
    return AppState::ServiceMode();
}
int AppHost::AppMode() const {
    return AppState::AppMode();
}
std::filesystem::path AppHost::ProgramFolder() const {
    return ProgramFolders::ProgramFolder();
}
std::filesystem::path AppHost::ShippedFile(const std::string& name) const {
    return ProgramFolders::FindShippedFile(name);
}
std::filesystem::path AppHost::WritableFolder() const {
    return ProgramFolders::DataWriteFolder();
}

// Only a stored 1 gives 1; a missing entry or another number gives 0.
int AppHost::Mdc1200SetupType() const {
    return GetProfileInt("SetupType", "MDC1200", 0) == 1 ? 1 : 0;
}

std::string AppHost::Text(int rid, std::string_view builtin) const {
    return TextByRid(rid, builtin);
}

// The suffix is joined after the text lookup, so it appears as given in every language.
int AppHost::Message(int rid, std::string_view builtin, std::string_view suffix, unsigned style) {
    return ShowMessage(Text(rid, builtin) + std::string(suffix), {}, style);
}

// The file, line and function recorded are this method's, not the caller's.
void AppHost::Log(std::string_view line) {
    LogPrint::Print(0, LogPrint::LevelDebug1, __FILE__, __LINE__, __func__, line);
}
