#pragma once
// The setting of the listing, grid and pop-up tests: archives made by the JAR32
// stand-in in the program directory, or a JAR32 of the test's own that writes a
// given dump, and the grids read back as rows of texts.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/process.h"
#include "quib/listing/archive_listing.h"
#include "quib/tests/quib_fixture.h"
#include "vcl/grids.h"

using Rows = std::vector<std::vector<std::string>>;

struct StoredFile {
    std::string name;  // relative to the program directory, with its folders
    std::string text;
};

class ContentsForm : public QuibForm {
protected:
    ~ContentsForm() override { platform::SetEnv("QUIB_TEST_DUMP", ""); }

    std::filesystem::path ArchivePath() const { return ProgramDirectory() / "test.j"; }

    // Writes the files and stores them in the archive: its first chapter, or a new
    // chapter of the files as they are now. The stand-in's log keeps to Quib's starts.
    void AddChapter(const std::vector<StoredFile>& files)
    {
        std::vector<std::string> words{"JAR32.EXE", std::filesystem::exists(ArchivePath()) ? "ac" : "a",
                                       ArchivePath().string()};
        for (const StoredFile& file : files) {
            const std::filesystem::path path = ProgramDirectory() / file.name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << file.text;
            words.push_back("\"" + file.name + "\"");
        }
        const std::string log = platform::GetEnv("JAR32_STANDIN_LOG").value_or("");
        platform::SetEnv("JAR32_STANDIN_LOG", "");
        std::filesystem::current_path(ProgramDirectory());
        const int code = platform::StartWait(words).code;
        platform::SetEnv("JAR32_STANDIN_LOG", log);
        ASSERT_EQ(code, 0);
    }

    // From now on the listing starts a JAR32 that writes this text as its dump, for
    // an archive file that exists.
    void ListWithDump(const std::string& dump, const std::string& archive = "test.j")
    {
        const std::filesystem::path folder = ProgramDirectory() / "dump-writer";
        std::filesystem::create_directory(folder);
        const std::filesystem::path program = folder / "JAR32.EXE";
        std::ofstream(program) << "#!/bin/sh\ncp \"$QUIB_TEST_DUMP\" \"$3\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        std::ofstream(ProgramDirectory() / "fixture.dmp") << dump;
        platform::SetEnv("QUIB_TEST_DUMP", (ProgramDirectory() / "fixture.dmp").string());
        if (!std::filesystem::exists(ProgramDirectory() / archive)) std::ofstream(ProgramDirectory() / archive);
        Form().edPath->SetText(folder.string());
        Form().edArchive->SetText(archive);
    }

    // Enter in the archive edit, as the person lists an archive.
    void PressEnterInArchive() { Form().edArchive->UserKey(VK_RETURN, '\r'); }

    static Rows GridRows(const TStringGrid& grid, int firstRow)
    {
        Rows rows;
        for (int row = firstRow; row < grid.RowCount(); ++row) {
            const auto cells = grid.RowCells(row);
            rows.emplace_back(cells.begin(), cells.end());
        }
        return rows;
    }
    Rows FileRows() const { return GridRows(*Form().stFile, 0); }
    Rows ChapterRows() const { return GridRows(*Form().stChapter, 1); }

    std::vector<std::string> FileColumn(int column) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < Form().stFile->RowCount(); ++row) texts.push_back(Form().stFile->Cells(column, row));
        return texts;
    }
};
