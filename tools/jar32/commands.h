#pragma once
// The twenty command words and the routine that runs each.
#include "tools/jar32/jar_error.h"
#include "tools/jar32/request.h"

namespace jar {

// Throws JarError BadParameters for a word that is no command.
ExitCode RunCommand(const Request& request);

// The routines, one per command word, grouped by kind in their own files.
ExitCode AddFiles(const Request& request);       // a
ExitCode AddChapter(const Request& request);     // ac
ExitCode CommentArchive(const Request& request); // c
ExitCode DeleteFiles(const Request& request);    // d
ExitCode DeleteAllFiles(const Request& request); // da
ExitCode DeleteChapters(const Request& request); // dc
ExitCode ExtractFiles(const Request& request);   // e
ExitCode FreshenFiles(const Request& request);   // f
ExitCode ListContents(const Request& request);   // l
ExitCode ListChapters(const Request& request);   // lc
ExitCode ListShort(const Request& request);      // ls
ExitCode ListTechnical(const Request& request);  // lt
ExitCode MoveFiles(const Request& request);      // m
ExitCode RecoverHeader(const Request& request);  // rh
ExitCode ScanLocked(const Request& request);     // sl
ExitCode TestArchive(const Request& request);    // t
ExitCode UpdateFiles(const Request& request);    // u
ExitCode ListVerbose(const Request& request);    // v
ExitCode ExtractFullPath(const Request& request);// x
ExitCode CopyArchive(const Request& request);    // y

}  // namespace jar
