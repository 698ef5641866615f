#pragma once
// The clipboard's text. Headless runs keep it inside the process; the window
// layer installs the desktop's clipboard in its place.
#include <functional>
#include <string>

class TClipboard {
public:
    std::string AsText() const;
    void SetAsText(const std::string& text);
};

TClipboard* Clipboard();

struct ClipboardStore {
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
};
void SetClipboardStore(ClipboardStore store);
