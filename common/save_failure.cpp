#include "common/save_failure.h"

#include "vcl/forms.h"

AnsiString ConfigurationNotSavedText(const AnsiString& fileName)
{
    return "Cannot save the configuration to\n" + fileName;
}

bool ConfigurationSaved(int result, const AnsiString& fileName)
{
    if (result == 0) return true;
    if (!fileName.empty())
        Application->MessageBox(ConfigurationNotSavedText(fileName) + "\n\nThe file was left as it was.", "Error",
                                MB_OK | MB_ICONSTOP);
    return false;
}
