#pragma once
// The program's own host over a scratch program folder that holds what the
// build ships (default data files, "Alignment Data"): texts, messages and the
// debug log are the program's.
#include <filesystem>
#include <string>
#include <utility>

#include "app/AppHost.h"

class ProgramHost : public AppHost {
  public:
    explicit ProgramHost(std::filesystem::path folder) : folder_(std::move(folder)) { SetHost(this); }
    ~ProgramHost() override { SetHost(nullptr); }
    ProgramHost(const ProgramHost&) = delete;
    ProgramHost& operator=(const ProgramHost&) = delete;
    std::filesystem::path ProgramFolder() const override { return folder_; }
    std::filesystem::path ShippedFile(const std::string& name) const override { return folder_ / name; }
    std::filesystem::path WritableFolder() const override { return folder_; }

  private:
    std::filesystem::path folder_;
};
