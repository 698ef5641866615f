/*
 * Builds the file details caption from a chapter's file count and byte total.
 */
#include "shell/listing/file_grid.h"

AnsiString FileDetailsCaption(const ChapterFiles& files) {
    // The ",#0" format groups the total's thousands with the locale's separator; it shows no
    // decimals.
    return "File Details (" + IntToStr(files.count) + " files - " +
           FormatFloat(",#0", static_cast<double>(files.total)) + " bytes)";
}
