/*
 * Turns a save result into the sentences of the error box both programs show when a configuration
 * does not reach its file.
 */
#include "common/save_failure.h"

#include <cctype>

#include "vcl/forms.h"

AnsiString SaveFailureSentence(const platform::SaveResult& result)
{
    std::string reason = platform::SaveFailureReason(result);
    if (reason.empty()) return reason;
    // The char goes through unsigned char so that a byte above 127 reaches toupper as a valid
    // value.
    reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
    return reason + ".";
}

AnsiString ConfigurationNotSavedText(const AnsiString& fileName, const platform::SaveResult& result)
{
    const AnsiString why = SaveFailureSentence(result);
    return "Cannot save the configuration to\n" + fileName + (why.empty() ? "" : "\n" + why);
}

bool ConfigurationSaved(const platform::SaveResult& result, const AnsiString& fileName)
{
    if (result == platform::SaveResult::Saved) return true;
    // With an empty file name there was nothing to save to, so false comes back without a box.
    if (!fileName.empty())
        Application->MessageBox(ConfigurationNotSavedText(fileName, result) + "\n\nThe file was left as it was.",
                                "Error", MB_OK | MB_ICONSTOP);
    return false;
}
