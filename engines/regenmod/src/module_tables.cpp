#include "module_tables.h"

#include "module_messages.h"

#include "rupair/data_file.h"
#include "rupair/flex_tables.h"
#include "rupair/table_file.h"

#include "tralvex/engine_api.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace regenmod {

namespace {

constexpr char kGrammarStem[] = "grammar";
constexpr char kFlexStem[] = "FLEX.";
constexpr char kExtension[] = "re";
// The tag at the end of the caption of a grammar file that comes short.
constexpr char kShortTag[] = "SHORTF";

std::string Caption(const char *tail) {
    return std::string(kModuleLabel) + tail;
}

// Appends text to the NUL-terminated name in buffer; false when it would not
// fit, leaving the name cut at the buffer's end so the box can show it.
bool Append(std::array<char, kNameBufferSize> &buffer, const char *text) {
    const std::size_t used = std::strlen(buffer.data());
    const std::size_t length = std::strlen(text);
    const std::size_t room = buffer.size() - 1 - used;
    std::memcpy(buffer.data() + used, text, std::min(room, length));
    buffer[used + std::min(room, length)] = 0;
    return length <= room;
}

void StartName(std::array<char, kNameBufferSize> &buffer, const char *directory, const char *stem,
               bool &fits) {
    buffer[0] = 0;
    fits = Append(buffer, directory != nullptr ? directory : "") && Append(buffer, stem);
}

} // namespace

ModuleTables &Tables() {
    static ModuleTables tables;
    return tables;
}

std::int32_t LoadClauseNetwork(const char *extension, ModuleTables &tables) {
    std::array<char, kNameBufferSize> &name = tables.nameBuffer;
    // A name that does not fit the buffer cannot be the file meant: it is
    // reported as a file that does not open.
    const bool fits = Append(name, ".") && Append(name, extension);
    std::vector<std::uint8_t> bytes;
    if (!fits || !rupair::ReadFileStart(name.data(), kClauseFileSize, bytes)) {
        ShowModuleBox(name.data(), Caption("|LOADGRAM|Error opening file").c_str());
        return kStatusCannotOpen;
    }
    if (!DecodeClauseNetwork(tables.clauseNetwork, bytes)) {
        ShowModuleBox(name.data(), (Caption("|Error LOADGRAM|") + kShortTag).c_str());
        return kStatusShortFile;
    }
    return kStatusLoaded;
}

bool DecodeClauseNetwork(ClauseNetwork &network, std::span<const std::uint8_t> bytes) {
    // Read into a staged copy, so that a short file leaves the network as it was.
    ClauseNetwork staged{};
    const std::span<tvformats::NetworkNode> nodes[] = {std::span(staged).subspan(1)};
    if (!tvformats::ReadNetworkFile(bytes, nodes, tvformats::NodeFields::kFull) ||
        tvformats::NetworkFileDamage(nodes) != nullptr)
        return false;
    network = staged;
    return true;
}

std::int32_t LoadSynthesisFlexTables(const char *extension, const char *directory,
                                     ModuleTables &tables) {
    std::array<char, kNameBufferSize> &name = tables.nameBuffer;
    bool fits = false;
    StartName(name, directory, kFlexStem, fits);
    fits = fits && Append(name, extension);
    // Read into a staged copy, so that a short file leaves the tables as
    // they were rather than half overwritten.
    SynthesisFlexTables staged;
    const std::int32_t status =
        fits ? rupair::LoadFlexTables(staged, name.data()) : kStatusCannotOpen;
    if (status == kStatusCannotOpen) {
        ShowModuleBox(name.data(), "LOADILGK|No such file");
        return kStatusCannotOpen;
    }
    if (status != kStatusLoaded)
        return status;
    tables.flex = staged;
    return kStatusLoaded;
}

std::int32_t LinkModule(const char *directory) {
    ModuleTables &tables = Tables();
    // A directory too long for the buffer fills it, so that the extension
    // no longer fits and the loader shows the open-error box.
    bool fits = false;
    StartName(tables.nameBuffer, directory, kGrammarStem, fits);
    if (const std::int32_t status = LoadClauseNetwork(kExtension, tables);
        status != kStatusLoaded) {
        ShowModuleBox("Error LoadGram", Caption("|LOAD ERROR").c_str());
        return status;
    }
    const std::int32_t status = LoadSynthesisFlexTables(kExtension, directory, tables);
    if (status != kStatusLoaded)
        ShowModuleBox("Error LoadFlex", Caption("|LOAD ERROR").c_str());
    return status;
}

} // namespace regenmod
