/*
 * Gives each test a unique folder made by mkdtemp under the system temp path and removed
 * recursively on destruction. file() creates files in it with a chosen mode, and ReadText and
 * ReadLines read files back for checks.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "platform-XXXXXX").string();
        // mkdtemp fills in the XXXXXX inside the pattern's own buffer and returns it, naming the
        // new folder.
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Writes a file with the given permission bits and returns its path.
    std::string file(const std::string& name, const std::string& text, mode_t mode = 0644) const {
        const std::string full = *this / name;
        std::ofstream(full) << text;
        // chmod runs after the write, so the file gets exactly the given mode instead of one
        // reduced by the umask at creation.
        chmod(full.c_str(), mode);
        return full;
    }

private:
    std::string path_;
};

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    // getline drops each '\n', and a last line without one is still kept.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
