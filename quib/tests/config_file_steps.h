/*
 * Gives the configuration tests their shared reads and comparisons, none of which keeps state
 * between calls. Fixture joins a name onto the QUIB_FIXTURES folder. FileText reads a whole file
 * as one string, and Lines cuts such text into lines, so a written file can be compared line by
 * line with a fixture. ConfigState turns a TFormMain into "name=value" texts: check boxes and
 * radio buttons as on or off, edits as written and numbers through std::to_string. Comparing the
 * vectors taken before a save and after a load then shows which setting differs.
 */
#pragma once
// What the tests of the configuration and state files share: the fixture files,
// whole-file reads, and the settings a configuration file holds, as texts.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "controls/ledit.h"
#include "quib/tests/quib_fixture.h"
#include "vcl/comctrls.h"
#include "vcl/filectrl.h"

inline std::string Fixture(const char* name)
{
    // QUIB_FIXTURES must be defined when this header is compiled; the result is a plain path
    // string that names no check of existence.
    return (std::filesystem::path(QUIB_FIXTURES) / name).string();
}

inline std::string FileText(const std::string& path)
{
    // Binary mode keeps "\r\n" endings as they are in the file. A file that cannot be opened
    // inserts nothing, so the caller gets an empty string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each '\n' and keeps a last line that has none. A trailing break adds no empty
    // line, and the '\r' of a CRLF line stays at its end.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every control a configuration file sets, named, so that a difference shows
// which one.
inline std::vector<std::string> ConfigState(const TFormMain& form)
{
    // Takes any control with Checked(), so check boxes and radio buttons share it: box("full
    // path", form.chFullPath) gives "full path=on" when checked.
    const auto box = [](const char* name, const auto* control) {
        return std::string(name) + "=" + (control->Checked() ? "on" : "off");
    };
    const auto text = [](const char* name, const std::string& value) { return std::string(name) + "=" + value; };
    return {
        text("archive", form.edArchive->Text()),
        text("source", form.FileList->Directory()),
        box("mask", form.raContentMask),
        text("masks", form.edContentMask->Text()),
        box("list", form.raContentList),
        text("list file", form.edContentList->Text()),
        text("memory", std::to_string(form.loMemoryFlat->Value())),
        text("memory arrows", std::to_string(form.spMemoryFlat->Position())),
        box("check memory", form.chMemoryCheck),
        box("coloured", form.chColour),
        text("swap", form.edSwap->Text()),
        box("full path", form.chFullPath),
        box("hide marked", form.chHideMarked),
        box("interactive", form.chInteractive),
        box("errors", form.chStandardError),
        box("ansi", form.chANSIComment),
        box("authenticate", form.raDefaultAuthenticate),
        box("gost", form.raDefaultGost),
        text("normal", std::to_string(form.edColourNormal->Color())),
        text("error", std::to_string(form.edColourError->Color())),
        text("signal", std::to_string(form.edColourSignal->Color())),
        text("comment", std::to_string(form.edColourComment->Color())),
        text("highlight", std::to_string(form.edColourHighlight->Color())),
        box("high", form.chColourHigh),
    };
}
