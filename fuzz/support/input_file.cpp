#include "fuzz/support/input_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "vcl/sysutils_exceptions.h"

namespace fuzz {

namespace {

// A file on a disk that is cut short and written again for every input makes the
// file system write it out each time, at a cost many times the read's; in the
// memory's file system it costs next to nothing.
std::filesystem::path ScratchParent()
{
    const char* const memory = "/dev/shm";
    return access(memory, W_OK | X_OK) == 0 ? std::filesystem::path(memory) : std::filesystem::temp_directory_path();
}

class Scratch {
public:
    Scratch()
    {
        std::string pattern = (ScratchParent() / "fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        path_ = pattern;
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

const std::string& ScratchFolder()
{
    static const Scratch scratch;
    return scratch.Path();
}

void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

void ReadAsFile(const std::string& path, const std::uint8_t* data, std::size_t size, const std::function<void()>& read)
{
    WriteInput(path, data, size);
    try {
        read();
    } catch (const Exception&) {
        // The reader's own answer to a bad value.
    }
}

}  // namespace fuzz
