/*
 * Builds a uniquely named directory under the host's temporary one, with "work" and "programs"
 * inside it, and deletes the whole tree on destruction. The constructor fixes both paths, and the
 * file helpers resolve their names against one of them. Settings handed out name these
 * directories, so they serve only while the sandbox lives.
 */
#include "platform/headless/sandbox.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace th::platform {

namespace fs = std::filesystem;

Sandbox::Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "tallyhorn-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so pattern holds the real path from here on.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a sandbox");
    root_ = pattern + "/work";
    programs_ = pattern + "/programs";
    fs::create_directories(root_);
    fs::create_directories(programs_);
}

Settings Sandbox::settings() const {
    Settings settings;
    settings.workDirectory = root_;
    settings.programDirectory = programs_;
    return settings;
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    // The parent of root_ also holds programs_, so both go; the error_code overload keeps a failed
    // removal from throwing out of the destructor.
    fs::remove_all(fs::path(root_).parent_path(), ignored);
}

void Sandbox::write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
    // Replaces earlier contents; a subdirectory in the name must exist already, see
    // makeDirectory().
    std::ofstream out(fs::path(root_) / relative, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Sandbox::writeText(const std::string& relative, const std::string& text) const {
    std::ofstream(fs::path(root_) / relative, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::uint8_t> Sandbox::read(const std::string& relative) const {
    // A missing file reads as empty; exists() tells the two apart.
    std::ifstream in(fs::path(root_) / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Sandbox::exists(const std::string& relative) const { return fs::exists(fs::path(root_) / relative); }

void Sandbox::makeDirectory(const std::string& relative) const { fs::create_directories(fs::path(root_) / relative); }

void Sandbox::writeProgramFile(const std::string& name, const std::string& text) const {
    std::ofstream(fs::path(programs_) / name, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace th::platform
