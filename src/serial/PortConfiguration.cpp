/*
 * Turns the enumerated serial ports and the configured one into rows for a port box, decides which
 * baud rates go with the chosen cable, and works out what OK keeps. The constructor fixes the rows
 * and the starting selection; after that the model does not change, and each query takes the box's
 * current text. PortForText is the shared step: BaudFor and Ok both use it to get from text to
 * cable type. Ok does not check a typed path, so Refusal has to be asked first.
 */
#include "serial/PortConfiguration.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace PortConfiguration {

namespace {

// Resolves links so that two names of one device compare equal. If that fails, the path is
// compared as given.
std::filesystem::path Canonical(const std::string& path) {
    std::error_code ec;
    auto out = std::filesystem::weakly_canonical(path, ec);
    return ec ? std::filesystem::path(path) : out;
}

}  // namespace

bool IsRestrictedCable(int cableType) {
    return CableType::TakesShortChunks(cableType);
}

ItemList BaudListFor(int cableType) {
    return IsRestrictedCable(cableType) ? RestrictedBaudRateList : BaudRateList;
}

bool IsListedBaudRate(int rate) {
    // The closing row of the list is skipped, so its end marker never passes as a rate.
    for (const auto& row : BaudRateList)
        if (row.value != ItemListEnd && row.value == rate) return true;
    return false;
}

int ValidBaudRate(int saved) {
    return IsListedBaudRate(saved) ? saved : FirstBaudRate;
}

int RestrictedSelection(int cableType, int currentRate) {
    if (!IsRestrictedCable(cableType)) return currentRate;
    return currentRate == 38400 || currentRate == 115200 ? currentRate : RestrictedDefault;
}

bool NeedsCaution(int cableType, int baudRate) {
    const bool seriesCable = cableType == CableType::Qlv10 || cableType == CableType::Qlv10Special ||
                             cableType == CableType::Qlv12;
    return !seriesCable && baudRate > PlainCableRate;
}

// With a default of 230400, a restricted cable first drops to 115200, while a plain port exceeds
// 38400, draws the caution and so starts on 38400.
int UnchosenRate(int cableType, int defaultRate) {
    const int rate = RestrictedSelection(cableType, defaultRate);
    return NeedsCaution(cableType, rate) ? PlainCableRate : rate;
}

std::string CheckTypedPort(const std::string& text) {
    if (text.empty() || text.front() != '/')
        return "Enter the full path of the serial device, such as /dev/ttyUSB0.";
    // stat follows links, so a link to a character device passes. The device is not opened here.
    struct stat st {};
    if (::stat(text.c_str(), &st) != 0) return text + " does not exist.";
    if (!S_ISCHR(st.st_mode)) return text + " is not a serial device.";
    return {};
}

Model::Model(ComPortTable table, PortConfig current)
    : table_(std::move(table)), current_(std::move(current)) {
    // Entries without a label get no row, so row numbers and table indexes can differ: with only
    // entries 0 and 2 labelled, rowEntry_ holds 0, 2.
    for (int i = 0; i < table_.count; ++i) {
        std::string label = PortLabelAt(table_, i);
        if (label.empty()) continue;
        // Must run before the push_back, while rows_.size() is still the index of the row about to
        // be added.
        if (table_.entries[static_cast<std::size_t>(i)].port == current_.port)
            initialRow_ = static_cast<int>(rows_.size());
        rows_.push_back(std::move(label));
        rowEntry_.push_back(i);
    }
    if (initialRow_ >= 0) return;
    // A device that exists but is not listed (a pseudo-terminal, a link of
    // the user's) stays as typed; a port that is gone gives way to row 0.
    typed_ = !current_.port.empty() && CheckTypedPort(current_.port).empty();
    if (!typed_ && !rows_.empty()) initialRow_ = 0;
}

std::string Model::InitialText() const {
    if (initialRow_ >= 0) return rows_[static_cast<std::size_t>(initialRow_)];
    return typed_ ? current_.port : std::string();
}

bool Model::PortForText(const std::string& text, ComPortEntry& out) const {
    // Labels are tried before paths; if two rows read alike, the first one wins.
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row] == text) {
            out = table_.entries[static_cast<std::size_t>(rowEntry_[row])];
            return true;
        }
    if (text.empty()) return false;
    out = ComPortEntry{};
    out.port = text;
    out.cableType = CableType::Plain;
    const auto target = Canonical(text);
    // A typed link to an enumerated port takes over that port's cable type, and with it the baud
    // list and the caution.
    for (const auto& entry : table_.entries)
        if (entry.cableType != CableType::Unnamed && Canonical(entry.port) == target) {
            out.cableType = entry.cableType;
            break;
        }
    return true;
}

std::string Model::Refusal(const std::string& portText) const {
    for (const auto& row : rows_)
        if (row == portText) return {};
    // Empty text is accepted because Ok then keeps the configured port and cable.
    if (portText.empty()) return {};
    return CheckTypedPort(portText);
}

Model::Baud Model::BaudFor(const std::string& portText, int currentRate, bool rateChosen) const {
    ComPortEntry entry;
    if (!PortForText(portText, entry)) return {BaudRateList, currentRate};
    const int rate = rateChosen ? RestrictedSelection(entry.cableType, currentRate)
                                : UnchosenRate(entry.cableType, currentRate);
    return {BaudListFor(entry.cableType), rate};
}

Model::Outcome Model::Ok(const std::string& portText, int baudRate) const {
    Outcome outcome;
    // Starting from the current configuration lets empty text or a baudRate of -1 leave the old
    // values standing. All three keys are written even when nothing changed.
    outcome.config = current_;
    ComPortEntry entry;
    if (PortForText(portText, entry)) {
        outcome.config.port = entry.port;
        outcome.config.cableType = entry.cableType;
        if (baudRate > 0) outcome.config.baudRate = baudRate;
    }
    const PortConfig& c = outcome.config;
    outcome.writes = {{PortKey, c.port},
                      {BaudRateKey, std::to_string(c.baudRate)},
                      {CableTypeKey, std::to_string(c.cableType)}};
    outcome.caution = NeedsCaution(c.cableType, c.baudRate);
    return outcome;
}

}  // namespace PortConfiguration
