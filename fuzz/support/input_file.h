#pragma once
// The fuzzer's input as a file, for readers whose only way in is a file name.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace fuzz {

// A folder of this run's own, made on first use and removed when the run ends; in
// memory where the system offers a file system there.
const std::string& ScratchFolder();

// Writes the bytes as the whole content of the file, replacing what it held.
void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size);

// Writes the input as the file, then runs the read that takes it. A bad value
// ends the read with the run time's exception, which the programs show in the
// application's error box: that is the reader's answer, not a fault.
void ReadAsFile(const std::string& path, const std::uint8_t* data, std::size_t size, const std::function<void()>& read);

}  // namespace fuzz
